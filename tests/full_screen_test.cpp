// The whole screen: F11 or the board's entry fills the screen with the window, the board taking
// the room and every field and button still there to click and to reach by Tab; F11, or Escape
// when nothing before it takes Escape, gives the window back in its place and at its size.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <string>

#include "tests/support/window_fixture.h"
#include "window/board/design.h"
#include "window/board/disc_view.h"
#include "window/games/setup_mode.h"

namespace hanoi4::testing {
namespace {

using window::designedBoardWidth;
using window::designedSize;

struct WayBack {
    std::string name;
    // Where F11 is pressed to fill the screen, and how the window is given back.
    std::function<QWidget*(window::Form1&)> pressedOn;
    std::function<void(QWidget& focused, QAction& entry)> back;
};

void PrintTo(const WayBack& way, std::ostream* out) {
    *out << way.name;
}

class FullScreen : public WindowTest, public ::testing::WithParamInterface<WayBack> {
protected:
    QAction* entry(const QString& text) const {
        for (QAction* action : form->findChildren<QAction*>()) {
            if (action->text() == text) {
                return action;
            }
        }
        ADD_FAILURE() << "no entry " << text.toStdString();
        return nullptr;
    }

    bool full() const { return form->isFullScreen() && form->geometry() == screenArea(); }
    QRect screenArea() const { return form->screen()->geometry(); }

    // Places the window away from where the window system put it, as a user may have.
    QRect placed() {
        form->setGeometry(QRect(QPoint(60, 50), designedSize + QSize(90, 40)));
        EXPECT_TRUE(QTest::qWaitFor([this] { return form->geometry().topLeft() == QPoint(60, 50); },
                                    10000));
        return form->geometry();
    }

    // The controls, each whole on the screen, none covered, and the mouse reaches each.
    void expectControlsReachable() const {
        for (const char* name :
             {"Label1", "Label2", "Label3", "Text1", "Text2", "Command1", "Command2", "Command3"}) {
            SCOPED_TRACE(name);
            auto* control = child<QWidget>(name);
            EXPECT_TRUE(control->isVisible());
            EXPECT_TRUE(form->rect().contains(control->geometry()));
            const QPoint middle = control->mapToGlobal(control->rect().center());
            EXPECT_EQ(QApplication::widgetAt(middle), control);
        }
    }
};

TEST_P(FullScreen, FillsTheScreenWithTheBoardAndGivesTheWindowBackAsItWas) {
    const QRect normal = placed();
    QWidget* focused = GetParam().pressedOn(*form);
    focused->setFocus();
    QTest::keyClick(focused, Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([this] { return full(); }, 10000));
    EXPECT_TRUE(entry("Full screen")->isChecked());
    // The board takes all the room the controls leave, down to the screen's bottom.
    const QRect boardPlace = board()->geometry();
    EXPECT_EQ(boardPlace.height(), screenArea().height());
    EXPECT_EQ(boardPlace.width(),
              screenArea().width() - (designedSize.width() - designedBoardWidth));
    expectControlsReachable();
    // Tab goes round the controls and the board as before.
    text1()->setFocus();
    QTest::keyClick(text1(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), text2());

    GetParam().back(*focused, *entry("Full screen"));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !form->isFullScreen() && form->geometry() == normal; }, 10000))
        << "back at " << form->geometry().x() << "," << form->geometry().y() << " " << form->width()
        << "x" << form->height();
    EXPECT_FALSE(entry("Full screen")->isChecked());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FullScreen,
    ::testing::Values(
        WayBack{"F11_on_a_field_and_again",
                [](window::Form1& form) -> QWidget* { return form.findChild<QWidget*>("Text2"); },
                [](QWidget& focused, QAction&) {
                    focused.setFocus();
                    QTest::keyClick(&focused, Qt::Key_F11);
                }},
        WayBack{"F11_on_the_board_and_Escape",
                [](window::Form1& form) -> QWidget* { return form.findChild<QWidget*>("Surface"); },
                [](QWidget& focused, QAction&) {
                    focused.setFocus();
                    QTest::keyClick(&focused, Qt::Key_Escape);
                }},
        WayBack{
            "F11_on_a_button_and_the_entry",
            [](window::Form1& form) -> QWidget* { return form.findChild<QWidget*>("Command2"); },
            [](QWidget&, QAction& entry) { entry.trigger(); }}),
    ByName());

class FullScreenEscape : public FullScreen {};

// Escape has one owner, which takes the first of these that applies, wherever the focus is in the
// window: a box open keeps it for itself, then a peg picked in a game is dropped, then setting up
// a position ends with the board as it was, and only then the window is given back.
TEST_F(FullScreenEscape, TakesABoxAPickSettingUpAndTheWholeScreenInThatOrder) {
    const QRect normal = placed();
    type(text1(), "3");
    entry("Play by hand")->trigger();
    QWidget* surface = board();
    surface->setFocus();
    QTest::keyClick(surface, Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([this] { return full(); }, 10000));
    QTest::keyClick(surface, Qt::Key_1);
    ASSERT_TRUE(form->run().model().play().picked);

    // A box: a paste that names no position is refused with a message, which Escape closes.
    QApplication::clipboard()->setText(QStringLiteral("no position"));
    WhenOpen<QMessageBox> escape([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); },
                                 Times::First);
    QTest::keyClick(surface, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(escape.opened(), 1);
    EXPECT_TRUE(form->run().model().play().picked) << "the box took the Escape";
    EXPECT_TRUE(form->isFullScreen());

    // A pick, with the focus on a field.
    text2()->setFocus();
    QTest::keyClick(text2(), Qt::Key_Escape);
    EXPECT_FALSE(form->run().model().play().picked);
    EXPECT_TRUE(form->isFullScreen()) << "the pick took the Escape";

    // Setting up, with the focus on a button.
    const std::string game = surfaceText();
    surface->setFocus();
    QTest::keyClick(surface, Qt::Key_U, Qt::ControlModifier);
    QTest::keyClick(surface, Qt::Key_4);
    ASSERT_TRUE(form->setup().active());
    start()->setFocus();
    QTest::keyClick(start(), Qt::Key_Escape);
    EXPECT_FALSE(form->setup().active());
    EXPECT_EQ(surfaceText(), game);
    EXPECT_TRUE(form->isFullScreen()) << "setting up took the Escape";

    // The whole screen, last.
    QTest::keyClick(start(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isFullScreen() && form->geometry() == normal; },
                                10000));
    EXPECT_TRUE(form->run().playing());
}

TEST_F(FullScreenEscape, TheNumbersGrowAsLargeAsFitAndComeBackAtTheirZoom) {
    type(text1(), "7");
    entry("Play by hand")->trigger();
    window::SurfaceView* numbers = board();
    const double before = numbers->font().pointSizeF();
    const int zoom = numbers->zoom();
    numbers->setFocus();
    QTest::keyClick(numbers, Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([this] { return full(); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return numbers->font().pointSizeF() > 2 * before; }, 10000))
        << "the numbers at " << numbers->font().pointSizeF() << " points";
    // Every line in the view, none scrolled away, and the zoom the user chose kept.
    const QFontMetrics metrics = numbers->fontMetrics();
    EXPECT_LE(metrics.lineSpacing() * static_cast<int>(numbers->lines().size()),
              numbers->viewport()->height());
    EXPECT_EQ(numbers->zoom(), zoom);
    EXPECT_EQ(numbers->verticalScrollBar()->maximum(), 0);
    QTest::keyClick(numbers, Qt::Key_F11);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !form->isFullScreen(); }, 10000));
    EXPECT_EQ(numbers->font().pointSizeF(), before);
}

}  // namespace
}  // namespace hanoi4::testing
