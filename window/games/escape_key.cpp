// Escape in the window: a box's or a menu's first, then a pick's, setting up's and the whole
// screen's, decided in one place.
#include "escape_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <utility>

#include "window/run/run_control.h"

namespace hanoi4::window {

EscapeKey::EscapeKey(QWidget& window, RunControl& run, LeaveFullScreen leaveFullScreen)
    : QObject(&window), window_(window), run_(run), leaveFullScreen_(std::move(leaveFullScreen)) {
    // On the application, so that Escape is seen wherever the focus is in the window, and before
    // any of the window's widgets takes it.
    qApp->installEventFilter(this);
}

EscapeKey::Took EscapeKey::press() {
    // A box or a menu closes on Escape by itself.
    if (QApplication::activeModalWidget() != nullptr ||
        QApplication::activePopupWidget() != nullptr) {
        return Took::Nothing;
    }
    if (run_.playing() && run_.model().play().picked) {
        run_.command(RunControl::Command::Drop{});
        return Took::Pick;
    }
    if (run_.settingUp()) {
        run_.command(RunControl::Command::CancelSetUp{});
        return Took::SettingUp;
    }
    if (leaveFullScreen_ && leaveFullScreen_()) {
        return Took::FullScreen;
    }
    return Took::Nothing;
}

bool EscapeKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (key.key() != Qt::Key_Escape || key.modifiers() != Qt::NoModifier || widget == nullptr ||
        widget->window() != &window_) {
        return false;
    }
    return press() != Took::Nothing;
}

}  // namespace hanoi4::window
