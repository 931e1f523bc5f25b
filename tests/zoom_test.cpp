// How far the board's numbers zoom, by the keys a user presses, and that they stay readable.
#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include "tests/support/window_fixture.h"
#include "window/board/design.h"

namespace hanoi4::testing {
namespace {

class Zoom : public WindowTest {
protected:
    void startSmallRun() {
        type(text1(), "3");
        type(text2(), "0");
        QTest::mouseClick(start(), Qt::LeftButton);
        board()->setFocus();
    }
};

TEST_F(Zoom, CtrlMinusStopsAtTheSmallestReadableSize) {
    startSmallRun();
    const double windowPoints = form->font().pointSizeF();
    ASSERT_GE(windowPoints, window::minBoardPointSize) << "the window's font is readable";
    for (int press = 0; press < 30; ++press) {
        QTest::keyClick(board(), Qt::Key_Minus, Qt::ControlModifier);
    }
    EXPECT_GE(board()->font().pointSizeF(), window::minBoardPointSize);
    EXPECT_LT(board()->font().pointSizeF(), window::minBoardPointSize + 1) << "it does shrink";
    // The limit is where the zoom stops, not a size drawn smaller: Ctrl+"+" grows it at once.
    const double smallest = board()->font().pointSizeF();
    QTest::keyClick(board(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_GT(board()->font().pointSizeF(), smallest);
}

TEST_F(Zoom, TheWheelStopsThereToo) {
    startSmallRun();
    const QPoint middle = board()->viewport()->rect().center();
    for (int notch = 0; notch < 40; ++notch) {
        QWheelEvent wheel(middle, board()->viewport()->mapToGlobal(middle), {}, {0, -120},
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(board()->viewport(), &wheel);
    }
    EXPECT_GE(board()->font().pointSizeF(), window::minBoardPointSize);
    EXPECT_GE(board()->zoom(), window::minZoom);
}

}  // namespace
}  // namespace hanoi4::testing
