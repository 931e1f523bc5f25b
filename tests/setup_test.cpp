// Setting up a position in the window by keys, by the mouse and by pasting, and the game started
// from it, whose fewest moves agree with a breadth-first search of the test's own.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "positions/position.h"
#include "tests/support/window_fixture.h"
#include "window/board/disc_view.h"
#include "window/games/setup_mode.h"
#include "window/shell/board_menu.h"

namespace hanoi4::testing {
namespace {

// The fewest moves from the position where disc d stands on pegs[d - 1] to every disc on peg 4,
// by a breadth-first search over all 4^n positions, written apart from the program's own.
int searchedFewest(const std::vector<int>& pegs) {
    const int n = static_cast<int>(pegs.size());
    const auto code = [n](const std::vector<int>& at) {
        int value = 0;
        for (int d = n - 1; d >= 0; --d) {
            value = value * 4 + (at[static_cast<std::size_t>(d)] - 1);
        }
        return value;
    };
    std::vector<int> distance(static_cast<std::size_t>(1) << (2 * n), -1);
    std::deque<std::vector<int>> queue{pegs};
    distance[static_cast<std::size_t>(code(pegs))] = 0;
    while (!queue.empty()) {
        const std::vector<int> at = queue.front();
        queue.pop_front();
        const int here = distance[static_cast<std::size_t>(code(at))];
        if (std::all_of(at.begin(), at.end(), [](int peg) { return peg == 4; })) {
            return here;
        }
        // The top of each peg is its smallest disc.
        int top[5] = {0, n + 1, n + 1, n + 1, n + 1};
        for (int d = n; d >= 1; --d) {
            top[at[static_cast<std::size_t>(d - 1)]] = d;
        }
        for (int from = 1; from <= 4; ++from) {
            for (int to = 1; to <= 4; ++to) {
                if (top[from] <= n && top[from] < top[to]) {
                    std::vector<int> next = at;
                    next[static_cast<std::size_t>(top[from] - 1)] = to;
                    int& seen = distance[static_cast<std::size_t>(code(next))];
                    if (seen < 0) {
                        seen = here + 1;
                        queue.push_back(next);
                    }
                }
            }
        }
    }
    return -1;
}

class SettingUp : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        form->run().setBell([] {});
    }

    QWidget* shownBoard() const {
        auto* discs = child<window::DiscView>("Discs");
        return discs->isHidden() ? static_cast<QWidget*>(board()) : discs;
    }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(shownBoard(), static_cast<Qt::Key>(key), modifiers);
    }
    void beginWith(const QString& discs) {
        type(text1(), discs);
        shownBoard()->setFocus();
        press(Qt::Key_U, Qt::ControlModifier);
        ASSERT_TRUE(form->setup().active());
    }
    // Return, then the game's start checked against the search.
    void startAndCompare(const std::vector<int>& pegs) {
        press(Qt::Key_Return);
        ASSERT_FALSE(form->setup().active());
        ASSERT_TRUE(form->run().playing());
        EXPECT_EQ(engine::positionOf(form->run().state()),
                  engine::PositionOrProblem(engine::Position::fromPegs(pegs)));
        EXPECT_EQ(form->run().state().steps, 0);
        const auto fewest = form->run().model().play().fewestFromHere;
        ASSERT_TRUE(fewest.has_value());
        EXPECT_EQ(*fewest, searchedFewest(pegs));
    }
};

TEST_F(SettingUp, ByKeysAnyDiscGoesToAnyPegInEitherView) {
    for (const bool discs : {false, true}) {
        SCOPED_TRACE(discs ? "discs" : "numbers");
        if (discs) {
            child<window::DiscView>("Discs")->show();
            board()->hide();
        }
        // A count other than the game's on the board, which begins from the tower on peg 1.
        beginWith(discs ? QStringLiteral("5") : QStringLiteral("4"));
        QSignalSpy said(&form->setup(), &window::SetupMode::said);
        press(Qt::Key_Down);  // disc 2, under disc 1 on peg 1
        press(Qt::Key_3);
        press(Qt::Key_Down);
        press(Qt::Key_Down);  // disc 4, the bottom one
        press(Qt::Key_2);
        press(Qt::Key_Up);
        press(Qt::Key_Up);
        press(Qt::Key_Up);  // disc 1
        press(Qt::Key_3);   // onto disc 2, where it belongs by size
        ASSERT_GE(said.size(), 2);
        EXPECT_EQ(said.at(0).at(0).toString(), QStringLiteral("Disc 2 chosen, on peg 1."));
        EXPECT_EQ(said.at(1).at(0).toString(), QStringLiteral("Disc 2 put on peg 3."));
        EXPECT_EQ(said.last().at(0).toString(), QStringLiteral("Disc 1 put on peg 3."));
        EXPECT_EQ(form->run().state().tower[3][0], 2);
        EXPECT_EQ(form->run().state().tower[3][2], 1) << "the smaller disc stands on top";
        startAndCompare(discs ? std::vector<int>{3, 3, 1, 2, 1} : std::vector<int>{3, 3, 1, 2});
    }
}

TEST_F(SettingUp, ByTheMouseADiscIsClickedOrDraggedToAPeg) {
    auto* discs = child<window::DiscView>("Discs");
    discs->show();
    board()->hide();
    beginWith(QStringLiteral("3"));
    const window::DiscView::Layout parts = discs->layout(3);
    const auto discAt = [&](int peg, int level, int size) {
        return parts.disc(peg, level, size, 3).center();
    };
    const auto column = [&](int peg) { return QPoint(parts.pegCentre(peg), parts.rodTop + 2); };
    // Disc 3, the bottom one, dragged from peg 1 to peg 4.
    QTest::mousePress(discs, Qt::LeftButton, {}, discAt(1, 1, 3));
    QTest::mouseRelease(discs, Qt::LeftButton, {}, column(4));
    EXPECT_EQ(form->setup().chosen(), 3);
    // Disc 1, now at level 2 of peg 1, clicked, then peg 2 clicked.
    QTest::mouseClick(discs, Qt::LeftButton, {}, discAt(1, 2, 1));
    EXPECT_EQ(form->setup().chosen(), 1);
    QTest::mouseClick(discs, Qt::LeftButton, {}, column(2));
    EXPECT_EQ(form->run().state().tower[2][1], 1);
    startAndCompare({2, 1, 4});
}

TEST_F(SettingUp, APastedPositionIsSetUpWithItsDiscCount) {
    QApplication::clipboard()->setText(QStringLiteral("1:6,5,4,3 2:2 3:1 4:"));
    board()->setFocus();
    press(Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(form->setup().active());
    EXPECT_EQ(text1()->text(), QStringLiteral("6"));
    startAndCompare({3, 2, 1, 1, 1, 1});
    EXPECT_EQ(*form->run().model().play().fewestFromHere, 16);
}

TEST_F(SettingUp, APasteThatIsNoPositionIsRefusedAndChangesNothing) {
    QApplication::clipboard()->setText(QStringLiteral("1:2 2:2 3: 4:"));
    board()->setFocus();
    BoxAnswerer ok(QMessageBox::Ok);
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ok.seen.boxes, 1);
    EXPECT_FALSE(form->setup().active());
    EXPECT_EQ(surfaceText(), "");
    EXPECT_EQ(text1()->text(), QStringLiteral("5"));
}

TEST_F(SettingUp, EscapeLeavesTheBoardTheGameAndTheFieldAsTheyWere) {
    type(text1(), QStringLiteral("3"));
    board()->setFocus();
    press(Qt::Key_N, Qt::ControlModifier);
    press(Qt::Key_1);
    press(Qt::Key_2);
    const std::string before = surfaceText();
    beginWith(QStringLiteral("3"));
    press(Qt::Key_3);
    EXPECT_NE(surfaceText(), before);
    press(Qt::Key_Escape);
    EXPECT_FALSE(form->setup().active());
    EXPECT_EQ(surfaceText(), before);
    EXPECT_TRUE(form->run().gameHasMoves());
    EXPECT_EQ(text1()->text(), QStringLiteral("3"));

    // From a first start's empty board, the board is empty again.
    form = std::make_unique<window::Form1>([this] { ++quits; });
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    beginWith(QStringLiteral("4"));
    press(Qt::Key_4);
    press(Qt::Key_Escape);
    EXPECT_EQ(surfaceText(), "");
    EXPECT_EQ(form->run().phase(), window::RunControl::Phase::Idle);
}

TEST_F(SettingUp, CopyPositionGivesTheTextFormThatPasteReads) {
    type(text1(), QStringLiteral("3"));
    board()->setFocus();
    press(Qt::Key_N, Qt::ControlModifier);
    press(Qt::Key_1);
    press(Qt::Key_3);
    press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1:3,2 2: 3:1 4:"));
}

}  // namespace
}  // namespace hanoi4::testing
