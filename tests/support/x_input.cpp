/*
 * Sends real input through the X server by running xdotool and waiting for it to finish. Points
 * are first converted to screen pixels. Popup menus are caught by polling for the active popup.
 * OnXServer lets only tests on the xcb platform reach the window fixture.
 */
#include "tests/support/x_input.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace hanoi4::testing {

void xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    // An ASSERT in a void helper returns from this function alone; the caller carries on unless it
    // checks for a fatal failure.
    ASSERT_TRUE(tool.waitForFinished(eventsArrive)) << arguments.join(' ').toStdString();
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
}

QStringList at(QPoint global) {
    // The server counts in pixels of the screen, which a scaled window's places are not.
    const QPoint pixel = (QPointF(global) * qApp->devicePixelRatio()).toPoint();
    return {QStringLiteral("mousemove"), QString::number(pixel.x()), QString::number(pixel.y())};
}

void clickAt(QPoint global) {
    xdotool(at(global) << QStringLiteral("click") << QStringLiteral("1"));
}

void click(const QWidget* widget) {
    clickAt(widget->mapToGlobal(widget->rect().center()));
}

void pressKey(const char* key) {
    xdotool({QStringLiteral("key"), QLatin1String(key)});
}

void dragBetween(QPoint from, QPoint to) {
    xdotool(at(from) << QStringLiteral("mousedown") << QStringLiteral("1") << at(to)
                     << QStringLiteral("mouseup") << QStringLiteral("1"));
}

QRect menuOpenedBy(const std::function<void()>& open) {
    // It starts invalid, so the wait below ends only once a menu's geometry has been taken.
    QRect seen;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            seen = menu->geometry();
            menu->close();
        }
    });
    watch.start(10);
    open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen.isValid(); }, eventsArrive));
    return seen;
}

void OnXServer::SetUp() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        // GTEST_SKIP returns from SetUp, so the form is never built on another platform.
        GTEST_SKIP() << "needs an X server: run through x11_test.sh";
    }
    WindowTest::SetUp();
}

}  // namespace hanoi4::testing
