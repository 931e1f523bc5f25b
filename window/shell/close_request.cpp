// What the program does when the window system asks to close its window, or destroys it.
#include "window/shell/close_request.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstring>
#include <utility>

namespace hanoi4::window {

CloseWhileBlocked::CloseWhileBlocked(const QWidget& window, std::function<void()> close)
    : window_(window), close_(std::move(close)) {
    QWindowSystemInterfacePrivate::installWindowSystemEventHandler(this);
}

CloseWhileBlocked::~CloseWhileBlocked() {
    QWindowSystemInterfacePrivate::removeWindowSystemEventhandler(this);
}

bool CloseWhileBlocked::sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) {
    if (event->type == QWindowSystemInterfacePrivate::Close) {
        const auto* request = static_cast<QWindowSystemInterfacePrivate::CloseEvent*>(event);
        const QWindow* modal = QGuiApplication::modalWindow();
        if (request->window != nullptr && request->window == window_.windowHandle() &&
            modal != nullptr && modal != request->window) {
            close_();
            event->eventAccepted = true;
            return true;
        }
    }
    return QWindowSystemEventHandler::sendEvent(event);
}

EndWhenDestroyed::EndWhenDestroyed(const QWidget& window, std::function<void()> end)
    : window_(window), end_(std::move(end)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

EndWhenDestroyed::~EndWhenDestroyed() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool EndWhenDestroyed::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t") {
        return false;
    }
    // The X protocol's DestroyNotify, as it comes over the wire: its code, 17, in the first byte
    // (whose top bit marks an event another client sent), and the window destroyed in the four
    // bytes from byte 8, in the program's byte order. Qt passes every event on whole.
    constexpr unsigned char destroyNotify = 17;
    const auto* event = static_cast<const unsigned char*>(message);
    if ((event[0] & 0x7FU) != destroyNotify) {
        return false;
    }
    std::uint32_t destroyed = 0;
    std::memcpy(&destroyed, event + 8, sizeof destroyed);
    // A window that Qt makes anew (new flags) gets a number of its own, so the old one's end is
    // not this window's.
    const WId shown = window_.internalWinId();
    if (shown != 0 && destroyed == shown) {
        end_();
    }
    return false;
}

}  // namespace hanoi4::window
