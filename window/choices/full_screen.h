#pragma once
// The whole screen: F11, or its entry in the board's menu, fills the screen with the window, where
// the board takes all the room the controls leave; F11 again, or Escape when nothing else takes it
// (EscapeKey), gives the window back as it was, in its place and at its size. Event thread only.

#include <QObject>
#include <QRect>

class QAction;
class QWidget;

namespace hanoi4::window {

class FullScreen final : public QObject {
    Q_OBJECT

public:
    // A child of `window`, whose state it follows.
    explicit FullScreen(QWidget& window);

    // The entry, checked while the window fills the screen; its key works wherever the focus is in
    // the window.
    [[nodiscard]] QAction& action() const noexcept { return *action_; }

    void enter();
    void leave();
    [[nodiscard]] bool on() const;

signals:
    // The window has come to fill the screen, or has been given back, by whatever means.
    void changed(bool full);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    QAction* action_;
    // The window as it was before, to go back to.
    QRect normal_;
    bool wasMaximized_ = false;
};

}  // namespace hanoi4::window
