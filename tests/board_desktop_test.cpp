// The board on a real X server, worked as a user works it: keys and clicks made with xdotool go
// through the window system, menus are seen where the server puts them, and the selection is read
// back by another X client. Run through x11_test.sh, and through scaled_test.sh at a scale that
// is not a whole number.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <vector>

#include "positions/position.h"
#include "tables/position_solver.h"
#include "tests/support/window_fixture.h"
#include "tests/support/x_input.h"
#include "window/board/disc_view.h"

// Failures show texts as text.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace hanoi4::testing {
namespace {

using window::BoardModel;

class BoardOnX : public OnXServer {
protected:
    void choose(const QString& entry) const {
        for (QAction* action : board()->actions()) {
            if (action->text() == entry) {
                action->trigger();
            }
        }
    }

    // Runs `count` discs without a wait until the run has ended.
    void runToTheEnd(const char* count) {
        type(text1(), QLatin1String(count));
        type(text2(), QStringLiteral("0"));
        QTest::mouseClick(start(), Qt::LeftButton);
        ASSERT_EQ(form->run().model().phase(), BoardModel::Phase::Ended);
    }

    // The place in the board's text of the character at `column` of `line`.
    int offsetOf(int line, int column) const {
        const QString text = board()->text();
        int place = 0;
        for (int i = 0; i < line; ++i) {
            place = static_cast<int>(text.indexOf(QLatin1Char('\n'), place)) + 1;
        }
        return place + column;
    }

    // The left edge of the character at `offset` on the screen, where a press puts the cursor
    // just before it; half a character from either neighbouring place.
    QPoint before(int offset) const {
        const QRect character = board()->characterRect(offset);
        return board()->viewport()->mapToGlobal(
            QPoint(character.left(), character.top() + board()->fontMetrics().lineSpacing() / 2));
    }

    // Gives the focus to the board in view with a click, as a user does.
    void focusBoard(QWidget* shown) const {
        click(shown);
        const QWidget* focused = shown == board()->viewport() ? board() : shown;
        ASSERT_TRUE(QTest::qWaitFor([&] { return focused->hasFocus(); }, eventsArrive));
    }
};

// Ctrl with "+" or "-" as a US keyboard types them, on the main keys and on the keypad, and Ctrl+0
// back to the window's size.
struct ZoomKey {
    const char* name;
    const char* keys;  // as xdotool names them
    int zoom;
};

class ZoomKeys : public BoardOnX, public ::testing::WithParamInterface<ZoomKey> {};

TEST_P(ZoomKeys, ZoomTheNumbersByOneStepAndCtrl0GoesBack) {
    runToTheEnd("3");
    focusBoard(board()->viewport());
    const qreal size = board()->font().pointSizeF();
    pressKey(GetParam().keys);
    (void)QTest::qWaitFor([&] { return board()->zoom() != 0; }, eventsArrive);
    EXPECT_EQ(board()->zoom(), GetParam().zoom);
    EXPECT_EQ(board()->font().pointSizeF(), size + GetParam().zoom);
    pressKey("ctrl+0");
    EXPECT_TRUE(QTest::qWaitFor([&] { return board()->zoom() == 0; }, eventsArrive));
}

INSTANTIATE_TEST_SUITE_P(UsKeyboard, ZoomKeys,
                         ::testing::Values(ZoomKey{"ctrl_plus", "ctrl+plus", 1},
                                           ZoomKey{"ctrl_shift_equal", "ctrl+shift+equal", 1},
                                           ZoomKey{"ctrl_equal", "ctrl+equal", 1},
                                           ZoomKey{"ctrl_keypad_plus", "ctrl+KP_Add", 1},
                                           ZoomKey{"ctrl_minus", "ctrl+minus", -1},
                                           ZoomKey{"ctrl_keypad_minus", "ctrl+KP_Subtract", -1}),
                         ByName{});

// The Menu key opens the menu below what the user reads, the selection or the step line, and
// covers none of the text above it, nor any of the grid when nothing is selected.
struct MenuKey {
    const char* name;
    bool selection;
};

class MenuKeyOverTheNumbers : public BoardOnX, public ::testing::WithParamInterface<MenuKey> {};

TEST_P(MenuKeyOverTheNumbers, LeavesTheTextItFollowsInView) {
    runToTheEnd("5");
    // The last character the menu follows: the selection's, or the step line's.
    int last = offsetOf(1, 0) - 2;
    if (GetParam().selection) {
        const int from = offsetOf(2, 1);
        last = offsetOf(3, 5);
        dragBetween(before(from), before(last + 1));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return board()->selectionEnd() == last + 1; }, eventsArrive));
    } else {
        focusBoard(board()->viewport());
    }
    const QRect menu = menuOpenedBy([] { pressKey("Menu"); });
    SCOPED_TRACE("the menu at " + std::to_string(menu.left()) + ", " + std::to_string(menu.top()) +
                 ", " + std::to_string(menu.width()) + " by " + std::to_string(menu.height()));
    // A character's share of the screen: as wide as it is, as high as its line.
    const int lineHeight = board()->fontMetrics().lineSpacing();
    const auto place = [&](int offset) {
        const QRect character = board()->characterRect(offset);
        return QRect(board()->viewport()->mapToGlobal(character.topLeft()),
                     QSize(character.width(), lineHeight));
    };
    EXPECT_GT(menu.top(), place(last).bottom());
    EXPECT_LE(menu.top(), place(last).bottom() + lineHeight);
    // The characters it covers, none of which may come before the one it follows; with nothing
    // selected, none at all.
    const QString text = board()->text();
    std::vector<int> covered;
    for (int offset = 0; offset < text.size(); ++offset) {
        if (!text.at(offset).isSpace() && menu.intersects(place(offset))) {
            covered.push_back(offset);
        }
    }
    if (GetParam().selection) {
        EXPECT_TRUE(covered.empty() || covered.front() > last) << "covers " << covered.front();
    } else {
        EXPECT_TRUE(covered.empty()) << covered.size() << " characters covered";
    }
}

INSTANTIATE_TEST_SUITE_P(Numbers, MenuKeyOverTheNumbers,
                         ::testing::Values(MenuKey{"nothing_selected", false},
                                           MenuKey{"a_selection", true}),
                         ByName{});

// What the mouse selects, by dragging or with Shift and a click, is the board's selection and the
// X selection that a middle click pastes in any other window.
struct MouseSelection {
    const char* name;
    bool shiftClick;
};

class SelectedWithTheMouse : public BoardOnX,
                             public ::testing::WithParamInterface<MouseSelection> {};

TEST_P(SelectedWithTheMouse, IsTheSelectionOfTheBoardAndOfTheXServer) {
    const QString xclip = QStandardPaths::findExecutable(QStringLiteral("xclip"));
    if (xclip.isEmpty()) {
        GTEST_SKIP() << "xclip (Debian package xclip) is not installed";
    }
    runToTheEnd("3");
    const int from = offsetOf(1, 2);
    const int to = offsetOf(3, 6);
    if (GetParam().shiftClick) {
        clickAt(before(from));
        xdotool(at(before(to)) << QStringLiteral("keydown") << QStringLiteral("shift")
                               << QStringLiteral("click") << QStringLiteral("1")
                               << QStringLiteral("keyup") << QStringLiteral("shift"));
    } else {
        dragBetween(before(from), before(to));
    }
    const QString expected = board()->text().mid(from, to - from);
    (void)QTest::qWaitFor([&] { return board()->selectedText() == expected; }, eventsArrive);
    EXPECT_EQ(board()->selectedText(), expected);
    // Read by another client while this one answers the server's requests for it.
    QProcess reader;
    reader.start(xclip,
                 {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("primary")});
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return reader.state() == QProcess::NotRunning; }, eventsArrive));
    EXPECT_EQ(QString::fromUtf8(reader.readAllStandardOutput()), expected);
}

INSTANTIATE_TEST_SUITE_P(Mouse, SelectedWithTheMouse,
                         ::testing::Values(MouseSelection{"drag", false},
                                           MouseSelection{"shift_click", true}),
                         ByName{});

// The board's menu opened with the Menu key during a run leaves the run going, with its time
// left, until the menu is closed.
struct BoardView {
    const char* name;
    bool picture;
};

class MenuDuringARun : public BoardOnX, public ::testing::WithParamInterface<BoardView> {};

TEST_P(MenuDuringARun, LeavesTheRunGoingWithItsTimeLeft) {
    if (GetParam().picture) {
        choose(QStringLiteral("Show discs"));
    }
    QWidget* shown = GetParam().picture ? static_cast<QWidget*>(discs()) : board()->viewport();
    type(text1(), QStringLiteral("100"));
    type(text2(), QStringLiteral("0"));
    const auto* progress = child<QLabel>("Progress");
    const auto steps = [this] { return form->run().model().position().steps; };
    std::int64_t openedAt = -1;
    std::int64_t movesUnder = 0;
    QString progressUnder;
    atNextPump([&] {
        focusBoard(shown);
        pressKey("Menu");
    });
    // Watches the menu at the run's event pumps; once the run has gone on under it for a while,
    // closes it and ends the program.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        if (openedAt < 0) {
            openedAt = steps();
        }
        movesUnder = steps() - openedAt;
        progressUnder = progress->text();
        if (movesUnder > 1000 && progressUnder.contains(QLatin1String("left"))) {
            watch.stop();
            menu->close();
            exit()->click();
        }
    });
    watch.start(10);
    // Ends a run that the menu stopped, so that the failure shows instead of a hang.
    QTimer lastResort;
    lastResort.setSingleShot(true);
    QObject::connect(&lastResort, &QTimer::timeout, [&] {
        if (auto* menu = QApplication::activePopupWidget()) {
            menu->close();
        }
        exit()->click();
    });
    lastResort.start(3 * eventsArrive / 2);
    QTest::mouseClick(start(), Qt::LeftButton);

    ASSERT_GE(openedAt, 0) << "the menu never opened";
    EXPECT_GT(movesUnder, 1000) << "moves made with the menu open";
    EXPECT_TRUE(progressUnder.contains(QLatin1String("left"))) << progressUnder.toStdString();
    EXPECT_EQ(quits, 1);
}

INSTANTIATE_TEST_SUITE_P(Boards, MenuDuringARun,
                         ::testing::Values(BoardView{"numbers", false}, BoardView{"picture", true}),
                         ByName{});

// A game of six discs by the number keys through the X server: three legal moves, a refused
// one, and the program finishing it in the fewest moves from there, counting on from the game's.
TEST_F(BoardOnX, AGamePlayedByKeysIsFinishedBySolveFromHereInTheFewestMoves) {
    type(text1(), QStringLiteral("6"));
    type(text2(), QStringLiteral("0"));
    focusBoard(board()->viewport());
    pressKey("ctrl+n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->run().playing(); }, eventsArrive));
    const auto steps = [this] { return form->run().model().position().steps; };
    const char* legal[][2] = {{"1", "2"}, {"1", "3"}, {"2", "3"}};
    for (const auto& move : legal) {
        const std::int64_t before = steps();
        pressKey(move[0]);
        pressKey(move[1]);
        ASSERT_TRUE(QTest::qWaitFor([&] { return steps() == before + 1; }, eventsArrive));
    }
    pressKey("1");
    pressKey("3");  // disc 4 onto disc 1
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->run().model().play().refused.has_value(); },
                                eventsArrive));
    EXPECT_EQ(steps(), 3);
    const auto position = engine::positionOf(form->run().state());
    engine::ExactTables tables;
    const std::int64_t fewest =
        engine::fewestMovesFrom(tables, std::get<engine::Position>(position)).value();
    pressKey("s");
    // The solution counts on from the game's moves, and the game goes on once it is done.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return form->run().playing() && form->run().model().position().closed; },
        eventsArrive));
    EXPECT_EQ(steps(), 3 + fewest);
    EXPECT_EQ(form->run().model().position().pegs[3][0], 6) << "every disc on peg 4";
}

}  // namespace
}  // namespace hanoi4::testing
