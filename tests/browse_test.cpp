// Holding a run, going back and forth over it, going to a move and going on from there, and the
// progress line that follows it: all through the window, as a user reaches them.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <chrono>
#include <vector>

#include "display/step_display.h"
#include "engine/solver.h"
#include "tests/support/model_stand_in.h"
#include "tests/support/recording_services.h"
#include "tests/support/window_fixture.h"
#include "window/access/focus_ring.h"
#include "window/board/disc_view.h"
#include "window/followers/progress_line.h"
#include "window/words/progress_words.h"
#include "window/words/tooltips.h"

namespace hanoi4::testing {
namespace {

using namespace std::chrono_literals;

// Every display of a whole run as the display layer prints it, the closing one last.
std::vector<std::string> displaysOfRun(std::int16_t discs, engine::Method method) {
    RecordingServices services;
    engine::TowerState state;
    display::StepDisplay display(state, services);
    engine::Solver(state, display).run(discs, method);
    return services.displays;
}

// Answers the Go to move question with `typed` as soon as it is open, and keeps its question.
class MoveTyper {
public:
    explicit MoveTyper(QString typed)
        : typing_([this, typed = std::move(typed)](QInputDialog& dialog) {
              label = dialog.labelText();
              dialog.setTextValue(typed);
              dialog.accept();
          }) {}
    QString label;

private:
    WhenOpen<QInputDialog> typing_;
};

class Browse : public WindowTest {
protected:
    // Starts a run and holds it at its first display, as Hold from the menu does.
    void startHeld(const QString& discs) {
        type(text1(), discs);
        type(text2(), "0");
        atNextPump([this] { entry("Hold")->trigger(); });
        QTest::mouseClick(start(), Qt::LeftButton);
        ASSERT_EQ(form->run().model().phase(), window::BoardModel::Phase::Held);
        // The board's keys work where it has the focus, as Tab or a click gives it.
        board()->setFocus();
    }

    void goTo(const QString& typed) {
        MoveTyper typer(typed);
        entry(QStringLiteral("Go to move\u2026"))->trigger();
    }

    QString progress() const { return child<QLabel>("Progress")->text(); }

    // Whether the screen shows what the board in view draws afresh now, once the display is
    // shown and before any other event is handled: a view that left a changed part unpainted
    // shows it stale. The focus ring along the board's edge is left out.
    ::testing::AssertionResult screenShowsTheBoard() const {
        auto* discs = child<window::DiscView>("Discs");
        QWidget* shown = discs->isVisible() ? static_cast<QWidget*>(discs) : board()->viewport();
        constexpr int ring = window::FocusRing::thickness + window::FocusRing::gap;
        const QRect inside = shown->rect().adjusted(ring, ring, -ring, -ring);
        const QPoint at = shown->mapTo(form.get(), inside.topLeft());
        const QImage screen =
            form->screen()
                ->grabWindow(form->winId(), at.x(), at.y(), inside.width(), inside.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        const QImage drawn = shown->grab(inside).toImage().convertToFormat(QImage::Format_RGB32);
        if (screen == drawn) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "the screen differs from the board's drawing";
    }
};

struct Jump {
    const char* name;
    engine::Method method;
    bool discs;
    std::int16_t count;
    std::vector<std::int64_t> moves;
};

class GoToMove : public Browse, public ::testing::WithParamInterface<Jump> {};

TEST_P(GoToMove, ShowsTheDisplayTheRunPrintsAfterThatMove) {
    const Jump& jump = GetParam();
    if (jump.method == engine::Method::FewestMoves) {
        entry("Method: fewest moves")->trigger();
    }
    if (jump.discs) {
        entry("Show discs")->trigger();
    }
    const std::vector<std::string> displays = displaysOfRun(jump.count, jump.method);
    startHeld(QString::number(jump.count));
    for (const std::int64_t move : jump.moves) {
        goTo(QString::number(move));
        EXPECT_EQ(surfaceText(), displays[static_cast<std::size_t>(move)]) << "move " << move;
        EXPECT_EQ(form->run().model().position().steps, move);
        EXPECT_TRUE(screenShowsTheBoard()) << "move " << move;
    }
    // The numbers, shown again, hold the same display the picture showed.
    entry("Show numbers")->trigger();
    EXPECT_EQ(board()->text().toStdString(), displays[static_cast<std::size_t>(jump.moves.back())]);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, GoToMove,
    ::testing::Values(
        Jump{"split_numbers", engine::Method::SplitOfThree, false, 10, {57, 0, 31, 1, 56}},
        Jump{"split_discs", engine::Method::SplitOfThree, true, 10, {24, 25, 57}},
        Jump{"fewest_numbers", engine::Method::FewestMoves, false, 10, {49, 13, 20}},
        Jump{"fewest_discs", engine::Method::FewestMoves, true, 12, {81, 1, 40}}),
    ByName());

TEST_F(Browse, HeldBrowsedAndResumedTheRunMakesOnlyLegalMovesToItsClosingLine) {
    startHeld("6");
    // Back and forth by the keys, then on from display 3.
    for (const Qt::Key key :
         {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}) {
        QTest::keyClick(board(), key);
    }
    EXPECT_EQ(form->run().model().position().steps, 3);
    EXPECT_EQ(progress(), "Held at move 3 of 17");
    std::vector<window::BoardModel::Position> shown;
    QObject::connect(&form->run().model(), &window::BoardModel::displayChanged, form.get(),
                     [&] { shown.push_back(form->run().model().position()); });
    QTest::keyClick(board(), Qt::Key_Space);

    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().steps, 3);  // the display held at, shown again first
    // Every display but the repeated last ones is one move on from the one before.
    for (std::size_t i = 1; i < shown.size() && shown[i].steps != shown[i - 1].steps; ++i) {
        const auto& before = shown[i - 1].pegs;
        const auto& after = shown[i].pegs;
        int from = -1;
        int onto = -1;
        for (int peg = 0; peg < 4; ++peg) {
            if (after[peg][0] == before[peg][0] - 1) {
                from = peg;
            } else if (after[peg][0] == before[peg][0] + 1) {
                onto = peg;
            }
        }
        ASSERT_TRUE(from >= 0 && onto >= 0) << "display " << i;
        const std::int16_t disc = before[from][before[from][0]];
        ASSERT_EQ(after[onto][after[onto][0]], disc);
        // Onto an empty peg or a larger disc.
        ASSERT_TRUE(before[onto][0] == 0 || before[onto][before[onto][0]] > disc) << i;
    }
    EXPECT_EQ(shown.size(), 14u + 2u + 1u) << "displays 3 to 17, 17 once more and closed";
    EXPECT_EQ(shown.back().steps, 17);
    EXPECT_TRUE(shown.back().closed);
    EXPECT_TRUE(surfaceText().ends_with("\nThat is all.\n"));
    EXPECT_EQ(form->run().model().phase(), window::BoardModel::Phase::Ended);
    EXPECT_EQ(progress(), "Move 17 of 17 (100.0\u00a0%)");
}

TEST_F(Browse, TheKeysGoToNeighboursThePartsOfTheRunItsStartAndItsClosingDisplay) {
    const std::vector<std::string> displays = displaysOfRun(5, engine::Method::SplitOfThree);
    startHeld("5");
    // Five discs: two set aside in 3 moves, three moved below them in 7, two brought back in 3.
    const struct {
        QKeySequence key;
        std::size_t display;  // 15 is the closing one, after 13 shown twice
    } presses[] = {
        {Qt::CTRL | Qt::Key_PageDown, 3},
        {Qt::CTRL | Qt::Key_PageDown, 10},
        {Qt::Key_Right, 11},
        {Qt::CTRL | Qt::Key_PageUp, 10},
        {Qt::CTRL | Qt::Key_End, 15},
        {Qt::Key_Right, 15},
        {Qt::CTRL | Qt::Key_PageDown, 15},
        {Qt::Key_Left, 13},
        {Qt::Key_Right, 15},
        {Qt::Key_Left, 13},
        {Qt::CTRL | Qt::Key_PageDown, 15},
        {Qt::CTRL | Qt::Key_PageUp, 10},
        {Qt::CTRL | Qt::Key_PageDown, 15},
        {Qt::Key_Left, 13},
        {Qt::Key_Left, 12},
        {Qt::CTRL | Qt::Key_Home, 0},
        {Qt::Key_Left, 0},
        {Qt::CTRL | Qt::Key_PageUp, 0},
    };
    for (const auto& press : presses) {
        QTest::keySequence(board(), press.key);
        EXPECT_EQ(surfaceText(), displays[press.display]) << press.key.toString().toStdString();
    }
}

TEST_F(Browse, AKeyAMenuEntryAndACommandStepOverTheRunAlike) {
    using Command = window::RunControl::Command;
    const std::vector<std::string> displays = displaysOfRun(5, engine::Method::SplitOfThree);
    startHeld("5");
    QTest::keySequence(board(), QKeySequence(Qt::Key_Right));
    EXPECT_EQ(surfaceText(), displays[1]);
    entry(QStringLiteral("Next move"))->trigger();
    EXPECT_EQ(surfaceText(), displays[2]);
    form->run().command(Command::Step{1});
    EXPECT_EQ(surfaceText(), displays[3]);
    form->run().command(Command::Edge{true});
    EXPECT_EQ(surfaceText(), displays[15]);
    QTest::keySequence(board(), QKeySequence(Qt::Key_Left));
    entry(QStringLiteral("Previous move"))->trigger();
    form->run().command(Command::Step{-1});
    EXPECT_EQ(surfaceText(), displays[11]);
    form->run().command(Command::Boundary{false});
    EXPECT_EQ(surfaceText(), displays[10]);
    form->run().command(Command::Jump{4, false});
    EXPECT_EQ(surfaceText(), displays[4]);
    // Resumed by the command, held by the menu's entry, as by Space.
    atNextPump([this] { entry("Hold")->trigger(); });
    form->run().command(Command::Resume{});
    EXPECT_EQ(form->run().phase(), window::BoardModel::Phase::Held);
    // The pane's reach holds a running run first.
    type(text2(), "50");
    atNextPump([this] { form->run().command(Command::Reach{2, false}); });
    form->run().command(Command::Resume{});
    EXPECT_EQ(form->run().phase(), window::BoardModel::Phase::Held);
    ASSERT_TRUE(QTest::qWaitFor([this, &displays] { return surfaceText() == displays[2]; }, 10000));
}

TEST_F(Browse, GoToMoveRefusesWhatIsNotAMoveOfTheRunAndAsksAgainWithItSelected) {
    startHeld("5");
    goTo("4");
    const std::string before = surfaceText();
    const struct {
        const char* typed;
        const char* why;
    } refused[] = {
        {"", "Please enter a move."},
        {"abc", "The move number must be a whole number."},
        {"1.5", "The move number must be a whole number."},
        {"-1", "The move number cannot be negative."},
        {"1,2", "The move number must be a whole number."},
        {"14", "There is no such move in this run."},
        {"99999999999999999999", "There is no such move in this run."},
    };
    for (const auto& c : refused) {
        BoxAnswerer answerer(QMessageBox::Ok);
        // Typed and accepted with Return at the first question; the box back after the refusal
        // is looked at and closed.
        int asked = 0;
        QString textBack;
        QString selectedBack;
        bool boxBackInFront = false;
        WhenOpen<QInputDialog> typing([&](QInputDialog& dialog) {
            auto* field = dialog.findChild<QLineEdit*>();
            ASSERT_NE(field, nullptr);
            if (++asked == 1) {
                field->selectAll();
                QTest::keyClicks(field, QString::fromUtf8(c.typed));
                QTest::keyClick(field, Qt::Key_Return);
                return;
            }
            textBack = field->text();
            selectedBack = field->selectedText();
            boxBackInFront = dialog.isVisible() && QApplication::activeModalWidget() == &dialog;
            dialog.reject();
        });
        entry(QStringLiteral("Go to move\u2026"))->trigger();
        EXPECT_EQ(answerer.seen.boxes, 1) << c.typed;
        EXPECT_EQ(answerer.seen.text,
                  QString::fromUtf8(c.why) + "\nEnter a whole number from 0 to 13.")
            << c.typed;
        EXPECT_EQ(asked, 2) << c.typed << ": the box asks again after the refusal";
        EXPECT_TRUE(boxBackInFront) << c.typed;
        EXPECT_EQ(textBack, QString::fromUtf8(c.typed)) << c.typed;
        EXPECT_EQ(selectedBack, QString::fromUtf8(c.typed)) << c.typed;
        EXPECT_EQ(surfaceText(), before) << c.typed;
    }
    // Spaces anywhere are allowed.
    MoveTyper typer(" 1 2 ");
    entry(QStringLiteral("Go to move\u2026"))->trigger();
    EXPECT_EQ(typer.label, "Go to move (0 to 13):");
    EXPECT_EQ(form->run().model().position().steps, 12);
}

TEST_F(Browse, AMoveCorrectedInTheBoxAskedAgainIsReached) {
    startHeld("5");
    BoxAnswerer answerer(QMessageBox::Ok);
    int asked = 0;
    WhenOpen<QInputDialog> typing([&](QInputDialog& dialog) {
        auto* field = dialog.findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        // Typing over the selection replaces the refused number.
        QTest::keyClicks(field, ++asked == 1 ? QStringLiteral("abc") : QStringLiteral("7"));
        QTest::keyClick(field, Qt::Key_Return);
    });
    entry(QStringLiteral("Go to move\u2026"))->trigger();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(answerer.seen.boxes, 1);
    EXPECT_EQ(form->run().model().position().steps, 7);
}

TEST_F(Browse, GoToMoveDuringARunHoldsItFirst) {
    type(text1(), "8");
    type(text2(), "0");
    MoveTyper typer("30");
    atNextPump([this] { atNextPump([this] { entry("Go to move\u2026")->trigger(); }); });
    QTest::mouseClick(start(), Qt::LeftButton);
    // The question is asked from the window's own event loop.
    EXPECT_TRUE(QTest::qWaitFor([&typer] { return !typer.label.isEmpty(); }));
    EXPECT_EQ(form->run().model().phase(), window::BoardModel::Phase::Held);
    EXPECT_EQ(form->run().model().position().steps, 30);
}

TEST_F(Browse, StartWaitsWhileHeldAndStopLeavesTheDisplayForANewRun) {
    startHeld("5");
    QTest::keyClick(board(), Qt::Key_Right);
    QTest::mouseClick(start(), Qt::LeftButton);
    EXPECT_EQ(form->run().model().position().steps, 1) << "Start does nothing while held";
    entry("Stop")->trigger();
    EXPECT_EQ(form->run().model().phase(), window::BoardModel::Phase::Idle);
    EXPECT_EQ(form->run().model().position().steps, 1);
    EXPECT_FALSE(entry("Resume")->isEnabled());
    EXPECT_FALSE(entry("Next move")->isEnabled());
    QTest::mouseClick(start(), Qt::LeftButton);
    EXPECT_EQ(form->run().model().phase(), window::BoardModel::Phase::Ended);
    EXPECT_EQ(form->run().model().position().steps, 13);
}

TEST_F(Browse, ExitAndTheCloseBoxEndTheProgramWhileHeld) {
    startHeld("5");
    QTest::mouseClick(exit(), Qt::LeftButton);
    EXPECT_TRUE(form->run().ended());
    EXPECT_EQ(quits, 1);

    quits = 0;
    form = std::make_unique<window::Form1>([this] { ++quits; });
    form->show();
    startHeld("5");
    form->close();
    EXPECT_TRUE(form->run().ended());
    EXPECT_EQ(quits, 1);
}

TEST_F(Browse, PausePressedWhileHeldAsksAtTheFirstDisplayAfterResume) {
    startHeld("3");
    goTo("2");
    QTest::mouseClick(pause(), Qt::LeftButton);
    BoxAnswerer answerer(QMessageBox::Ok);
    std::int64_t askedAt = -1;
    QString progressAsked;
    answerer.onShown = [&] {
        askedAt = form->run().model().position().steps;
        progressAsked = progress();
    };
    entry("Resume")->trigger();
    EXPECT_EQ(answerer.seen.boxes, 1);
    EXPECT_EQ(askedAt, 2);
    EXPECT_EQ(progressAsked, "Move 2 of 5 (40.0\u00a0%)") << "the run goes on, and is not held";
    EXPECT_EQ(form->run().model().phase(), window::BoardModel::Phase::Ended);
}

TEST_F(Browse, AfterTheEndNothingLiesPastTheClosingDisplayAndResumeWaitsForAnEarlierOne) {
    const std::vector<std::string> displays = displaysOfRun(5, engine::Method::SplitOfThree);
    type(text1(), "5");
    type(text2(), "0");
    QTest::mouseClick(start(), Qt::LeftButton);
    ASSERT_EQ(form->run().phase(), window::BoardModel::Phase::Ended);
    board()->setFocus();
    const struct {
        QKeySequence key;
        std::size_t display;
        bool canResume;
    } presses[] = {
        {Qt::CTRL | Qt::Key_PageDown, 15, false},
        {Qt::Key_Right, 15, false},
        {Qt::Key_Space, 15, false},
        {Qt::Key_Left, 13, false},
        {Qt::Key_Left, 12, true},
        {Qt::CTRL | Qt::Key_PageDown, 15, false},
    };
    for (const auto& press : presses) {
        QTest::keySequence(board(), press.key);
        EXPECT_EQ(surfaceText(), displays[press.display]) << press.key.toString().toStdString();
        EXPECT_EQ(entry("Resume")->isEnabled(), press.canResume)
            << press.key.toString().toStdString();
    }
}

TEST_F(Browse, DuringALongWaitTheProgressLineOnTheScreenTellsTheMoveTheBoardShows) {
    type(text1(), "2");
    // The longest wait, so that every display comes more than a tick after the one before.
    type(text2(), "32767");
    auto* line = child<QLabel>("Progress");
    std::vector<std::string> mismatches;
    int beeps = 0;
    // Each display's beep comes after it is on the screen and before its wait.
    form->run().setBell([&] {
        ++beeps;
        const std::int64_t shown = form->run().model().position().steps;
        const QString expected = QStringLiteral("Move %1 of 3 ").arg(shown);
        const QImage screen =
            form->screen()
                ->grabWindow(form->winId(), line->x(), line->y(), line->width(), line->height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        const QImage drawn = line->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (!line->text().startsWith(expected) || screen != drawn) {
            mismatches.push_back("at move " + std::to_string(shown) + ": " +
                                 line->text().toStdString());
        }
    });
    QTest::mouseClick(start(), Qt::LeftButton);
    EXPECT_EQ(beeps, 3 + 2);
    EXPECT_TRUE(mismatches.empty()) << mismatches.front();
}

// What the progress line and its name must say of the move `shown`, of `last` moves.
::testing::AssertionResult tellsMove(const QLabel& line, std::int64_t shown, std::int64_t last) {
    const QString expected =
        QStringLiteral("Move %1 of %2").arg(window::numberText(shown), window::numberText(last));
    if (line.text().startsWith(expected + ' ') && line.accessibleName().startsWith(expected)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "the board shows move " << shown << "; the line says \"" << line.text().toStdString()
           << "\", its name \"" << line.accessibleName().toStdString() << "\"";
}

class PauseQuestion : public Browse, public ::testing::WithParamInterface<const char*> {};

TEST_P(PauseQuestion, TheProgressLineTellsTheMoveTheBoardShowsForAsLongAsItIsOpen) {
    type(text1(), "100");
    type(text2(), QString::fromLatin1(GetParam()));
    auto* line = child<QLabel>("Progress");
    auto* ticks = line->findChild<QTimer*>();
    ASSERT_NE(ticks, nullptr);
    // Pause is pressed once the run is well under way and the line has followed it a while.
    QTimer presser;
    QObject::connect(&presser, &QTimer::timeout, [&] {
        if (form->run().model().position().steps >= 300) {
            presser.stop();
            QTest::mouseClick(pause(), Qt::LeftButton);
        }
    });
    presser.start(0);
    BoxAnswerer answerer(QMessageBox::Ok);
    std::vector<std::string> wrong;
    answerer.onShown = [&] {
        const std::int64_t shown = form->run().model().position().steps;
        const std::int64_t last = form->run().model().lastMove();
        if (auto told = tellsMove(*line, shown, last); !told) {
            wrong.push_back(std::string("as it opens: ") + told.message());
        }
        // The line's ticks go on while the question is open, and must not take it back.
        int fired = 0;
        const auto counting = QObject::connect(ticks, &QTimer::timeout, [&fired] { ++fired; });
        EXPECT_TRUE(QTest::qWaitFor([&fired] { return fired >= 3; }, 10000));
        QObject::disconnect(counting);
        if (auto told = tellsMove(*line, shown, last); !told) {
            wrong.push_back(std::string("after a while: ") + told.message());
        }
        entry("Hold")->trigger();
    };
    QTest::mouseClick(start(), Qt::LeftButton);
    EXPECT_EQ(answerer.seen.boxes, 1);
    EXPECT_EQ(form->run().model().phase(), window::BoardModel::Phase::Held);
    EXPECT_TRUE(wrong.empty()) << wrong.front();
}

INSTANTIATE_TEST_SUITE_P(Delays, PauseQuestion, ::testing::Values("0", "2"));

TEST_F(Browse, StopSaysTheRunWasGivenUpUntilTheNextRun) {
    startHeld("5");
    goTo("9");
    EXPECT_EQ(progress(), "Held at move 9 of 13");
    entry("Stop")->trigger();
    EXPECT_EQ(progress(), "Stopped at move 9 of 13");
    EXPECT_TRUE(child<QLabel>("Progress")->accessibleName().startsWith("Move 9 of 13"));
    QTest::mouseClick(start(), Qt::LeftButton);
    EXPECT_EQ(progress(), "Move 13 of 13 (100.0\u00a0%)");
}

// A progress line on a model of its own, with a clock the test moves.
class TimeLeft : public ::testing::Test {
protected:
    using Clock = window::ProgressLine::Clock;

    void SetUp() override {
        writer.beginRun(10, engine::Method::SplitOfThree);  // 57 moves
        state = engine::positionAfter(10, 0, engine::Method::SplitOfThree);
        writer.publish(state, false);
        writer.setPhase(window::BoardModel::Phase::Running);
    }

    // Makes `moves` moves at one a second, the line ticking after each.
    void moveAtOnePerSecond(int moves) {
        for (int i = 0; i < moves; ++i) {
            now += 1s;
            state.steps += 1;
            writer.publish(state, false);
            tick();
        }
    }

    void tick() {
        QTimerEvent fired(timer()->timerId());
        QCoreApplication::sendEvent(timer(), &fired);
    }

    QTimer* timer() const { return line.findChild<QTimer*>(); }

    window::BoardModel model;
    window::BoardModelWriter writer = ModelStandIn::writerOf(model);
    engine::TowerState state;
    Clock::time_point now{};
    window::ProgressLine line{model, nullptr, [this] { return now; }};
};

TEST_F(TimeLeft, CountsOnlyTheTimeTheRunWasMoving) {
    moveAtOnePerSecond(5);
    EXPECT_TRUE(line.text().endsWith("about 52 s left")) << line.text().toStdString();
    // An hour held, then the run goes on at the same pace.
    writer.setPhase(window::BoardModel::Phase::Held);
    now += 1h;
    writer.setPhase(window::BoardModel::Phase::Running);
    moveAtOnePerSecond(5);
    EXPECT_TRUE(line.text().endsWith("about 47 s left")) << line.text().toStdString();
    // An hour with the pause question open, ticking all the while.
    {
        QMessageBox question;
        question.setModal(true);
        question.show();
        for (int i = 0; i < 60; ++i) {
            now += 1min;
            tick();
        }
    }
    moveAtOnePerSecond(5);
    EXPECT_TRUE(line.text().endsWith("about 42 s left")) << line.text().toStdString();
}

// Around a minute left, the time is shown in seconds below 60 and as a minute from 60 on.
TEST_F(TimeLeft, ReadsAsAMinuteFromSixtySecondsLeft) {
    const struct {
        std::int64_t left;
        const char* text;
    } cases[] = {{59, "about 59 s left"}, {60, "about 1 min left"}, {61, "about 1 min left"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        // Twelve discs take 89 moves; at a move a second, the time left is the moves left.
        writer.setPhase(window::BoardModel::Phase::Idle);
        writer.beginRun(12, engine::Method::SplitOfThree);
        ASSERT_EQ(model.lastMove(), 89);
        state = engine::positionAfter(12, 0, engine::Method::SplitOfThree);
        writer.publish(state, false);
        writer.setPhase(window::BoardModel::Phase::Running);
        moveAtOnePerSecond(static_cast<int>(89 - c.left));
        EXPECT_TRUE(line.text().endsWith(QLatin1String(c.text))) << line.text().toStdString();
    }
}

TEST(ProgressText, ReadsAsMoveOfTotalWithTheTimeLeft) {
    using window::progressText;
    EXPECT_EQ(progressText(1234, 65529, 180s),
              "Move 1,234 of 65,529 (1.8\u00a0%)\nabout 3 min left");
    EXPECT_EQ(progressText(0, 13, std::nullopt), "Move 0 of 13 (0.0\u00a0%)");
    // Never 100 before the last move, however close.
    EXPECT_EQ(progressText(68719476728, 68719476729, 1s),
              "Move 68,719,476,728 of 68,719,476,729 (99.9\u00a0%)\nabout 1 s left");
    EXPECT_EQ(progressText(632, 633, std::nullopt), "Move 632 of 633 (99.8\u00a0%)");
    EXPECT_EQ(progressText(633, 633, std::nullopt), "Move 633 of 633 (100.0\u00a0%)");
    const struct {
        std::chrono::seconds left;
        const char* text;
    } cases[] = {
        {0s, "about 1 s left"},           {59s, "about 59 s left"},
        {90s, "about 2 min left"},        {3569s, "about 59 min left"},
        {3570s, "about 1 h left"},        {3599s, "about 1 h left"},
        {5h, "about 5 h left"},           {72h, "about 3 days left"},
        {24h * 400, "about 1 year left"}, {24h * 365 * 6, "about 6 years left"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(window::timeLeftText(c.left), c.text) << c.left.count();
    }
    EXPECT_EQ(window::heldText(1234, 65529), "Held at move 1,234 of 65,529");
    EXPECT_EQ(window::moveSentence(1234, 65529, {3, 1, 4}),
              "Move 1,234 of 65,529: disc 3 from peg 1 to peg 4");
}

}  // namespace
}  // namespace hanoi4::testing
