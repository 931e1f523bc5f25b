#include "window/shell/close_request.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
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

}  // namespace hanoi4::window
