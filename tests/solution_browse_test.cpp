// A game handed over to the program and held: the keys that browse a run, Go to move and Resume
// show exactly the displays of the solution followed from the game's position, for a short
// solution and one of 100 discs, whichever way the user goes and however far.
#include <QInputDialog>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "display/step_display.h"
#include "platform/text_surface.h"
#include "positions/position.h"
#include "tables/position_solver.h"
#include "tests/support/window_fixture.h"

namespace hanoi4::testing {
namespace {

// The tables the tests follow solutions with, apart from the window's own.
engine::ExactTables tables;

// What the solution from `start`, followed move by move on its own, shows at move `move` of the
// game whose `before` moves reached `start`: the board printed as a run prints it, with the
// game's count, and the move that led there.
struct Shown {
    std::string text;
    std::optional<engine::Move> made;
};

Shown followed(const engine::Position& start, std::int64_t before, std::int64_t move,
               bool closed = false) {
    engine::Solution solution = engine::solve(tables, start);
    std::optional<engine::Move> made;
    while (solution.made() < move - before) {
        made = solution.next();
    }
    engine::TowerState state = engine::towerStateOf(solution.position());
    state.steps = move;
    platform::TextSurface printed;
    display::printBoard(printed, state);
    if (closed) {
        display::printClosingLine(printed);
    }
    return {printed.text(), made};
}

class SolutionBrowse : public WindowTest {
protected:
    // A game of `discs` discs with `moves` made by the pegs' number keys, handed over by S and held
    // at its first display; the position it starts from.
    engine::Position solveHeld(const QString& discs,
                               const std::vector<std::pair<int, int>>& moves) {
        type(text1(), discs);
        type(text2(), "0");
        board()->setFocus();
        QTest::keyClick(board(), Qt::Key_N, Qt::ControlModifier);
        EXPECT_TRUE(form->run().playing());
        for (const auto& [from, to] : moves) {
            QTest::keyClick(board(), static_cast<Qt::Key>(Qt::Key_0 + from));
            QTest::keyClick(board(), static_cast<Qt::Key>(Qt::Key_0 + to));
        }
        const engine::Position start =
            std::get<engine::Position>(engine::positionOf(form->run().state()));
        // Above the few discs whose table comes at once, the solution starts once the table is
        // worked out, away from the key: it is held at the first step whenever it starts.
        const QMetaObject::Connection holding = QObject::connect(
            &form->run().model(), &window::BoardModel::phaseChanged, board(),
            [this](window::BoardModel::Phase phase) {
                if (phase == window::BoardModel::Phase::Running) {
                    atNextPump([this] { QTest::keyClick(board(), Qt::Key_Space); });
                }
            });
        QTest::keyClick(board(), Qt::Key_S);
        EXPECT_TRUE(QTest::qWaitFor(
            [this] { return form->run().phase() == window::BoardModel::Phase::Held; }, 60000));
        QObject::disconnect(holding);
        EXPECT_TRUE(form->run().model().solving());
        before_ = static_cast<std::int64_t>(moves.size());
        lastGiven_ = moves.back();
        return start;
    }

    std::int64_t shownMove() const { return form->run().model().position().steps; }
    bool shownClosed() const { return form->run().model().position().closed; }

    // The board and the move it names are the solution's at the display shown.
    void expectFollowed(const engine::Position& start) {
        SCOPED_TRACE("move " + std::to_string(shownMove()) + (shownClosed() ? ", closed" : ""));
        const Shown expected = followed(start, before_, shownMove(), shownClosed());
        EXPECT_EQ(surfaceText(), expected.text);
        const auto made = form->run().model().play().made;
        if (shownMove() > before_ || shownClosed()) {
            EXPECT_EQ(made, expected.made);
        } else {
            // The start names the game's move that reached it.
            ASSERT_TRUE(made.has_value());
            const std::pair<int, int> pegs(made->from, made->to);
            EXPECT_EQ(pegs, lastGiven_);
        }
    }

    void press(QKeySequence keys) { QTest::keySequence(board(), keys); }

    // Go to move, typed into its question.
    void goTo(std::int64_t move) {
        const WhenOpen<QInputDialog> typer(
            [move](QInputDialog& box) {
                box.setTextValue(QString::number(move));
                box.accept();
            },
            Times::First);
        press(QKeySequence(Qt::CTRL | Qt::Key_G));
        ASSERT_EQ(shownMove(), move);
    }

    // Resumes with Space and holds again after `steps` more displays; every display the run
    // shows on the way is the solution's.
    void resumeFor(const engine::Position& start, int steps) {
        const std::int64_t from = shownMove();
        std::vector<std::string> shown;
        const QMetaObject::Connection following =
            QObject::connect(&form->run().model(), &window::BoardModel::displayChanged, [&] {
                shown.push_back(surfaceText());
                if (static_cast<int>(shown.size()) == steps + 1) {
                    QTimer::singleShot(0, board(),
                                       [this] { QTest::keyClick(board(), Qt::Key_Space); });
                }
            });
        press(QKeySequence(Qt::Key_Space));
        QObject::disconnect(following);
        ASSERT_EQ(form->run().phase(), window::BoardModel::Phase::Held);
        ASSERT_GE(shown.size(), static_cast<std::size_t>(steps + 1));
        // One solution followed once gives the displays the run showed in turn.
        engine::Solution solution = engine::solve(tables, start);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const std::int64_t move = from + static_cast<std::int64_t>(i);
            while (solution.made() < move - before_) {
                (void)solution.next();
            }
            engine::TowerState state = engine::towerStateOf(solution.position());
            state.steps = move;
            platform::TextSurface printed;
            display::printBoard(printed, state);
            ASSERT_EQ(shown[i], printed.text()) << "display " << move;
        }
        EXPECT_EQ(shownMove(), from + static_cast<std::int64_t>(shown.size()) - 1);
        expectFollowed(start);
    }

    // The game's moves before the solution, from which its displays count on.
    std::int64_t before_ = 0;
    std::pair<int, int> lastGiven_;
};

TEST_F(SolutionBrowse, EveryKeyOverAShortSolutionShowsTheSolutionsDisplay) {
    const engine::Position start = solveHeld("6", {{1, 2}, {1, 3}, {2, 3}});
    const std::int64_t last = form->run().model().lastMove();
    ASSERT_GT(last, 9);
    ASSERT_EQ(shownMove(), 3) << "the solution counts on from the game's moves";
    expectFollowed(start);
    // Forward to the closing display and back to the start, one key at a time.
    while (!shownClosed()) {
        press(QKeySequence(Qt::Key_Right));
        expectFollowed(start);
    }
    while (shownMove() > 3 || shownClosed()) {
        press(QKeySequence(Qt::Key_Left));
        expectFollowed(start);
    }
    // Jumps both ways, the boundaries, and Resume from a display browsed to.
    goTo(last - 2);
    expectFollowed(start);
    goTo(5);
    expectFollowed(start);
    press(QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    EXPECT_TRUE(shownClosed());
    expectFollowed(start);
    press(QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    EXPECT_EQ(shownMove(), 3);
    expectFollowed(start);
    press(QKeySequence(Qt::CTRL | Qt::Key_End));
    expectFollowed(start);
    goTo(6);
    press(QKeySequence(Qt::Key_Right));
    press(QKeySequence(Qt::Key_Left));
    press(QKeySequence(Qt::Key_Left));
    resumeFor(start, 2);
    press(QKeySequence(Qt::Key_Left));
    expectFollowed(start);
}

TEST_F(SolutionBrowse, AHundredDiscSolutionIsBrowsedFarIntoItAndResumedThere) {
    const engine::Position start = solveHeld("100", {{1, 2}, {1, 3}, {2, 3}, {1, 4}, {3, 1}});
    const std::int64_t last = form->run().model().lastMove();
    ASSERT_GT(last, 150'000);
    goTo(last - 1000);
    expectFollowed(start);
    press(QKeySequence(Qt::Key_Left));
    expectFollowed(start);
    press(QKeySequence(Qt::Key_Right));
    press(QKeySequence(Qt::Key_Right));
    expectFollowed(start);
    goTo(12'345);
    expectFollowed(start);
    goTo(99'999);
    expectFollowed(start);
    press(QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    expectFollowed(start);
    press(QKeySequence(Qt::Key_Left));
    press(QKeySequence(Qt::Key_Left));
    expectFollowed(start);
    goTo(50'000);
    resumeFor(start, 20);
    press(QKeySequence(Qt::Key_Left));
    expectFollowed(start);
    press(QKeySequence(Qt::CTRL | Qt::Key_Home));
    expectFollowed(start);
}

}  // namespace
}  // namespace hanoi4::testing
