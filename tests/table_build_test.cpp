// The window while the table of the fewest moves for a game is built on the run's worker: every
// key and button is answered at once, Hint and Solve from here say that they wait and act once the
// table is ready, a build the board no longer needs stops at once for the one it needs, a build
// that fails is told and the game goes on, and the program ends at once even while the build is
// held.
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <new>
#include <ostream>
#include <stop_token>
#include <vector>

#include "positions/position.h"
#include "tables/position_solver.h"
#include "tables/table_cache.h"
#include "tests/support/window_fixture.h"
#include "window/followers/progress_line.h"
#include "window/games/game_files.h"
#include "window/words/progress_words.h"

namespace hanoi4::testing {
namespace {

using Clock = std::chrono::steady_clock;
// Includes a whole build of the largest table once released: a second or so in a release build,
// but many times that under the sanitizers on a busy machine. Only a fault waits all of it.
constexpr int eventsArrive = 180000;
// Tables of up to eight discs are built where they are needed, larger ones by the worker: the
// largest, which takes a second or more, shows whether a stop request ends its build at once.
constexpr int heldDiscs = 12;

// Holds each build of the table of `discs` discs until released or asked to stop.
class HeldBuild {
public:
    // The count whose builds are held; set before the first game.
    int discs = heldDiscs;

    void operator()(int built, std::stop_token stop) {
        if (built != discs) {
            return;
        }
        std::unique_lock lock(mutex_);
        entered_ = true;
        changed_.notify_all();
        changed_.wait(lock, stop, [this] { return released_; });
        stopped_ = stop.stop_requested() && !released_;
        changed_.notify_all();
    }
    void release() {
        const std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    // Waits until the worker stands at the gate.
    bool entered() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(20), [this] { return entered_; });
    }
    bool stopped() {
        const std::lock_guard lock(mutex_);
        return stopped_;
    }
    // Waits until the worker has left the gate on its stop token.
    bool stoppedSoon() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(60), [this] { return stopped_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable_any changed_;
    bool entered_ = false;
    bool released_ = false;
    bool stopped_ = false;
};

class TableBuild : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        form->run().setTableGate(
            [this](int discs, std::stop_token stop) { held.operator()(discs, std::move(stop)); });
        form->run().setBell([] {});
    }
    void TearDown() override {
        // Whatever a test left held: the window goes first, which stops the worker.
        WindowTest::TearDown();
        held.release();
    }

    // A game of the held count, whose table the worker holds at the gate.
    void playHeld() {
        type(text1(), QString::number(held.discs));
        board()->setFocus();
        QTest::keyClick(board(), Qt::Key_N, Qt::ControlModifier);
        ASSERT_TRUE(form->run().playing());
        ASSERT_TRUE(held.entered());
    }
    void move(int from, int to) {
        QTest::keyClick(board(), static_cast<Qt::Key>(Qt::Key_0 + from));
        QTest::keyClick(board(), static_cast<Qt::Key>(Qt::Key_0 + to));
    }
    QString progress() const { return child<QLabel>("Progress")->text(); }
    std::int64_t steps() const { return form->run().model().position().steps; }

    // Ends the program by `end` while the build is held, and sees it end before the release.
    void endsAtOnce(const std::function<void()>& end) {
        playHeld();
        const auto asked = Clock::now();
        end();
        EXPECT_TRUE(form->run().ended());
        EXPECT_EQ(quits, 1) << "the event loop is told to finish";
        // The window goes as main's return takes it, with the build still held.
        form.reset();
        EXPECT_LT(Clock::now() - asked, std::chrono::milliseconds(500));
        EXPECT_TRUE(held.stopped()) << "the worker left on its stop token, not on the release";
    }

    HeldBuild held;
};

TEST_F(TableBuild, TheCloseBoxEndsTheProgramAtOnceDuringABuild) {
    endsAtOnce([this] { form->close(); });
}

TEST_F(TableBuild, ExitEndsTheProgramAtOnceDuringABuild) {
    endsAtOnce([this] { QTest::mouseClick(exit(), Qt::LeftButton); });
}

TEST_F(TableBuild, KeysAndPauseAreAnsweredDuringABuild) {
    playHeld();
    move(1, 2);
    EXPECT_EQ(steps(), 1);
    QTest::keyClick(board(), Qt::Key_Left);
    EXPECT_EQ(steps(), 0);
    QTest::keyClick(board(), Qt::Key_Right);
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(progress(), "Move 1") << "the fewest from here wait for the table";
    QTest::mouseClick(pause(), Qt::LeftButton);
    EXPECT_TRUE(form->run().state().pausing);
    held.release();
    // Once the table is there, the game shows the fewest from here.
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return progress().startsWith("Move 1; fewest"); }, eventsArrive))
        << progress().toStdString();
}

TEST_F(TableBuild, AHintDuringABuildSaysItWorksAndComesOnceTheTableIsReady) {
    playHeld();
    move(1, 3);
    QTest::keyClick(board(), Qt::Key_H);
    EXPECT_EQ(progress(), QStringLiteral("Working out the fewest moves\u2026 (0\u00a0%)"));
    EXPECT_FALSE(form->run().model().play().hint.has_value());
    EXPECT_EQ(steps(), 1) << "nothing is moved";
    held.release();
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->run().model().play().hint.has_value(); },
                                eventsArrive));
    engine::ExactTables tables;
    const auto position = std::get<engine::Position>(engine::positionOf(form->run().state()));
    const auto expected = engine::hint(tables, position);
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(form->run().model().play().hint, expected);
    EXPECT_EQ(progress(), QStringLiteral("Hint: disc %1 from peg %2 to peg %3")
                              .arg(expected->disc)
                              .arg(expected->from)
                              .arg(expected->to));
}

TEST_F(TableBuild, SolveFromHereDuringABuildStartsOnceTheTableIsReady) {
    playHeld();
    type(text2(), "0");
    board()->setFocus();
    move(1, 2);
    QTest::keyClick(board(), Qt::Key_S);
    EXPECT_TRUE(form->run().playing()) << "the solution waits for the table";
    EXPECT_TRUE(progress().startsWith(QStringLiteral("Working out the fewest moves")))
        << progress().toStdString();
    held.release();
    // The solution runs to the end, where the game goes on with the solution's moves counted.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return form->run().playing() && form->run().model().position().closed; },
        eventsArrive));
    engine::ExactTables tables;
    std::vector<int> pegs(heldDiscs, 1);
    pegs[0] = 2;
    const auto from = engine::Position::fromPegs(pegs);
    EXPECT_EQ(form->run().model().position().steps,
              1 + engine::fewestMovesFrom(tables, from).value());
}

TEST_F(TableBuild, AMoveDuringTheWaitDropsTheHintAskedFor) {
    playHeld();
    QTest::keyClick(board(), Qt::Key_H);
    move(1, 2);
    EXPECT_EQ(progress(), "Move 1");
    held.release();
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return progress().startsWith("Move 1; fewest"); }, eventsArrive));
    EXPECT_FALSE(form->run().model().play().hint.has_value());
}

// A refusal may name a peg outside 1..4, as the rules let it through; the line tells it and
// reads nothing outside the board.
TEST_F(TableBuild, ARefusalOfAPegOutsideTheBoardIsToldWithoutReadingPastIt) {
    type(text1(), "3");
    board()->setFocus();
    QTest::keyClick(board(), Qt::Key_N, Qt::ControlModifier);
    for (const auto& [from, to] :
         {std::pair<std::int16_t, std::int16_t>{0, 2}, {1, 5}, {-32768, 1}, {1, 32767}}) {
        EXPECT_EQ(form->run().moveByHand(from, to), rules::MoveRefusal::EmptyPeg);
        EXPECT_EQ(window::gameLine(form->run().model()).text,
                  QStringLiteral("There is no disc on peg %1.").arg(from));
    }
    EXPECT_EQ(steps(), 0);
}

// Each way the board stops needing the table being built asks its build to stop at once.
enum class Leave { AnotherCount, RunStarted, HeldRunOpened, BoardCleared, SettingUpBegun };
struct Leaving {
    const char* name;
    Leave how;
    friend void PrintTo(const Leaving& leaving, std::ostream* out) { *out << leaving.name; }
};

class BuildNoLongerNeeded : public TableBuild, public ::testing::WithParamInterface<Leaving> {};

TEST_P(BuildNoLongerNeeded, StopsAtOnce) {
    held.discs = 16;
    playHeld();
    const QTemporaryDir folder;
    switch (GetParam().how) {
        case Leave::AnotherCount:
            play("10");
            break;
        case Leave::RunStarted:
            startHeld("16");
            break;
        case Leave::HeldRunOpened: {
            const QString path = folder.filePath("held.hanoi4");
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("hanoi4 game 1\nrun 3 split\nshown 2\n");
            file.close();
            ASSERT_TRUE(form->files().open(path));
            break;
        }
        case Leave::BoardCleared:
            form->run().clear();
            break;
        case Leave::SettingUpBegun:
            board()->setFocus();
            QTest::keyClick(board(), Qt::Key_U, Qt::ControlModifier);
            ASSERT_TRUE(form->run().settingUp());
            break;
    }
    EXPECT_TRUE(held.stoppedSoon()) << "the worker left on its stop token, not on the release";
    EXPECT_FALSE(form->run().ended());
}

INSTANTIATE_TEST_SUITE_P(TableBuild, BuildNoLongerNeeded,
                         ::testing::Values(Leaving{"AGameOfAnotherCount", Leave::AnotherCount},
                                           Leaving{"ARunStarted", Leave::RunStarted},
                                           Leaving{"AHeldRunOpened", Leave::HeldRunOpened},
                                           Leaving{"TheBoardCleared", Leave::BoardCleared},
                                           Leaving{"SettingUpBegun", Leave::SettingUpBegun}),
                         ByName());

TEST_F(TableBuild, AHintInAGameOfFewerDiscsComesWhileTheBuildOfMoreStops) {
    held.discs = 16;
    playHeld();
    play("10");
    QTest::keyClick(board(), Qt::Key_H);
    // The 16-disc build is never released: only the 10-disc table, built meanwhile, answers.
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->run().model().play().hint.has_value(); },
                                eventsArrive))
        << progress().toStdString();
    EXPECT_TRUE(held.stopped());
    engine::ExactTables tables;
    EXPECT_EQ(form->run().model().play().hint, engine::hint(tables, engine::Position::tower(10)));
    // Back to 16 discs, a new build starts, held at the gate again, and the game waits for it.
    play("16");
    QTest::keyClick(board(), Qt::Key_H);
    EXPECT_TRUE(progress().startsWith(QStringLiteral("Working out the fewest moves")))
        << progress().toStdString();
}

TEST_F(TableBuild, AnAllocationThatFailsOnTheWorkerIsToldAndTheGameGoesOn) {
    // The build's memory cannot be had: the worker's allocation throws.
    form->run().setTableGate([](int discs, std::stop_token) {
        if (discs == heldDiscs) {
            throw std::bad_alloc();
        }
    });
    const QString noMemory =
        QStringLiteral("The fewest moves cannot be worked out: there is not enough memory.");
    play(QString::number(heldDiscs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return progress() == noMemory; }, eventsArrive))
        << progress().toStdString();
    move(1, 2);
    EXPECT_EQ(progress(), "Move 1") << "the game goes on";
    for (const Qt::Key asked : {Qt::Key_H, Qt::Key_S}) {
        QTest::keyClick(board(), asked);
        EXPECT_TRUE(QTest::qWaitFor([&] { return progress() == noMemory; }, eventsArrive))
            << progress().toStdString();
        EXPECT_TRUE(form->run().playing());
        EXPECT_FALSE(form->run().model().play().hint.has_value());
    }
    move(2, 3);
    EXPECT_EQ(steps(), 2);
    EXPECT_FALSE(form->run().ended());
}

// A table that cannot be kept, or whose file cannot be read, is used all the same, and standard
// error says why the next start builds it again.
TEST_F(TableBuild, AFolderThatFailsTheTablesIsToldOnStandardErrorAndTheTableServes) {
    const QTemporaryDir folder;
    const std::filesystem::path base(QFile::encodeName(folder.path()).toStdString());
    struct Case {
        const char* name;
        std::filesystem::path cache;
        QString said;
    };
    // A file where the folder would be, and a damaged file in a good folder.
    std::ofstream(base / "taken") << "not a folder";
    std::filesystem::create_directories(base / "good");
    std::ofstream(engine::tableFile(base / "good", 9)) << "not a table";
    for (const Case& one :
         {Case{"unwritable", base / "taken" / "hanoi4",
               "the fewest moves of 9 discs could not be kept in"},
          Case{"unreadable", base / "good", "the fewest moves of 9 discs kept in"}}) {
        SCOPED_TRACE(one.name);
        form.reset();
        form = std::make_unique<window::Form1>([this] { ++quits; });
        form->run().setBell([] {});
        form->run().setTableCache(engine::TableCache{one.cache, 9});
        toolkitWarnings().clear();
        play("9");
        ASSERT_TRUE(QTest::qWaitFor([] { return !toolkitWarnings().isEmpty(); }, eventsArrive));
        EXPECT_EQ(toolkitWarnings().size(), 1);
        EXPECT_TRUE(toolkitWarnings().front().contains(one.said))
            << toolkitWarnings().front().toStdString();
        toolkitWarnings().clear();
        // Away from the start, only the table knows the fewest from here.
        move(1, 2);
        EXPECT_TRUE(progress().startsWith("Move 1; fewest from here:")) << progress().toStdString();
    }
}

}  // namespace
}  // namespace hanoi4::testing
