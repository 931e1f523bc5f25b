/*
 * Tests StepDisplay by driving it through engine::Solver over a recording fake of the window
 * services. They check the printed text, the order of show, beep, wait, pump and confirm events,
 * how the delay field is read again at each step, and how a pause or a closed window stops a run.
 * Each test sets up the services' delay text, answers or callbacks first, then runs, then reads
 * the recorded displays and events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "display/step_display.h"
#include "engine/solver.h"
#include "tests/support/recording_services.h"

namespace hanoi4::display {
namespace {

using Event = testing::RecordingServices::Event;

// One run over the recording fake; the services can be set up before run() and read after.
struct RunFixture : ::testing::Test {
    void run(std::int16_t discs) { engine::Solver(state, display).run(discs); }

    testing::RecordingServices services;
    engine::TowerState state;
    // Built from the two members above it, so it must stay declared after them.
    StepDisplay display{state, services};
};

using Printout = RunFixture;

// One disc takes one move, so there are four displays: the start, the move, the final board shown
// again, and the final board once more with the closing line appended.
TEST_F(Printout, OneDiscRunShowsStartMoveFinalAgainAndClosingLine) {
    run(1);
    const std::string start = "Step:  0 \n 1   0   0   0  \n\n";
    const std::string moved = "Step:  1 \n 0   0   0   1  \n\n";
    EXPECT_EQ(services.displays,
              (std::vector<std::string>{start, moved, moved, moved + "That is all.\n"}));
    EXPECT_EQ(services.lastDisplay, platform::Display::Closing);
}

// Three discs on four pegs take five moves, so there are displays 0 to 5, one repeat of the final
// board and the closing display: eight in all. Display 1 shows disc 1 on the bottom row of the
// empty second peg.
TEST_F(Printout, ThreeDiscRunShowsEveryRowTopLevelFirst) {
    run(3);
    ASSERT_EQ(services.displays.size(), 8u);
    EXPECT_EQ(services.displays[0],
              "Step:  0 \n"
              " 1   0   0   0  \n"
              " 2   0   0   0  \n"
              " 3   0   0   0  \n"
              "\n");
    EXPECT_EQ(services.displays[1],
              "Step:  1 \n"
              " 0   0   0   0  \n"
              " 2   0   0   0  \n"
              " 3   1   0   0  \n"
              "\n");
    const std::string final =
        "Step:  5 \n"
        " 0   0   0   1  \n"
        " 0   0   0   2  \n"
        " 0   0   0   3  \n"
        "\n";
    EXPECT_EQ(services.displays[5], final);
    EXPECT_EQ(services.displays[6], final);
    EXPECT_EQ(services.displays[7], final + "That is all.\n");
}

// Cells are written straight into the state and printed with cetak without a run, so the step
// count stays 0. The cell 100 takes three digits and pushes the rest of its row right.
TEST_F(Printout, CellsGrowWithTheirDigitsAndAreNotAligned) {
    state.pegs = 4;
    state.discs = 2;
    state.tower[1][2] = 7;
    state.tower[2][2] = 42;
    state.tower[3][2] = 100;
    state.tower[4][1] = 3;
    display.cetak();
    EXPECT_EQ(services.shownText().text(),
              "Step:  0 \n"
              " 7   42   100   0  \n"
              " 0   0   0   3  \n"
              "\n");
}

// Starting from 2147483647, one checked move must print 2147483648, so the step count must not
// wrap at 32 bits.
TEST_F(Printout, StepCountPastTwoToTheThirtyFirst) {
    state.pegs = 4;
    state.discs = 1;
    state.tower[1][0] = 1;
    state.tower[1][1] = 1;
    state.steps = 2147483647;
    engine::Solver(state, display).checkedMove(1, 4);
    EXPECT_EQ(services.shownText().text(), "Step:  2147483648 \n 0   0   0   1  \n\n");
}

// The rows printed follow the disc count of the current run, not rows left in the state by the
// earlier 12-disc run.
TEST_F(Printout, SmallerRunAfterALargerOneShowsOnlyItsOwnRows) {
    run(12);
    services.displays.clear();
    run(2);
    EXPECT_EQ(services.displays.front(), "Step:  0 \n 1   0   0   0  \n 2   0   0   0  \n\n");
}

using Pacing = RunFixture;

// Delays of zero and below change nothing here. Each of the three step displays shows, beeps and
// pumps, while the closing display only shows.
TEST_F(Pacing, EveryDisplayShowsThenBeepsThenHandlesEvents) {
    for (const std::u16string delay : {u"0", u"-5", u"3"}) {
        services.events.clear();
        services.delayText = delay;
        run(1);
        const std::vector<Event> step = {Event::Show, Event::Beep, Event::Pump};
        std::vector<Event> expected;
        for (int i = 0; i < 3; ++i) {
            expected.insert(expected.end(), step.begin(), step.end());
        }
        expected.push_back(Event::Show);  // the closing line
        EXPECT_EQ(services.events, expected);
    }
}

TEST_F(Pacing, DelayIsReadAgainAtEveryStep) {
    services.delayText = u"7";
    std::vector<int> delays;
    // The callback gets the 1-based pump count. The text changed at pump 2 is first seen at pump
    // 3.
    services.onPump = [&](int pump) {
        delays.push_back(display.currentDelay());
        if (pump == 2) {
            services.delayText = u"3";
        }
    };
    run(1);
    EXPECT_EQ(delays, (std::vector<int>{7, 7, 3}));
}

TEST_F(Pacing, DelayTextThatIsNoNumberKeepsTheLastReadableDelay) {
    services.delayText = u"7";
    const std::vector<std::u16string> typed = {u"", u"1x", u"", u"40000", u"4", u""};
    std::vector<int> delays;
    // Trace: pumps 1 to 5 read 7, because the empty text, "1x" and "40000" (outside the 16-bit
    // range) are all unreadable. The "4" set at pump 5 is read at pump 6, and later empty texts
    // keep that 4.
    services.onPump = [&](int pump) {
        delays.push_back(display.currentDelay());
        if (pump <= static_cast<int>(typed.size())) {
            services.delayText = typed[pump - 1];
        }
    };
    run(4);  // 11 displays
    EXPECT_EQ(delays, (std::vector<int>{7, 7, 7, 7, 7, 4, 4, 4, 4, 4, 4}));
    EXPECT_EQ(state.steps, 9);
}

// With no readable delay at any point, the delay starts at 0.
TEST_F(Pacing, NoReadableDelayYetMeansNoWait) {
    services.delayText = u"";
    run(2);
    EXPECT_EQ(display.currentDelay(), 0);
    EXPECT_EQ(state.steps, 3);
}

// A run whose waits are logged among the services' events instead of made.
struct WatchedWaits : RunFixture {
    // logWait is passed as a plain function and cannot capture, so it reaches this fixture's
    // services through the static pointer. The pointer is set here and cleared again on teardown.
    WatchedWaits() { watched = &services; }
    ~WatchedWaits() override { watched = nullptr; }

    static void logWait(std::int16_t d) {
        watched->events.push_back(Event::Wait);
        delays.push_back(d);
    }

    static inline testing::RecordingServices* watched = nullptr;
    static inline std::vector<int> delays;
    StepDisplay watching{state, services, 0, logWait};
};

// The wait sits between the beep and the pump. The -3 read after pump 2 is still handed to the
// wait function as it stands.
TEST_F(WatchedWaits, EveryStepWaitsForTheDelayItReadAfterTheBeepAndBeforeTheEvents) {
    delays.clear();
    services.delayText = u"7";
    services.onPump = [&](int pump) {
        if (pump == 2) {
            services.delayText = u"-3";
        }
    };
    engine::Solver(state, watching).run(1);
    const std::vector<Event> step = {Event::Show, Event::Beep, Event::Wait, Event::Pump};
    std::vector<Event> expected;
    for (int i = 0; i < 3; ++i) {
        expected.insert(expected.end(), step.begin(), step.end());
    }
    expected.push_back(Event::Show);  // the closing line
    EXPECT_EQ(services.events, expected);
    EXPECT_EQ(delays, (std::vector<int>{7, 7, -3}));
}

// What the delay field promises a user, counted in rounds rather than timed: every unit of delay
// waits as long as the first, so that a delay twice as large paces the steps twice as slowly over
// the field's whole range, and a delay of 0 or below does not wait at all. How long a round takes
// depends on the machine by design, and is not held to any figure here.
TEST(Wait, GrowsInProportionToTheDelayOverItsWholeRangeAndIsNoneBelowOne) {
    // waitRounds calls the callback once per round, so the counter gives the number of rounds a
    // delay waits.
    const auto roundsFor = [](std::int16_t delay) {
        long long rounds = 0;
        waitRounds(delay, [&] { ++rounds; });
        return rounds;
    };
    const long long unit = roundsFor(1);
    ASSERT_GT(unit, 0) << "a delay of 1 does not wait";
    for (const std::int16_t delay : {2, 7, 1000, 32767}) {
        // The product is widened to long long through unit, so 32767 times unit does not overflow
        // int.
        EXPECT_EQ(roundsFor(delay), delay * unit) << "delay " << delay;
    }
    for (const std::int16_t delay : {0, -1, -32768}) {
        EXPECT_EQ(roundsFor(delay), 0) << "delay " << delay;
    }
}

using Pause = RunFixture;

// Pausing set before the run is answered after the first display's pump. The next show follows the
// answer, and pausing is left false.
TEST_F(Pause, AskedWhileIdleIsAskedAtTheStartDisplayOfTheNextRun) {
    state.pausing = true;
    run(2);
    ASSERT_EQ(services.questions.size(), 1u);
    EXPECT_EQ(services.questions[0],
              (std::pair<std::string, std::string>{"Do you want to Continue the Game?", ""}));
    const std::vector<Event> firstStep = {Event::Show, Event::Beep, Event::Pump, Event::Confirm,
                                          Event::Show};
    EXPECT_TRUE(std::equal(firstStep.begin(), firstStep.end(), services.events.begin()));
    EXPECT_FALSE(state.pausing);
}

TEST_F(Pause, CancelEndsTheProgramWithNothingFurtherPrinted) {
    {
        testing::RecordingServices fresh;
        StepDisplay cancelled(state, fresh);
        fresh.answers = {platform::WindowServices::Answer::Cancel};
        // Only the third pump asks. Cancel throws RunEnded there after three displays (steps 0 to
        // 2), and End is the last event.
        fresh.onPump = [&](int pump) { state.pausing = pump == 3; };
        EXPECT_THROW(engine::Solver(state, cancelled).run(5), RunEnded);
        EXPECT_TRUE(fresh.ended());
        EXPECT_EQ(fresh.displays.size(), 3u);
        EXPECT_EQ(fresh.events.back(), Event::End);
        EXPECT_EQ(state.steps, 2);
    }
}

TEST_F(Pause, WindowClosedWhileTheQuestionIsOpenEndsTheRunEvenOnOk) {
    state.pausing = true;
    // Ending the window inside the confirm ends the run whatever the answer, so only the start
    // display is printed.
    services.onConfirm = [&] { services.end(); };
    EXPECT_THROW(run(3), RunEnded);
    EXPECT_EQ(services.displays.size(), 1u);
    EXPECT_EQ(state.steps, 0);
}

TEST_F(Pause, EndDuringAStepTakesEffectAtItsEventPumpBeforeAnyQuestion) {
    // Pausing and ending together at pump 2: the end is acted on at that pump, so no question is
    // ever asked.
    services.onPump = [&](int pump) {
        if (pump == 2) {
            state.pausing = true;
            services.end();
        }
    };
    EXPECT_THROW(run(5), RunEnded);
    EXPECT_EQ(services.displays.size(), 2u);
    EXPECT_TRUE(services.questions.empty());
    EXPECT_EQ(services.events.back(), Event::End);
}

}  // namespace
}  // namespace hanoi4::display
