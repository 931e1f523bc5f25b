// A game played by hand through the window: the pegs picked by their number keys on the board,
// moves refused with their reason, undo and redo, and the end of the game.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <ostream>
#include <string>
#include <vector>

#include "positions/position.h"
#include "rules/game_file.h"
#include "rules/hand_move.h"
#include "tables/position_solver.h"
#include "tests/support/window_fixture.h"
#include "window/board/disc_view.h"
#include "window/games/game_files.h"

namespace hanoi4::testing {
namespace {

class Game : public WindowTest {
protected:
    // Chooses the board menu's entry, as a click on it does.
    void choose(const QString& text) {
        for (QAction* action : board()->actions()) {
            if (action->text() == text) {
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no entry " << text.toStdString();
    }

    QString progress() const { return child<QLabel>("Progress")->text(); }
    QString heard() const { return child<QLabel>("Progress")->accessibleName(); }
    int beeps = 0;

    void SetUp() override {
        WindowTest::SetUp();
        form->run().setBell([this] { ++beeps; });
    }
};

TEST_F(Game, MovesByTheNumberKeysAreDisplaysRefusalsAreToldAndChangeNothing) {
    play("3");
    EXPECT_EQ(surfaceText(), "Step:  0 \n 1   0   0   0  \n 2   0   0   0  \n 3   0   0   0  \n\n");
    EXPECT_EQ(progress(), "Move 0; fewest from here: 5 (5 in all)");
    EXPECT_EQ(beeps, 1);

    move(1, 2);
    EXPECT_EQ(surfaceText(), "Step:  1 \n 0   0   0   0  \n 2   0   0   0  \n 3   1   0   0  \n\n");
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(heard(), "Move 1: disc 1 from peg 1 to peg 2");

    const struct {
        int from;
        int to;
        const char* why;
    } refused[] = {
        {1, 2, "Disc 2 from peg 1 cannot go on the smaller disc 1 on peg 2."},
    };
    for (const auto& r : refused) {
        const std::string before = surfaceText();
        move(r.from, r.to);
        EXPECT_EQ(progress(), r.why);
        EXPECT_EQ(heard(), r.why);
        EXPECT_EQ(surfaceText(), before);
        EXPECT_EQ(beeps, 2) << "a refused move is not a display";
    }
    // A pick of the peg picked drops it, as Escape does; nothing is moved.
    QTest::keyClick(board(), Qt::Key_1);
    QTest::keyClick(board(), Qt::Key_1);
    QTest::keyClick(board(), Qt::Key_1);
    QTest::keyClick(board(), Qt::Key_Escape);
    QTest::keyClick(board(), Qt::Key_2);
    EXPECT_EQ(form->run().model().play().picked, 2);
    EXPECT_EQ(form->run().model().position().steps, 1);
}

TEST_F(Game, UndoAndRedoGoBackToTheStartAndForwardOverTheMovesTakenBack) {
    play("3");
    move(1, 2);
    move(1, 3);
    move(2, 3);
    const std::string third = surfaceText();
    // Ctrl+Z and Left undo; Ctrl+Shift+Z, Ctrl+Y and Right redo.
    for (const QKeySequence& back :
         {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::Key_Left),
          QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Z)}) {
        QTest::keySequence(board(), back);
    }
    EXPECT_EQ(form->run().model().position().steps, 0) << "undo stops at display 0";
    EXPECT_EQ(surfaceText(), "Step:  0 \n 1   0   0   0  \n 2   0   0   0  \n 3   0   0   0  \n\n");
    for (const QKeySequence& forward :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y),
          QKeySequence(Qt::Key_Right), QKeySequence(Qt::Key_Right)}) {
        QTest::keySequence(board(), forward);
    }
    EXPECT_EQ(surfaceText(), third) << "redo stops at the last move made";
    // A new move after an undo drops the moves taken back.
    QTest::keySequence(board(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    move(3, 4);
    QTest::keySequence(board(), QKeySequence(Qt::Key_Right));
    EXPECT_EQ(form->run().model().position().steps, 3) << "nothing left to redo";
    EXPECT_EQ(form->run().model().position().pegs[3][1], 2);
}

TEST_F(Game, EndsWithTheClosingLineAndHowManyMovesItTook) {
    play("2");
    move(1, 2);
    move(2, 3);  // one move more than the fewest
    move(1, 4);
    move(3, 4);
    EXPECT_TRUE(surfaceText().ends_with(" 0   0   0   1  \n 0   0   0   2  \n\nThat is all.\n"));
    EXPECT_EQ(progress(), "Done in 4 moves; the fewest is 3");
    // The game is over: keys move nothing more, but the moves can still be taken back.
    move(4, 1);
    EXPECT_EQ(form->run().model().position().steps, 4);
    QTest::keySequence(board(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(form->run().model().position().steps, 3);
    EXPECT_FALSE(form->run().model().position().closed);
}

TEST_F(Game, KeysOfARunDoNothingInAGameAndDigitsDoNothingInARun) {
    play("3");
    move(1, 4);
    const std::string before = surfaceText();
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Space), QKeySequence(Qt::CTRL | Qt::Key_PageDown),
          QKeySequence(Qt::CTRL | Qt::Key_PageUp), QKeySequence(Qt::CTRL | Qt::Key_Home),
          QKeySequence(Qt::CTRL | Qt::Key_End)}) {
        QTest::keySequence(board(), key);
        EXPECT_EQ(surfaceText(), before) << key.toString().toStdString();
        EXPECT_TRUE(form->run().playing());
    }

    // A game with moves is given up only when the user says so.
    {
        BoxAnswerer no(QMessageBox::No);
        QTest::mouseClick(start(), Qt::LeftButton);
        EXPECT_EQ(no.seen.boxes, 1);
        EXPECT_TRUE(form->run().playing());
    }
    type(text2(), "0");
    atNextPump([this] {
        board()->setFocus();
        move(1, 2);
    });
    BoxAnswerer yes(QMessageBox::Yes);
    QTest::mouseClick(start(), Qt::LeftButton);
    EXPECT_EQ(yes.seen.boxes, 1);
    EXPECT_EQ(form->run().phase(), window::BoardModel::Phase::Ended);
    EXPECT_EQ(form->run().model().position().steps, 5) << "the run's own moves, none by hand";
}

TEST_F(Game, PlayByHandAsksBeforeGivingUpAGameWithMovesAsStartDoes) {
    play("3");
    move(1, 2);
    {
        BoxAnswerer no(QMessageBox::No);
        board()->setFocus();
        QTest::keyClick(board(), Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(no.seen.boxes, 1);
        EXPECT_EQ(no.seen.text, "Give up the game you are playing?");
        EXPECT_TRUE(form->run().playing());
        EXPECT_EQ(form->run().model().position().steps, 1) << "the game kept its move";
    }
    type(text1(), "4");
    {
        BoxAnswerer yes(QMessageBox::Yes);
        board()->setFocus();
        QTest::keyClick(board(), Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(yes.seen.boxes, 1);
        EXPECT_TRUE(form->run().playing());
        EXPECT_EQ(form->run().model().position().discs, 4);
        EXPECT_EQ(form->run().model().position().steps, 0);
    }
    // A game with no moves made is given up without a question.
    type(text2(), "0");
    BoxAnswerer none(QMessageBox::No);
    board()->setFocus();
    QTest::keyClick(board(), Qt::Key_N, Qt::ControlModifier);
    QTest::mouseClick(start(), Qt::LeftButton);
    EXPECT_EQ(none.seen.boxes, 0);
    EXPECT_EQ(form->run().phase(), window::BoardModel::Phase::Ended);
}

TEST_F(Game, PlayByHandRefusesTheCountsStartRefusesWithTheSameWordsButNeedsNoDelay) {
    for (const char* count : {"0", "101", "-3", "", "three", "70000"}) {
        type(text1(), QString::fromLatin1(count));
        BoxAnswerer ok(QMessageBox::Ok);
        QTest::mouseClick(start(), Qt::LeftButton);
        const QString byStart = ok.seen.text;
        EXPECT_EQ(form->focusWidget(), text1()) << count;
        board()->setFocus();
        QTest::keyClick(board(), Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(ok.seen.boxes, 2) << count;
        EXPECT_EQ(ok.seen.text, byStart) << count;
        EXPECT_EQ(form->focusWidget(), text1()) << count;
        EXPECT_EQ(form->run().phase(), window::BoardModel::Phase::Idle) << count;
    }
    // A delay Start refuses plays no part in a game.
    type(text1(), "3");
    type(text2(), "wait");
    BoxAnswerer ok(QMessageBox::Ok);
    QTest::mouseClick(start(), Qt::LeftButton);
    EXPECT_EQ(ok.seen.boxes, 1);
    EXPECT_EQ(form->focusWidget(), text2());
    board()->setFocus();
    QTest::keyClick(board(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(ok.seen.boxes, 1);
    EXPECT_TRUE(form->run().playing());
}

TEST_F(Game, AKeyAMenuEntryAndACommandTakeAMoveBackAndMakeItAgainAlike) {
    using Command = window::RunControl::Command;
    play("3");
    move(1, 2);
    move(1, 3);
    move(2, 3);
    const std::string third = surfaceText();
    QTest::keySequence(board(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(form->run().model().position().steps, 2);
    choose(QStringLiteral("Undo move"));
    EXPECT_EQ(form->run().model().position().steps, 1);
    form->run().command(Command::Undo{});
    EXPECT_EQ(surfaceText(), "Step:  0 \n 1   0   0   0  \n 2   0   0   0  \n 3   0   0   0  \n\n");
    QTest::keySequence(board(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    choose(QStringLiteral("Redo move"));
    form->run().command(Command::Redo{});
    EXPECT_EQ(surfaceText(), third);
    // Picks by a key, a click's command, and a drag's move, which lets go of the peg picked.
    QTest::keyClick(board(), Qt::Key_3);
    EXPECT_EQ(form->run().model().play().picked, 3);
    form->run().command(Command::Pick{3});
    EXPECT_FALSE(form->run().model().play().picked.has_value());
    form->run().command(Command::Pick{1});
    form->run().command(Command::Move{3, 4});
    EXPECT_EQ(form->run().model().position().steps, 4);
    EXPECT_FALSE(form->run().model().play().picked.has_value());
    EXPECT_EQ(form->run().model().position().pegs[3][1], 1);
}

// The fewest moves from the position the window shows, worked out by the engine's own table.

// The fewest moves from the position the window shows, worked out by tables of the test's own.
std::int64_t fewestFrom(const engine::TowerState& state) {
    static engine::ExactTables tables;
    const auto position = engine::positionOf(state);
    return engine::fewestMovesFrom(tables, std::get<engine::Position>(position)).value();
}

TEST_F(Game, SolveFromHereFinishesTheGameInTheFewestMovesAsARun) {
    play("6");
    type(text2(), "0");
    board()->setFocus();
    move(1, 2);
    move(1, 3);
    move(2, 3);
    move(1, 3);  // refused: disc 4 on disc 1
    ASSERT_EQ(form->run().model().position().steps, 3);
    const std::int64_t fewest = fewestFrom(form->run().state());

    // Held at its first display, to be browsed like a run.
    atNextPump([this] { QTest::keyClick(board(), Qt::Key_Space); });
    QTest::keyClick(board(), Qt::Key_S);
    ASSERT_EQ(form->run().phase(), window::BoardModel::Phase::Held);
    EXPECT_TRUE(form->run().model().solving());
    EXPECT_EQ(form->run().model().lastMove(), 3 + fewest) << "the game's moves count on";
    // Back to its start, which is the game's position, and on again; never before it.
    QTest::keySequence(board(), QKeySequence(Qt::CTRL | Qt::Key_Home));
    QTest::keyClick(board(), Qt::Key_Left);
    EXPECT_EQ(form->run().model().position().steps, 3);
    EXPECT_EQ(fewestFrom(form->run().state()), fewest);
    const engine::TowerState start = form->run().state();
    QTest::keyClick(board(), Qt::Key_Right);
    EXPECT_EQ(form->run().model().position().steps, 4);
    EXPECT_EQ(fewestFrom(form->run().state()), fewest - 1) << "each move is one of the fewest";
    // The display names the move that led to it, for the mark and for screen readers.
    const auto made = form->run().model().play().made;
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(start.tower[made->from][start.tower[made->from][0]], made->disc);
    EXPECT_EQ(heard(), QStringLiteral("Move 4 of %1: disc %2 from peg %3 to peg %4")
                           .arg(3 + fewest)
                           .arg(made->disc)
                           .arg(made->from)
                           .arg(made->to));
    QTest::keySequence(board(), QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    EXPECT_TRUE(form->run().model().position().closed);

    // Resumed from its start, it runs to the end like any run, and the game goes on after it.
    QTest::keySequence(board(), QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    const int beepsBefore = beeps;
    QTest::keyClick(board(), Qt::Key_Space);
    EXPECT_TRUE(form->run().playing());
    EXPECT_TRUE(rules::allOnLastPeg(form->run().state()));
    // Each of its displays beeps, as a run's do: the first, every move, the last again.
    EXPECT_EQ(beeps - beepsBefore, fewest + 2);
    EXPECT_TRUE(surfaceText().ends_with("\nThat is all.\n"));
}

TEST_F(Game, AHintMarksTheFirstOfTheFewestMovesWithoutMakingIt) {
    play("5");
    move(1, 2);
    const std::string before = surfaceText();
    const std::int64_t fewest = fewestFrom(form->run().state());
    QTest::keyClick(board(), Qt::Key_H);
    EXPECT_EQ(surfaceText(), before);
    const auto hint = form->run().model().play().hint;
    ASSERT_TRUE(hint.has_value());
    EXPECT_EQ(progress(), QStringLiteral("Hint: disc %1 from peg %2 to peg %3")
                              .arg(hint->disc)
                              .arg(hint->from)
                              .arg(hint->to));
    move(hint->from, hint->to);
    EXPECT_EQ(fewestFrom(form->run().state()), fewest - 1);
}

TEST_F(Game, DigitsTakeOverAHeldSolutionAsAGame) {
    play("4");
    type(text2(), "0");
    board()->setFocus();
    move(1, 2);
    atNextPump([this] { atNextPump([this] { QTest::keyClick(board(), Qt::Key_Space); }); });
    QTest::keyClick(board(), Qt::Key_S);
    ASSERT_EQ(form->run().phase(), window::BoardModel::Phase::Held);
    const std::int64_t at = form->run().model().position().steps;
    const engine::TowerState shown = form->run().state();
    // The first pick takes the position over; the second makes a move of the new game.
    std::int16_t from = 0;
    std::int16_t to = 0;
    for (std::int16_t a = 1; a <= 4 && to == 0; ++a) {
        for (std::int16_t b = 1; b <= 4 && to == 0; ++b) {
            if (!rules::checkHandMove(shown, a, b)) {
                from = a;
                to = b;
            }
        }
    }
    ASSERT_NE(to, 0);
    move(from, to);
    EXPECT_TRUE(form->run().playing());
    EXPECT_FALSE(form->run().model().solving());
    EXPECT_EQ(form->run().model().position().steps, at + 1);
    QTest::keySequence(board(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(form->run().model().position().steps, at) << "the game starts where it was taken";
}

TEST_F(Game, ASolutionCountsOnFromTheGamesMovesAndTheGameGoesOnAfterIt) {
    play("4");
    type(text2(), "0");
    board()->setFocus();
    move(1, 2);
    const engine::TowerState before = form->run().state();
    // The step of every display of the solution, and what the line says at its first.
    std::vector<std::int64_t> steps;
    QString first;
    const QMetaObject::Connection following =
        QObject::connect(&form->run().model(), &window::BoardModel::displayChanged, [&] {
            steps.push_back(form->run().model().position().steps);
            if (steps.size() == 1) {
                first = progress();
            }
        });
    QTest::keyClick(board(), Qt::Key_S);
    QObject::disconnect(following);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front(), 1) << "the solution starts at the game's count";
    EXPECT_EQ(steps.back(), 9);
    // The line counts as the board does, out of the moves of the whole game.
    EXPECT_EQ(first, QStringLiteral("Move 1 of 9 (11.1\u00a0%)"));
    EXPECT_TRUE(surfaceText().starts_with("Step:  9 \n"));

    // The game goes on: finished in 9 moves, which Undo takes back to the user's, and further.
    EXPECT_TRUE(form->run().playing());
    EXPECT_FALSE(form->run().model().solving());
    EXPECT_EQ(progress(), "Done in 9 moves; the fewest is 9");
    EXPECT_TRUE(form->run().abilities().undo);
    for (int i = 0; i < 8; ++i) {
        QTest::keySequence(board(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    }
    EXPECT_EQ(form->run().model().position().steps, 1);
    EXPECT_EQ(form->run().state().tower, before.tower) << "the user's move stays";
    QTest::keySequence(board(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(form->run().model().position().steps, 0);
    EXPECT_EQ(form->run().model().position().pegs[0][0], 4);
    // And the pegs' keys move again.
    move(1, 3);
    EXPECT_EQ(form->run().model().position().steps, 1);
    EXPECT_EQ(form->run().model().position().pegs[2][0], 1);
}

TEST_F(Game, ATakenOverSolutionKeepsTheWholeCount) {
    play("4");
    type(text2(), "0");
    board()->setFocus();
    move(1, 2);
    const engine::TowerState before = form->run().state();
    // Held once three of the solution's moves are shown.
    const QMetaObject::Connection holding =
        QObject::connect(&form->run().model(), &window::BoardModel::displayChanged, [this] {
            if (form->run().running() && form->run().model().position().steps == 4) {
                QTimer::singleShot(0, board(), [this] { QTest::keyClick(board(), Qt::Key_Space); });
            }
        });
    QTest::keyClick(board(), Qt::Key_S);
    QObject::disconnect(holding);
    ASSERT_EQ(form->run().phase(), window::BoardModel::Phase::Held);
    ASSERT_EQ(form->run().model().position().steps, 4);
    const engine::TowerState shown = form->run().state();

    // A pick takes the position over as the game, with the user's move and the solution's three.
    std::int16_t from = 1;
    while (shown.tower[from][0] == 0) {
        ++from;
    }
    QTest::keyClick(board(), static_cast<Qt::Key>(Qt::Key_0 + from));
    ASSERT_TRUE(form->run().playing());
    EXPECT_EQ(form->run().model().position().steps, 4);
    EXPECT_TRUE(progress().startsWith(QStringLiteral("From peg %1").arg(from)));
    QTest::keyClick(board(), Qt::Key_Escape);
    EXPECT_TRUE(progress().startsWith("Move 4; fewest from here: ")) << progress().toStdString();
    for (int i = 0; i < 3; ++i) {
        QTest::keySequence(board(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    }
    EXPECT_EQ(form->run().state().tower, before.tower);
    EXPECT_EQ(form->run().model().position().steps, 1);
    QTest::keySequence(board(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(form->run().model().position().steps, 0);
}

TEST_F(Game, AnEmptyPegIsRefusedAsItIsPicked) {
    play("3");
    QTest::keyClick(board(), Qt::Key_3);
    EXPECT_EQ(progress(), "There is no disc on peg 3.");
    EXPECT_EQ(heard(), "There is no disc on peg 3.");
    EXPECT_FALSE(form->run().model().play().picked.has_value());
    // The next key picks afresh, and a disc goes where the user then says.
    QTest::keyClick(board(), Qt::Key_1);
    EXPECT_EQ(progress(), "From peg 1 to which peg?");
    QTest::keyClick(board(), Qt::Key_3);
    EXPECT_EQ(form->run().model().position().pegs[2][0], 1);
    EXPECT_EQ(beeps, 2) << "only the move is a display";
}

TEST_F(Game, AboveTheExactRangeAHintAndTheCountFromHereAreNotCalledTheFewest) {
    const int discs = engine::exactRange + 1;
    play(QString::number(discs));
    EXPECT_EQ(
        progress(),
        QStringLiteral("Move 0; fewest from here: %1 (%1 in all)").arg(engine::fewestMoves(discs)))
        << "a whole tower's fewest moves are known at any count";
    move(1, 2);
    QTest::keyClick(board(), Qt::Key_H);
    // The hint waits for the table of the method's smaller discs, built in the background.
    QTRY_VERIFY_WITH_TIMEOUT(form->run().model().play().hint.has_value(), 120'000);
    const engine::Move hint = *form->run().model().play().hint;
    const QString said = QStringLiteral(
                             "Hint: disc %1 from peg %2 to peg %3, on the way to peg 4 (not "
                             "always by the fewest moves)")
                             .arg(hint.disc)
                             .arg(hint.from)
                             .arg(hint.to);
    EXPECT_EQ(progress(), said);
    EXPECT_EQ(heard(), said);
    EXPECT_FALSE(rules::checkHandMove(form->run().state(), hint.from, hint.to).has_value());
    // After a move, the count from here is the method's, told as a bound.
    move(hint.from, hint.to);
    engine::ExactTables tables;
    const auto position = std::get<engine::Position>(engine::positionOf(form->run().state()));
    const std::int64_t bound = engine::solve(tables, position).length();
    EXPECT_EQ(progress(), QStringLiteral("Move 2; at most %1 from here (%2 in all)")
                              .arg(QLocale().toString(static_cast<qlonglong>(bound)),
                                   QLocale().toString(static_cast<qlonglong>(bound + 2))));
}

TEST_F(Game, TheMousePicksPegsInEitherViewAndDragsDiscsInThePicture) {
    play("3");
    // In the numbers, a click on any number of a column picks its peg; a drag only selects.
    const auto clickNumber = [this](int row, int peg) {
        const QString line = board()->text().section(QLatin1Char('\n'), row, row);
        int start = 0;
        for (int line_at = 0; line_at < row; ++line_at) {
            start = static_cast<int>(board()->text().indexOf(QLatin1Char('\n'), start)) + 1;
        }
        int seen = 0;
        for (int at = 0; at < line.size(); ++at) {
            if (line[at] != QLatin1Char(' ') && (at == 0 || line[at - 1] == QLatin1Char(' ')) &&
                ++seen == peg) {
                QTest::mouseClick(board()->viewport(), Qt::LeftButton, {},
                                  board()->characterRect(start + at).center());
                return;
            }
        }
        ADD_FAILURE() << "no number " << peg << " in row " << row;
    };
    const QImage unpicked = board()->viewport()->grab().toImage();
    clickNumber(3, 1);  // the bottom row, peg 1
    EXPECT_EQ(form->run().model().play().picked, 1);
    EXPECT_NE(board()->viewport()->grab().toImage(), unpicked) << "the peg picked is marked";
    clickNumber(1, 3);  // the top row, peg 3
    EXPECT_EQ(form->run().model().position().pegs[2][1], 1) << "disc 1 on peg 3";

    // In the picture, a click on one peg and then another, or a drag between them.
    for (QAction* action : board()->actions()) {
        if (action->text() == QLatin1String("Show discs")) {
            action->trigger();
        }
    }
    auto* picture = child<window::DiscView>("Discs");
    const auto column = [picture](int peg) {
        const int width = picture->width() / 4;
        return QPoint((peg - 1) * width + width / 2, picture->height() / 2);
    };
    const window::DiscView::Layout parts = picture->layout(3);
    const QImage before = picture->grab(parts.marker(1)).toImage();
    QTest::mouseClick(picture, Qt::LeftButton, {}, column(1));
    EXPECT_EQ(form->run().model().play().picked, 1);
    // The peg picked is marked on the screen, above its rod.
    EXPECT_NE(picture->grab(parts.marker(1)).toImage(), before);
    QTest::mouseClick(picture, Qt::LeftButton, {}, column(2));
    EXPECT_EQ(form->run().model().position().pegs[1][1], 2) << "disc 2 on peg 2";
    QTest::mousePress(picture, Qt::LeftButton, {}, column(3));
    QTest::mouseRelease(picture, Qt::LeftButton, {}, column(2));
    EXPECT_EQ(form->run().model().position().pegs[1][2], 1) << "disc 1 dragged onto disc 2";
    EXPECT_EQ(form->run().model().position().steps, 3);
}

// The end of a game measures its moves against the fewest from where the game started, however it
// started; where those are not known exactly, the line tells the moves alone.
class GameEnds;
struct GameEnd {
    std::string name;
    // Shows the game's start.
    void (GameEnds::*start)();
    // Moves of the smallest disc away and back before the fewest from the start.
    int detours;
    const char* said;
};

void PrintTo(const GameEnd& param, std::ostream* out) {
    *out << param.name;
}

class GameEnds : public Game, public ::testing::WithParamInterface<GameEnd> {
public:
    // 1:4,1 2:3 3:2 4:, six moves from the end.
    static constexpr const char* sixFromTheEnd = "1:4,1 2:3 3:2 4:";

    void setUpByKeys() {
        type(text1(), "4");
        board()->setFocus();
        QTest::keyClick(board(), Qt::Key_U, Qt::ControlModifier);
        QTest::keyClick(board(), Qt::Key_Down);
        QTest::keyClick(board(), Qt::Key_3);
        QTest::keyClick(board(), Qt::Key_Down);
        QTest::keyClick(board(), Qt::Key_2);
        QTest::keyClick(board(), Qt::Key_Return);
    }
    void paste(const QString& position) {
        QApplication::clipboard()->setText(position);
        board()->setFocus();
        QTest::keyClick(board(), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(board(), Qt::Key_Return);
    }
    void pasteAllOnPeg4() { paste("1: 2: 3: 4:4,3,2,1"); }
    void pasteAboveTheExactRange() {
        QString position = QStringLiteral("1:1 2: 3: 4:");
        for (int disc = 18; disc >= 2; --disc) {
            position += QString::number(disc) + (disc > 2 ? "," : "");
        }
        paste(position);
    }
    void openFromAFile() {
        const QString path = folder_.filePath("set-up.hanoi4");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const auto start = std::get<engine::Position>(engine::parsePosition(sixFromTheEnd));
        file.write(rules::writeGameFile(rules::GameRecord{start, {}, 0}).c_str());
        file.close();
        ASSERT_TRUE(form->files().open(path));
    }
    void playTheTower() { play("3"); }

private:
    QTemporaryDir folder_;
};

TEST_P(GameEnds, TheLineGivesTheFewestFromTheGamesStart) {
    (this->*GetParam().start)();
    ASSERT_TRUE(form->run().playing());
    board()->setFocus();
    for (int detour = 0; detour < GetParam().detours; ++detour) {
        const auto here = std::get<engine::Position>(engine::positionOf(form->run().state()));
        const int from = here.pegOf(1);
        const int to = from % 4 + 1;
        move(from, to);
        move(to, from);
    }
    static engine::ExactTables tables;
    engine::Solution solution =
        engine::solve(tables, std::get<engine::Position>(engine::positionOf(form->run().state())));
    while (const auto next = solution.next()) {
        move(next->from, next->to);
    }
    ASSERT_TRUE(form->run().model().position().closed);
    EXPECT_EQ(progress(), QString::fromUtf8(GetParam().said));
}

INSTANTIATE_TEST_SUITE_P(
    Starts, GameEnds,
    ::testing::Values(
        GameEnd{"set_up_by_keys", &GameEnds::setUpByKeys, 0, "Done in 6 moves; the fewest is 6"},
        GameEnd{"set_up_and_played_in_more", &GameEnds::setUpByKeys, 1,
                "Done in 8 moves; the fewest is 6"},
        GameEnd{"pasted_all_on_peg_4", &GameEnds::pasteAllOnPeg4, 0,
                "Done in 0 moves; the fewest is 0"},
        GameEnd{"opened_from_a_file", &GameEnds::openFromAFile, 1,
                "Done in 8 moves; the fewest is 6"},
        GameEnd{"the_tower_by_play_by_hand", &GameEnds::playTheTower, 1,
                "Done in 7 moves; the fewest is 5"},
        GameEnd{"above_the_exact_range", &GameEnds::pasteAboveTheExactRange, 0, "Done in 1 move"}),
    ByName());

}  // namespace
}  // namespace hanoi4::testing
