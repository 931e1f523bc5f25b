#pragma once

// Input made through a real X server with xdotool, so that clicks and keys go through the window
// system's queue like a user's, the popup menus that such input opens, and a fixture for the
// window tests that need the server.

#include <QPoint>
#include <QRect>
#include <QStringList>
#include <functional>

#include "tests/support/window_fixture.h"
#include "window/board/disc_view.h"

class QWidget;

namespace hanoi4::testing {

// What the window system needs to deliver a few events, however busy the machine.
constexpr int eventsArrive = 10000;

// Runs xdotool with `arguments` and waits until it has made its events; a failure is reported to
// the running test.
void xdotool(const QStringList& arguments);

// The xdotool arguments that move the pointer to the global point `global`, given in the window's
// own pixels at whatever scale it is drawn. The server handles one client's requests in order, so
// what follows a move happens where the pointer has gone. (Waiting for the move with --sync would
// hang where the pointer is already.)
[[nodiscard]] QStringList at(QPoint global);

void clickAt(QPoint global);
void click(const QWidget* widget);
// `key` as xdotool names keys: "Menu", "ctrl+shift+equal".
void pressKey(const char* key);
void dragBetween(QPoint from, QPoint to);

// Where the popup menu that `open` brings up lies on the screen; it is closed once seen. Fails the
// running test when no menu opens.
[[nodiscard]] QRect menuOpenedBy(const std::function<void()>& open);

// A test of the window that needs an X server: skipped, saying so, on any other platform.
class OnXServer : public WindowTest {
protected:
    void SetUp() override;

    window::DiscView* discs() const { return child<window::DiscView>("Discs"); }
};

}  // namespace hanoi4::testing
