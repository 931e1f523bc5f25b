// The close box ends the program from every state, also while a box of the window's own is open:
// the request to close comes from the X server, as a window manager sends it when the user
// presses the close box. Run through x11_test.sh, which starts the server.
#include <xcb/xcb.h>

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <ostream>

#include "tests/support/window_fixture.h"

namespace hanoi4::testing {
namespace {

constexpr int eventsArrive = 10000;

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return found;
}

// Asks `window` to close through the X server, with the message a window manager sends when its
// close box is pressed.
void pressCloseBox(const QWidget& window) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.winId());
    message.type = atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

// The window's three boxes: the pause question during a run, Go to move over a held run, and
// the message that refuses a start.
enum class Box { PauseQuestion, GoToMove, Refusal };

struct OpenBox {
    const char* name;
    Box box;
};

void PrintTo(const OpenBox& box, std::ostream* out) {
    *out << box.name;
}

class CloseBox : public WindowTest, public ::testing::WithParamInterface<OpenBox> {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            GTEST_SKIP() << "needs an X server: run through x11_test.sh";
        }
        WindowTest::SetUp();
    }

    // Presses the close box once a modal box is open; ends the box instead after a while, so
    // that a close box that does nothing fails the test rather than hanging it.
    void closeWhenABoxIsOpen() {
        watch_.setInterval(10);
        QObject::connect(&watch_, &QTimer::timeout, [this] {
            if (QWidget* box = QApplication::activeModalWidget(); box != nullptr && !pressed_) {
                pressed_ = true;
                pressCloseBox(*form);
                QTimer::singleShot(eventsArrive, box, [box] {
                    gaveUp() = true;
                    box->close();
                });
            }
        });
        watch_.start();
    }

    static bool& gaveUp() {
        static bool value = false;
        return value;
    }

    QTimer watch_;
    bool pressed_ = false;
};

TEST_P(CloseBox, EndsTheProgramWhileABoxOfTheWindowIsOpen) {
    gaveUp() = false;
    closeWhenABoxIsOpen();
    type(text2(), QStringLiteral("0"));
    switch (GetParam().box) {
        case Box::PauseQuestion:
            QTest::mouseClick(pause(), Qt::LeftButton);
            QTest::mouseClick(start(), Qt::LeftButton);
            break;
        case Box::GoToMove:
            // Asked for during the run, which is held first; the box opens from the event loop.
            atNextPump([this] {
                board()->setFocus();
                QTest::keyClick(board(), Qt::Key_G, Qt::ControlModifier);
            });
            QTest::mouseClick(start(), Qt::LeftButton);
            EXPECT_TRUE(QTest::qWaitFor([this] { return form->run().ended() || gaveUp(); },
                                        2 * eventsArrive));
            break;
        case Box::Refusal:
            type(text1(), QStringLiteral("0"));
            QTest::mouseClick(start(), Qt::LeftButton);
            break;
    }
    EXPECT_FALSE(gaveUp()) << "the close box did nothing while the box was open";
    EXPECT_TRUE(form->run().ended());
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(form->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Boxes, CloseBox,
                         ::testing::Values(OpenBox{"pause_question", Box::PauseQuestion},
                                           OpenBox{"go_to_move", Box::GoToMove},
                                           OpenBox{"refusal", Box::Refusal}),
                         ByName{});

}  // namespace
}  // namespace hanoi4::testing
