// The Go to move box and what comes of the number typed in it.
#include "move_question.h"

#include <QCoreApplication>
#include <QEvent>
#include <QInputDialog>
#include <QMessageBox>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <variant>

#include "platform/conversions.h"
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

void askForMove(QWidget& window, RunControl& run) {
    const std::int64_t last = run.model().lastMove();
    std::optional<std::variant<std::int64_t, platform::ParseError>> move;
    MoveQuestion box(&window, [&](const QString& typed) {
        move = readTypedMove(typed, last);
        if (const auto* reached = std::get_if<std::int64_t>(&*move)) {
            run.command(RunControl::Command::Jump{*reached, false});
        }
    });
    box.setWindowTitle(window.windowTitle());
    box.setLabelText(
        //: %1 is the run's last move, written with the user's digit grouping.
        QCoreApplication::translate("hanoi4::window::Form1", "Go to move (0 to %1):")
            .arg(numberText(last)));
    const int answer = box.exec();
    if (answer == QDialog::Accepted && !run.ended()) {
        box.reach();  // the box was never the active window
    }
    if (answer != QDialog::Accepted || !move || run.ended()) {
        return;
    }
    if (const auto* error = std::get_if<platform::ParseError>(&*move)) {
        const QString range =
            //: %1 is the run's last move, written with the user's digit grouping.
            QCoreApplication::translate("hanoi4::window::Form1",
                                        "Enter a whole number from 0 to %1.")
                .arg(numberText(last));
        const QString why =
            *error == platform::ParseError::Empty
                ? QCoreApplication::translate("hanoi4::window::Form1", "Please enter a move.")
            : *error == platform::ParseError::OutOfRange
                ? QCoreApplication::translate("hanoi4::window::Form1",
                                              "There is no such move in this run.")
                : QCoreApplication::translate("hanoi4::window::Form1",
                                              "The move number must be a whole number.");
        QMessageBox::warning(&window, window.windowTitle(), why + QLatin1Char('\n') + range);
    }
}

}  // namespace

void goToMove(QWidget& window, RunControl& run) {
    run.holdThen([&window, &run] { askForMove(window, run); });
}

}  // namespace hanoi4::window
