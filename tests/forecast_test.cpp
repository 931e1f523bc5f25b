// What the tooltips tell before a run: its length in moves, and what a delay takes here.
#include "rules/forecast.h"

#include <gtest/gtest.h>

namespace hanoi4::rules {
namespace {

using namespace std::chrono_literals;

TEST(GroupThousands, PutsACommaBeforeEveryThreeDigitsFromTheRight) {
    const struct {
        std::int64_t value;
        const char* expected;
    } cases[] = {
        {0, "0"},
        {1, "1"},
        {999, "999"},
        {1000, "1,000"},
        {65529, "65,529"},
        {100000, "100,000"},
        {1000000, "1,000,000"},
        {68719476729, "68,719,476,729"},
        {-1234, "-1,234"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(groupThousands(c.value), c.expected) << c.value;
    }
}

TEST(RunForecast, CountsTheMovesOfTheCountTypedBesideTheFewestPossible) {
    const struct {
        std::u16string text;
        const char* expected;
    } cases[] = {
        {u"1", "1 disc: 1 move (fewest possible: 1)"},
        {u"2", "2 discs: 3 moves (fewest possible: 3)"},
        {u"5", "5 discs: 13 moves (fewest possible: 13)"},
        {u" 10 ", "10 discs: 57 moves (fewest possible: 49)"},
        {u"+30", "30 discs: 6,137 moves (fewest possible: 1,025)"},
        {u"60", "60 discs: 6,291,449 moves (fewest possible: 14,337)"},
        {u"100", "100 discs: 68,719,476,729 moves (fewest possible: 172,033)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(runForecast(c.text), c.expected);
    }
}

TEST(RunForecast, SaysWhyTheTextIsNotACountToRun) {
    const struct {
        std::u16string text;
        const char* expected;
    } cases[] = {
        {u"", "Type a number of discs from 1 to 100."},
        {u"  ", "Type a number of discs from 1 to 100."},
        {u"abc", "Not a whole number: type a number of discs from 1 to 100."},
        {u"2.5", "Not a whole number: type a number of discs from 1 to 100."},
        {u"-", "Not a whole number: type a number of discs from 1 to 100."},
        {u"0", "Out of range: type a number of discs from 1 to 100."},
        {u"-3", "Out of range: type a number of discs from 1 to 100."},
        {u"101", "Out of range: type a number of discs from 1 to 100."},
        {u"99999999999", "Out of range: type a number of discs from 1 to 100."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(runForecast(c.text), c.expected) << std::string(c.text.begin(), c.text.end());
    }
}

TEST(ReadableDuration, GivesTwoSignificantFiguresInTheUnitThatReadsBest) {
    const struct {
        std::chrono::nanoseconds duration;
        const char* expected;
    } cases[] = {
        {0ns, "0 ns"},
        {999ns, "1.0 \u00b5s"},
        {2'804'000ns, "2.8 ms"},
        {2'849'999ns, "2.8 ms"},
        {28'500'000ns, "29 ms"},
        {367'512'000ns, "370 ms"},
        {999'700'000ns, "1.0 s"},
        {75'000'000'000ns, "75 s"},
        {-5ns, "0 ns"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readableDuration(c.duration), c.expected) << c.duration.count();
    }
}

TEST(DelayForecast, ScalesTheDefaultDelaysWaitToTheLargestDelay) {
    EXPECT_EQ(delayForecast(2'800'000ns),
              "The delay is a computed wait, not a timed one:\nits length depends on the speed of "
              "the machine.\nOn this machine 250 takes about 2.8 ms and 32767 about 370 ms.");
}

}  // namespace
}  // namespace hanoi4::rules
