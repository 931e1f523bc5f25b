// The window over the whole screen, and back as it was.
#include "full_screen.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

namespace hanoi4::window {

FullScreen::FullScreen(QWidget& window)
    : QObject(&window),
      window_(window),
      //: Board menu, a switch: the window fills the whole screen (F11).
      action_(new QAction(tr("Full screen"), &window)) {
    action_->setCheckable(true);
    action_->setShortcut(Qt::Key_F11);
    // From the fields and buttons too, not only from the board.
    action_->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action_);
    connect(action_, &QAction::triggered, this, [this](bool fill) { fill ? enter() : leave(); });
    window.installEventFilter(this);
}

bool FullScreen::on() const {
    return (window_.windowState() & Qt::WindowFullScreen) != 0;
}

void FullScreen::enter() {
    if (!on()) {
        wasMaximized_ = window_.isMaximized();
        normal_ =
            window_.normalGeometry().isValid() ? window_.normalGeometry() : window_.geometry();
        window_.showFullScreen();
    }
    action_->setChecked(true);
}

void FullScreen::leave() {
    if (on()) {
        if (wasMaximized_) {
            window_.showMaximized();
        } else {
            window_.showNormal();
            // Some window managers forget the place and size they had before.
            window_.setGeometry(normal_);
        }
    }
    action_->setChecked(false);
}

bool FullScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::WindowStateChange) {
        // The window manager's own key may also change it.
        action_->setChecked(on());
        emit changed(on());
    }
    return false;
}

}  // namespace hanoi4::window
