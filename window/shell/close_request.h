#pragma once

#include <qpa/qwindowsysteminterface_p.h>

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

}  // namespace hanoi4::window
