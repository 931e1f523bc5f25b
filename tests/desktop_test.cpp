// The window on a real X server, reached the way a user reaches it: clicks and keys are made with
// xdotool, so they go through the window system's queue like a user's, and pictures are read back
// from the server's screen. Run through x11_test.sh, which starts the server.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QProcess>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <ostream>
#include <string>

#include "display/step_display.h"
#include "tests/support/model_stand_in.h"
#include "tests/support/screen_picture.h"
#include "tests/support/window_fixture.h"
#include "tests/support/x_input.h"
#include "window/access/focus_ring.h"
#include "window/board/disc_view.h"

namespace hanoi4::testing {
namespace {

using window::BoardModel;
using window::DiscView;

// Failures name a case of a table by its name.
template <class Case>
requires requires(const Case& c) {
    c.name;
}
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class OnX : public OnXServer {
protected:
    QScrollBar* scrollBar() const { return board()->verticalScrollBar(); }
    BoardModel* model() const { return form->findChild<BoardModel*>(); }

    // Shows a tower of `discs` discs on the first peg, as a run's first display does.
    void showTower(int discs) const {
        engine::TowerState tower;
        tower.pegs = 4;
        tower.discs = static_cast<std::int16_t>(discs);
        tower.tower[1][0] = tower.discs;
        for (int level = 1; level <= discs; ++level) {
            tower.tower[1][level] = static_cast<std::int16_t>(discs - level + 1);
        }
        auto writer = ModelStandIn::writerOf(*model());
        display::printBoard(writer.printout(), tower, display::stepLabel.text);
        writer.publish(tower, false);
    }

    // Types the fields, then clicks Start and waits for the run to end.
    void run(const char* discCount, const char* delay = "0") {
        type(text1(), QLatin1String(discCount));
        type(text2(), QLatin1String(delay));
        click(start());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return form->run().model().phase() == BoardModel::Phase::Ended; }, eventsArrive));
    }

    void showPicture() const {
        for (QAction* entry : board()->actions()) {
            if (entry->text() == QLatin1String("Show discs")) {
                entry->trigger();
            }
        }
    }

    // Where the middle of the character at `column` of `line` is in the board's viewport.
    QPoint character(int line, int column) const {
        const QFontMetrics metrics = board()->fontMetrics();
        const QString text = QString::fromStdString(board()->lines()[line]);
        const int x = (metrics.horizontalAdvance(text.left(column)) +
                       metrics.horizontalAdvance(text.left(column + 1))) /
                      2;
        return {x, line * metrics.lineSpacing() - scrollBar()->value() + metrics.lineSpacing() / 2};
    }
    // Where a press puts the cursor just before that character, on the screen.
    QPoint before(int line, int column) const {
        return board()->viewport()->mapToGlobal(character(line, column) - QPoint(1, 0));
    }
    // The place of that character in the board's text.
    int offset(int line, int column) const {
        int place = column;
        for (int i = 0; i < line; ++i) {
            place += static_cast<int>(board()->lines()[i].size()) + 1;
        }
        return place;
    }
};

// Buttons clicked through the window system while a run of a hundred discs is going, which would
// outlast the test: each takes effect at a display of the run.
struct RunClick {
    const char* name;
    const char* button;
    bool asks;  // Pause asks whether to go on, and Cancel ends the program there
};

class ClickDuringARun : public OnX, public ::testing::WithParamInterface<RunClick> {};

TEST_P(ClickDuringARun, TakesEffectAtAStepOfTheRun) {
    type(text1(), QStringLiteral("100"));
    type(text2(), QStringLiteral("0"));
    BoxAnswerer answer(QMessageBox::Cancel);
    std::int64_t clickedAt = -1;
    std::int64_t askedAt = -1;
    answer.onShown = [&] { askedAt = form->run().state().steps; };
    atNextPump([&] {
        clickedAt = form->run().state().steps;
        click(child<QPushButton>(GetParam().button));
    });
    // Ends a run that the click failed to end, so that the failure shows instead of a hang.
    bool gaveUp = false;
    QTimer lastResort;
    lastResort.setSingleShot(true);
    QObject::connect(&lastResort, &QTimer::timeout, [&] {
        gaveUp = true;
        exit()->click();
    });
    lastResort.start(3 * eventsArrive / 2);
    QTest::mouseClick(start(), Qt::LeftButton);

    EXPECT_FALSE(gaveUp) << "the click never reached the window during the run";
    EXPECT_GE(clickedAt, 0);
    EXPECT_TRUE(form->run().ended());
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(form->run().running());
    if (GetParam().asks) {
        ASSERT_EQ(answer.seen.boxes, 1);
        EXPECT_EQ(answer.seen.text, "Do you want to Continue the Game?");
        EXPECT_GE(askedAt, clickedAt);
        EXPECT_EQ(form->run().state().steps, askedAt) << "no move after the question";
    } else {
        EXPECT_EQ(answer.seen.boxes, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, ClickDuringARun,
                         ::testing::Values(RunClick{"pause", "Command3", true},
                                           RunClick{"exit", "Command1", false}),
                         ByName{});

// The keys move a caret over the rows, and the board scrolls as little as keeps the caret's row in
// view: Down within the view leaves it, Page Down goes a screenful on, End to the last row.
TEST_F(OnX, ArrowAndPageKeysScrollATallBoardToKeepTheCaretInView) {
    showTower(100);
    click(board());
    ASSERT_TRUE(QTest::qWaitFor([&] { return board()->hasFocus(); }, eventsArrive));
    pressKey("ctrl+Home");
    board()->setSelection(0, 0);
    ASSERT_EQ(scrollBar()->value(), 0);
    const int line = scrollBar()->singleStep();
    const int page = scrollBar()->pageStep();
    ASSERT_GT(scrollBar()->maximum(), line + page);
    const auto caretInView = [&] {
        const QRect caret = board()->characterRect(board()->cursorPosition());
        return board()->viewport()->rect().contains(caret);
    };
    const struct {
        const char* key;
        std::function<bool(int)> scrolled;
    } keys[] = {
        {"Down", [](int value) { return value == 0; }},
        {"Page_Down", [](int value) { return value > 0; }},
        {"End", [&](int value) { return value == scrollBar()->maximum(); }},
        {"Up", [&](int value) { return value == scrollBar()->maximum(); }},
        {"Home", [](int value) { return value == 0; }},
    };
    for (const auto& key : keys) {
        SCOPED_TRACE(key.key);
        const int caret = board()->cursorPosition();
        pressKey(key.key);
        EXPECT_TRUE(QTest::qWaitFor([&] { return board()->cursorPosition() != caret; }, 3000));
        EXPECT_TRUE(key.scrolled(scrollBar()->value())) << scrollBar()->value();
        EXPECT_TRUE(caretInView());
    }
}

TEST_F(OnX, DraggingOnAScrolledBoardSelectsTheTextUnderThePointer) {
    showTower(60);
    // Scrolled by a part of a line, as a reader leaves it with the scroll bar.
    scrollBar()->setValue(scrollBar()->maximum() / 2 + 3);
    const int firstInView = scrollBar()->value() / board()->fontMetrics().lineSpacing() + 1;
    // From the second column of a row into the third row below it.
    const int from = offset(firstInView, 2);
    const int to = offset(firstInView + 3, 6);
    dragBetween(before(firstInView, 2), before(firstInView + 3, 6));
    const QString expected = board()->text().mid(from, to - from);
    // The selection is compared whatever it has come to once the events are in.
    (void)QTest::qWaitFor([&] { return board()->selectedText() == expected; }, eventsArrive);
    EXPECT_EQ(board()->selectedText(), expected);
}

TEST_F(OnX, AShortBoardAfterATallOneLeavesNothingToScroll) {
    showTower(60);
    ASSERT_GT(scrollBar()->maximum(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return scrollBar()->isVisible(); }, eventsArrive));
    run("2");
    EXPECT_EQ(scrollBar()->maximum(), 0);
    EXPECT_FALSE(scrollBar()->isVisible());
}

// The Menu key opens the board's menu where the user is reading: below the selection, or below
// the step line when nothing is selected, and not over the text.
struct MenuKey {
    const char* name;
    bool picture;
    bool selection;
};

class MenuKeyOnTheBoard : public OnX, public ::testing::WithParamInterface<MenuKey> {};

TEST_P(MenuKeyOnTheBoard, OpensTheMenuBelowWhatTheUserReads) {
    const MenuKey& c = GetParam();
    const int lineHeight = board()->fontMetrics().lineSpacing();
    const int letterHeight = board()->fontMetrics().height();
    QRect under;  // the text the menu opens below, on the screen
    if (c.picture) {
        showPicture();
        run("3");
        click(discs());
        const QRect stepLine = discs()->layout(3).stepLine;
        under = QRect(discs()->mapToGlobal(stepLine.topLeft()), stepLine.size());
    } else if (c.selection) {
        showTower(60);
        scrollBar()->setValue(scrollBar()->maximum() / 2);
        const int line = scrollBar()->value() / lineHeight + 2;
        dragBetween(before(line, 1), before(line + 1, 5));
        ASSERT_TRUE(QTest::qWaitFor([&] { return board()->selectionEnd() == offset(line + 1, 5); },
                                    eventsArrive));
        // The middle of the last selected character, as high as the font's letters.
        const QPoint middle = board()->viewport()->mapToGlobal(character(line + 1, 4));
        under = QRect(middle - QPoint(0, lineHeight / 2), QSize(1, letterHeight));
    } else {
        run("3");
        click(board());
        const QRect stepLine(QPoint(0, 0), QSize(board()->viewport()->width(), letterHeight));
        under = QRect(board()->viewport()->mapToGlobal(stepLine.topLeft()), stepLine.size());
    }
    QWidget* focused = c.picture ? static_cast<QWidget*>(discs()) : board();
    ASSERT_TRUE(QTest::qWaitFor([&] { return focused->hasFocus(); }, eventsArrive));
    const QRect menu = menuOpenedBy([] { pressKey("Menu"); });
    SCOPED_TRACE("the menu's top left at " + std::to_string(menu.left()) + ", " +
                 std::to_string(menu.top()));
    // Its top within a line below the text, so that it covers none of the text it follows.
    EXPECT_GE(menu.top(), under.bottom());
    EXPECT_LE(menu.top(), under.bottom() + lineHeight);
    EXPECT_GE(menu.left(), under.left() - lineHeight);
    EXPECT_LE(menu.left(), under.right() + lineHeight);
}

INSTANTIATE_TEST_SUITE_P(Boards, MenuKeyOnTheBoard,
                         ::testing::Values(MenuKey{"numbers_with_nothing_selected", false, false},
                                           MenuKey{"numbers_with_a_selection", false, true},
                                           MenuKey{"picture", true, false}),
                         ByName{});

// The focus ring round the focused board is drawn along its edge, clear of the step line's text.
struct BoardView {
    const char* name;
    bool picture;
};

class FocusedBoard : public OnX, public ::testing::WithParamInterface<BoardView> {};

TEST_P(FocusedBoard, ShowsItsStepLineWholeInsideTheFocusRing) {
    const bool picture = GetParam().picture;
    if (picture) {
        showPicture();
    }
    run("2");
    QWidget* shown = picture ? static_cast<QWidget*>(discs()) : board()->viewport();
    click(shown);
    const QWidget* focused = picture ? shown : board();
    // The ring is drawn once the window has the focus change.
    const QRgb ring = QColor(window::FocusRing::colour).rgb();
    const QRect edge(focused->mapTo(form.get(), QPoint(0, focused->height() / 2)), QSize(1, 1));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return focused->hasFocus() && onScreen(*form, edge).pixel(0, 0) == ring; },
        eventsArrive));
    const QString text = picture ? QStringLiteral("Step: 3") : QStringLiteral("Step:  3 ");
    const QFontMetrics metrics = shown->fontMetrics();
    // The line from the left of the text to a little past its last character.
    const QPoint origin =
        picture ? discs()->layout(2).stepLine.topLeft() : QPoint(0, -scrollBar()->value());
    const QRect line(origin, QSize(metrics.horizontalAdvance(text) + 2, metrics.lineSpacing()));
    EXPECT_TRUE(samePicture(onScreen(*shown, line), textLine(*shown, line, text)));
}

INSTANTIATE_TEST_SUITE_P(Boards, FocusedBoard,
                         ::testing::Values(BoardView{"numbers", false}, BoardView{"picture", true}),
                         ByName{});

TEST_F(OnX, ThePictureOnTheScreenShowsEveryRodAndTheClosingLine) {
    showPicture();
    // The mark of the last move, tested on its own, would stand on two of the rods.
    for (QAction* action : discs()->actions()) {
        if (action->text() == QLatin1String("Highlight the last move") && action->isChecked()) {
            action->trigger();
        }
    }
    run("2");
    const DiscView::Layout parts = discs()->layout(2);
    const QImage screen = onScreen(*discs(), discs()->rect());
    EXPECT_TRUE(samePicture(screen.copy(parts.closingLine),
                            textLine(*discs(), parts.closingLine, QStringLiteral("That is all."))));
    // The rods are light grey above whatever discs stand on them.
    const QRgb rodColour = qRgb(0xE0, 0xE0, 0xE0);
    for (int peg = 1; peg <= 4; ++peg) {
        SCOPED_TRACE(peg);
        QRect rod = parts.rod(peg);
        rod.setBottom(parts.floor - form->run().state().tower[peg][0] * parts.discHeight - 1);
        ASSERT_GT(rod.height(), 10);
        int other = 0;
        for (int y = rod.top(); y <= rod.bottom(); ++y) {
            for (int x = rod.left(); x <= rod.right(); ++x) {
                other += screen.pixel(x, y) == rodColour ? 0 : 1;
            }
        }
        EXPECT_EQ(other, 0) << "pixels of the rod in another colour";
    }
}

TEST_F(OnX, ACountPastedWithItsLineEndStartsARun) {
    type(text2(), QStringLiteral("0"));
    click(text1());
    ASSERT_TRUE(QTest::qWaitFor([&] { return text1()->hasFocus(); }, eventsArrive));
    QApplication::clipboard()->setText(QStringLiteral("12\r\n"));
    pressKey("ctrl+a");
    pressKey("ctrl+v");
    ASSERT_TRUE(QTest::qWaitFor([&] { return text1()->text().startsWith("12"); }, eventsArrive));
    BoxAnswerer answer(QMessageBox::Ok);
    click(start());
    (void)QTest::qWaitFor(
        [&] {
            return answer.seen.boxes > 0 || form->run().model().phase() == BoardModel::Phase::Ended;
        },
        eventsArrive);
    EXPECT_EQ(answer.seen.boxes, 0) << answer.seen.text.toStdString();
    EXPECT_EQ(form->run().state().discs, 12);
    EXPECT_EQ(form->run().model().phase(), BoardModel::Phase::Ended);
}

}  // namespace
}  // namespace hanoi4::testing
