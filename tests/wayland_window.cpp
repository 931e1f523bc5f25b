// Starts the program's window as the program does, on the Wayland compositor named by
// WAYLAND_DISPLAY, waits until the compositor shows it, then asks it to close the way a compositor
// does when the user closes a window. Ends with the status of the program's event loop, or with
// 77 (skipped) when Qt's Wayland plugin is not installed.
#include <dlfcn.h>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTest>
#include <QWindow>
#include <cstdio>

#include "window/app/command_line.h"
#include "window/shell/form1.h"

namespace {

constexpr int skipped = 77;
constexpr int failed = 1;
constexpr int exposeMilliseconds = 20000;

// Returns once the compositor has answered every request the application has sent: a round trip
// through Qt's own connection, whose answer the compositor sends after all the earlier ones. The
// client library is the one Qt's Wayland plugin loaded; false when there is none to reach.
bool answeredByCompositor() {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    void* display = native != nullptr
                        ? native->nativeResourceForIntegration(QByteArrayLiteral("wl_display"))
                        : nullptr;
    void* client = ::dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (display == nullptr || client == nullptr) {
        return false;
    }
    using RoundTrip = int (*)(void*);
    const auto roundTrip = reinterpret_cast<RoundTrip>(::dlsym(client, "wl_display_roundtrip"));
    const bool answered = roundTrip != nullptr && roundTrip(display) >= 0;
    ::dlclose(client);
    return answered;
}

}  // namespace

int main(int argc, char* argv[]) {
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/platforms"));
    if (platforms.entryList({QStringLiteral("libqwayland*")}).isEmpty()) {
        std::fputs("SKIPPED: Qt's Wayland plugin (Debian package qt6-wayland) is not installed\n",
                   stdout);
        return skipped;
    }
    hanoi4::window::describeProgram();
    qputenv("QT_QPA_PLATFORM", "wayland");
    QApplication app(argc, argv);
    hanoi4::window::Form1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form, exposeMilliseconds)) {
        std::fputs("FAIL: the compositor never showed the window\n", stderr);
        return failed;
    }
    std::printf("the window is up: %dx%d\n", form.width(), form.height());
    std::fflush(stdout);
    // The same event that Qt's Wayland plugin raises when the compositor asks the window to close.
    QWindowSystemInterface::handleCloseEvent(form.windowHandle());
    const int status = QApplication::exec();
    if (!form.run().ended()) {
        std::fputs("FAIL: the event loop ended, but not through the window's own ending\n", stderr);
        return failed;
    }
    // Closed this soon after it showed, the window still has requests in flight with the
    // compositor, which a window closed by its user has long had answered. Qt 6.4's Wayland plugin
    // may hang for good in its teardown, after main, with answers still to come (about one run in
    // twelve on a busy machine), so they are all let in, and handled, while the application is
    // whole.
    if (!answeredByCompositor()) {
        std::fputs("FAIL: the compositor's connection could not be reached to settle it\n", stderr);
        return failed;
    }
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
