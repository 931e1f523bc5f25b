#include "window/run/qt_window_services.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <cstddef>
#include <utility>

#include "window/words/translation.h"

namespace hanoi4::window {

using platform::TextSurface;
namespace {

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QtWindowServices::QtWindowServices(Widgets widgets, BoardWriter& board, std::function<void()> quit)
    : widgets_(widgets), board_(board), quit_(std::move(quit)) {}

void QtWindowServices::answerLonger(std::chrono::milliseconds longest, std::function<bool()> over) {
    asked_.push_back({QDeadlineTimer(longest), std::move(over)});
}

void QtWindowServices::answerAsked() {
    // Asked for while answering, it lengthens the answer going on rather than starting another.
    if (answering_ || asked_.empty()) {
        return;
    }
    answering_ = true;
    // Woken now and then to look at the time, as nothing else may come.
    QTimer tick;
    tick.start(10);
    for (;;) {
        std::erase_if(asked_, [](const Asked& answer) {
            return answer.deadline.hasExpired() || (answer.over && answer.over());
        });
        // A run held or ended answers in the event loop it goes back to.
        if (asked_.empty() || ended_ || holding()) {
            break;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    asked_.clear();
    answering_ = false;
}

TextSurface& QtWindowServices::text() noexcept {
    return board_.printout();
}

void QtWindowServices::present(platform::Display display) {
    board_.present(display);
    // Every view has the display now, so whatever the answer runs finds them all alike.
    answerAsked();
}

void QtWindowServices::beep() {
    if (sound_) {
        bell_();
    }
}

void QtWindowServices::pumpEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    answerAsked();
}

WindowServices::Answer QtWindowServices::confirm(std::string_view message, std::string_view title) {
    // Qt puts the executable's name on a window with an empty title, so the program's name
    // stands in for it.
    QMessageBox box(QMessageBox::NoIcon,
                    title.empty() ? widgets_.window->windowTitle() : toQString(title),
                    toQString(message), QMessageBox::Ok | QMessageBox::Cancel, widgets_.window);
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok ? Answer::Ok : Answer::Cancel;
}

Int16Reading QtWindowServices::readField(Field field) const {
    const QLineEdit* edit = field == Field::Delay ? widgets_.delay : widgets_.discCount;
    const QString text = edit->text();
    return platform::toInt16(
        {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())});
}

std::string QtWindowServices::translate(platform::Marked text) const {
    return translated(text).toStdString();
}

void QtWindowServices::end() {
    if (ended_) {
        return;
    }
    ended_ = true;
    // Hidden rather than closed: closing would come back here through the close handler.
    widgets_.window->hide();
    // A box of the window's that is open goes with it, and the code that waits for its answer
    // sees the program ended.
    while (QWidget* box = QApplication::activeModalWidget()) {
        if (!box->close()) {
            break;
        }
    }
    quit_();
}

}  // namespace hanoi4::window
