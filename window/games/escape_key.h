#pragma once
// Escape's one owner in the window: it decides, in one stated order, what a press of Escape does
// wherever the focus is in the window. Event thread only.

#include <QObject>
#include <functional>

class QWidget;

namespace hanoi4::window {

class RunControl;

class EscapeKey final : public QObject {
    Q_OBJECT

public:
    // What Escape did: nothing of the window's, or the first of these that applied.
    enum class Took { Nothing, Pick, SettingUp, FullScreen };

    // Gives the window back from the whole screen, and tells whether it filled it.
    using LeaveFullScreen = std::function<bool()>;

    // Watches the application's keys for `window`, as a child of it.
    EscapeKey(QWidget& window, RunControl& run, LeaveFullScreen leaveFullScreen);

    // The order: a box or a menu open keeps Escape for itself (Nothing); else a peg picked in a
    // game is dropped; else setting up a position ends with the board as it was; else the window
    // fills the screen no more.
    Took press();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    RunControl& run_;
    LeaveFullScreen leaveFullScreen_;
};

}  // namespace hanoi4::window
