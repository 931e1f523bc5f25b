// Starts the program's window as the program does, on the Wayland compositor named by
// WAYLAND_DISPLAY, waits until the compositor shows it, then asks it to close the way a compositor
// does when the user closes a window. Ends with the status of the program's event loop, or with
// 77 (skipped) when Qt's Wayland plugin is not installed.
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
// Ample for a compositor to answer a window's last requests.
constexpr int settleMilliseconds = 200;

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
    // twelve on a busy machine), so they are let in while the application is whole.
    QTest::qWait(settleMilliseconds);
    return status;
}
