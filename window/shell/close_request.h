#pragma once

#include <qpa/qwindowsysteminterface_p.h>

#include <QAbstractNativeEventFilter>
#include <functional>

class QWidget;

namespace hanoi4::window {

// Ends the program when the window system asks to close `window` while a box of the program's
// own blocks it. Qt drops such a request, since the box is modal; but the close box ends the
// program from every state, as EXIT does. Every other request takes its usual way. One at a
// time: Qt keeps a single handler of window-system events, and this takes the place only where
// none is installed.
class CloseWhileBlocked final : public QWindowSystemEventHandler {
public:
    CloseWhileBlocked(const QWidget& window, std::function<void()> close);
    ~CloseWhileBlocked() override;
    CloseWhileBlocked(const CloseWhileBlocked&) = delete;
    CloseWhileBlocked& operator=(const CloseWhileBlocked&) = delete;

    bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) override;

private:
    const QWidget& window_;
    std::function<void()> close_;
};

// Ends the program when the window system destroys `window` without asking to close it, as a
// window manager or a tool may (XDestroyWindow): Qt counts a window as closed only when it is
// asked to close it, so the program would go on with no window, and its builds with it. X only;
// elsewhere it does nothing.
class EndWhenDestroyed final : public QAbstractNativeEventFilter {
public:
    EndWhenDestroyed(const QWidget& window, std::function<void()> end);
    ~EndWhenDestroyed() override;
    EndWhenDestroyed(const EndWhenDestroyed&) = delete;
    EndWhenDestroyed& operator=(const EndWhenDestroyed&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    const QWidget& window_;
    std::function<void()> end_;
};

}  // namespace hanoi4::window
