// What the tooltips tell before a run: its length in moves, and what a delay takes here.
#include "rules/forecast.h"

#include <gtest/gtest.h>

namespace hanoi4::rules {
namespace {

using namespace std::chrono_literals;

// Each expected RunCost holds the count, the moves the chosen method takes, and the fewest moves
// possible. Surrounding spaces and a leading '+' are accepted, as " 10 " and "+30" show. For 1, 2
// and 5 discs the split of three costs the fewest moves. From 10 discs it costs more: 57 against
// 49.
TEST(RunForecast, CountsTheMovesOfTheSplitOfThreeBesideTheFewestPossible) {
    const struct {
        std::u16string text;
        RunCost expected;
    } cases[] = {
        {u"1", {1, 1, 1}},       {u"2", {2, 3, 3}},          {u"5", {5, 13, 13}},
        {u" 10 ", {10, 57, 49}}, {u"+30", {30, 6137, 1025}}, {u"100", {100, 68719476729, 172033}},
    };
    // std::get throws if runForecast returns a ParseError instead, so a refused text fails the
    // case.
    for (const auto& c : cases) {
        EXPECT_EQ(std::get<RunCost>(runForecast(c.text, engine::Method::SplitOfThree)), c.expected);
    }
}

// Under FewestMoves the second and third fields of RunCost agree for every count tried.
TEST(RunForecast, CountsTheMovesOfTheFewestMovesMethodAsTheFewestPossible) {
    const struct {
        std::u16string text;
        RunCost expected;
    } cases[] = {
        {u"1", {1, 1, 1}},
        {u" 10 ", {10, 49, 49}},
        {u"+30", {30, 1025, 1025}},
        {u"100", {100, 172033, 172033}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::get<RunCost>(runForecast(c.text, engine::Method::FewestMoves)), c.expected);
    }
}

// Each text is tried under both methods and must give the same ParseError. Blank text counts as
// Empty. An overlong number such as 99999999999 is OutOfRange, like 101, and not NotWholeNumber.
TEST(RunForecast, SaysWhyTheTextIsNotACountToRun) {
    using platform::ParseError;
    const struct {
        std::u16string text;
        ParseError expected;
    } cases[] = {
        {u"", ParseError::Empty},
        {u"  ", ParseError::Empty},
        {u"abc", ParseError::NotWholeNumber},
        {u"2.5", ParseError::NotWholeNumber},
        {u"0", ParseError::OutOfRange},
        {u"-3", ParseError::OutOfRange},
        {u"101", ParseError::OutOfRange},
        {u"99999999999", ParseError::OutOfRange},
    };
    for (const auto& c : cases) {
        for (const auto method : {engine::Method::SplitOfThree, engine::Method::FewestMoves}) {
            // The UTF-16 text is narrowed one unit at a time to label the failing case, which
            // reads correctly for these ASCII inputs.
            EXPECT_EQ(std::get<ParseError>(runForecast(c.text, method)), c.expected)
                << std::string(c.text.begin(), c.text.end());
        }
    }
}

TEST(ReadableDuration, GivesTwoSignificantFiguresInTheUnitThatReadsBest) {
    const struct {
        std::chrono::nanoseconds duration;
        ReadableDuration expected;
    } cases[] = {
        {0ns, {0.0, "ns", 0}},           {999ns, {1.0, "\u00b5s", 1}},
        {2'804'000ns, {2.8, "ms", 1}},   {2'849'999ns, {2.8, "ms", 1}},
        {28'500'000ns, {29.0, "ms", 0}}, {367'512'000ns, {370.0, "ms", 0}},
        {999'700'000ns, {1.0, "s", 1}},  {75'000'000'000ns, {75.0, "s", 0}},
        {-5ns, {0.0, "ns", 0}},
    };
    for (const auto& c : cases) {
        const ReadableDuration got = readableDuration(c.duration);
        // amount is a double, so it is compared within a tolerance while unit and decimals must
        // match exactly.
        EXPECT_NEAR(got.amount, c.expected.amount, 1e-9) << c.duration.count();
        EXPECT_EQ(got.unit, c.expected.unit) << c.duration.count();
        EXPECT_EQ(got.decimals, c.expected.decimals) << c.duration.count();
    }
}

// The default wait of 2.5 ms maps to 327.67 ms at the largest delay.
TEST(DelayForecast, ScalesTheDefaultDelaysWaitToTheLargestDelay) {
    EXPECT_EQ(largestDelayWait(2'500'000ns), 327'670'000ns);
}

}  // namespace
}  // namespace hanoi4::rules
