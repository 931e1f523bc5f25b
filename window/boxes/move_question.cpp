// The Go to move box and what comes of the number typed in it.
#include "move_question.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/conversions.h"
#include "rules/move_number.h"
#include "window/run/run_control.h"
#include "window/words/tooltips.h"

namespace hanoi4::window {
namespace {

// The box. The move typed is reached once the box has handed the focus back, and before the
// window is active again: screen readers then say the move's sentence at once, before the words
// for the window and the board the focus goes back to. Orca queues what it says, and cuts short
// whatever it is saying as a window loses the focus.
class MoveQuestion final : public QInputDialog {
public:
    MoveQuestion(QWidget* parent, std::function<void(const QString&)> accepted)
        : QInputDialog(parent), accepted_(std::move(accepted)) {}

    // Reaches the move accepted, if the box has not yet done so.
    void reach() {
        if (pending_) {
            pending_ = false;
            accepted_(textValue());
        }
    }

    void done(int result) override {
        pending_ = result == Accepted;
        QInputDialog::done(result);
    }

protected:
    bool event(QEvent* event) override {
        const bool handled = QInputDialog::event(event);
        if (event->type() == QEvent::WindowDeactivate) {
            reach();
        }
        return handled;
    }

private:
    std::function<void(const QString&)> accepted_;
    bool pending_ = false;
};

// Why `typed` is no move of the run, as the box after the Go to move box says it.
QString whyNoMove(const QString& typed, platform::ParseError error, std::int64_t last) {
    const QString range =
        //: %1 is the run's last move, written with the user's digit grouping.
        QCoreApplication::translate("hanoi4::window::Form1", "Enter a whole number from 0 to %1.")
            .arg(numberText(last));
    const QString separator = numberLocale().groupSeparator();
    QString why;
    if (error == platform::ParseError::Empty) {
        why = QCoreApplication::translate("hanoi4::window::Form1", "Please enter a move.");
    } else if (error == platform::ParseError::OutOfRange) {
        why = QCoreApplication::translate("hanoi4::window::Form1",
                                          "There is no such move in this run.");
    } else if (rules::isNegativeNumber(
                   std::u16string_view(reinterpret_cast<const char16_t*>(typed.utf16()),
                                       static_cast<std::size_t>(typed.size())),
                   separator.size() == 1 ? separator.front().unicode() : u',')) {
        //: Go to move was given a number below 0; the run's moves are numbered from 0.
        why = QCoreApplication::translate("hanoi4::window::Form1",
                                          "The move number cannot be negative.");
    } else {
        why = QCoreApplication::translate("hanoi4::window::Form1",
                                          "The move number must be a whole number.");
    }
    return why + QLatin1Char('\n') + range;
}

// Wide enough for the window's title, which the box bears, with room beside it for the title
// bar's icon and buttons: a translated title is longer than the box's own contents need. Window
// managers draw the title bold and often larger than the controls' text, a quarter larger is
// allowed for, and their buttons are at least as wide as one and a half lines of it.
void fitTitle(QInputDialog& box) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * 1.25);
    }
    const QFontMetrics title(font);
    const int bar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    const int button = std::max(bar, title.height() * 3 / 2);
    constexpr int iconAndButtons = 4;
    const int width = title.horizontalAdvance(box.windowTitle()) + iconAndButtons * button;
    // The box's layout sizes it from its contents: the field, made with the layout as the mode is
    // set, is made wide enough.
    box.setInputMode(QInputDialog::TextInput);
    if (auto* field = box.findChild<QLineEdit*>()) {
        const int margins = box.style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &box) +
                            box.style()->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, &box);
        field->setMinimumWidth(width - margins);
    }
}

void askForMove(QWidget& window, RunControl& run, const std::function<void(bool)>& jumping) {
    const std::int64_t last = run.model().lastMove();
    std::optional<std::variant<std::int64_t, platform::ParseError>> move;
    QString typed;
    MoveQuestion box(&window, [&](const QString& text) {
        typed = text;
        move = readTypedMove(text, last);
        if (const auto* reached = std::get_if<std::int64_t>(&*move)) {
            if (jumping) {
                jumping(true);
            }
            run.command(RunControl::Command::Jump{*reached, false});
            if (jumping) {
                jumping(false);
            }
        }
    });
    box.setWindowTitle(window.windowTitle());
    box.setLabelText(
        //: %1 is the run's last move, written with the user's digit grouping.
        QCoreApplication::translate("hanoi4::window::Form1", "Go to move (0 to %1):")
            .arg(numberText(last)));
    fitTitle(box);
    // A number refused is explained, and the box asks again with it selected, as the fields do
    // after a refusal, so that it is corrected or typed over.
    for (;;) {
        move.reset();
        const int answer = box.exec();
        if (answer == QDialog::Accepted && !run.ended()) {
            box.reach();  // the box was never the active window
        }
        if (answer != QDialog::Accepted || !move || run.ended()) {
            return;
        }
        const auto* error = std::get_if<platform::ParseError>(&*move);
        if (error == nullptr) {
            return;
        }
        QMessageBox::warning(&window, window.windowTitle(), whyNoMove(typed, *error, last));
        if (run.ended() || !run.browsing()) {
            return;
        }
        box.setTextValue(typed);
        if (auto* field = box.findChild<QLineEdit*>()) {
            field->selectAll();
        }
    }
}

}  // namespace

void goToMove(QWidget& window, RunControl& run, std::function<void(bool)> jumping) {
    run.holdThen(
        [&window, &run, jumping = std::move(jumping)] { askForMove(window, run, jumping); });
}

}  // namespace hanoi4::window
