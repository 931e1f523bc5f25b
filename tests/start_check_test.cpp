/*
 * Checks that a start is accepted only for 1 to 100 discs and a delay anywhere in the 16-bit
 * range, that a refusal names the first field found wrong and why, and that each refusal reads as
 * a sentence about that field followed by what the field allows. Each input pair goes through
 * toInt16 before checkStart, so the parse's own errors (empty, not a whole number, too big for 16
 * bits) reach the check unchanged.
 */
#include "rules/start_check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace hanoi4::rules {
namespace {

using platform::Field;
using platform::ParseError;
using platform::toInt16;

// The disc count is judged before the delay, so a pair with two faults is refused for the count
// alone. Spaces around a number are accepted, and the delay's limits are exactly the 16-bit ones,
// so 32768 is refused while -32768 passes.
TEST(CheckStart, AcceptsOneToHundredDiscsWithAnyDelayInRange) {
    const struct {
        std::u16string discs;
        std::u16string delay;
        StartCheck expected;
    } cases[] = {
        {u"1", u"250", std::int16_t{1}},
        {u"100", u"-32768", std::int16_t{100}},
        {u" 5 ", u"32767", std::int16_t{5}},
        {u"0", u"250", Refusal{Field::DiscCount, ParseError::OutOfRange}},
        {u"101", u"250", Refusal{Field::DiscCount, ParseError::OutOfRange}},
        {u"-1", u"250", Refusal{Field::DiscCount, ParseError::OutOfRange}},
        {u"", u"", Refusal{Field::DiscCount, ParseError::Empty}},  // the count is named first
        {u"2.5", u"x", Refusal{Field::DiscCount, ParseError::NotWholeNumber}},
        {u"5", u"", Refusal{Field::Delay, ParseError::Empty}},
        {u"5", u"1e2", Refusal{Field::Delay, ParseError::NotWholeNumber}},
        {u"5", u"32768", Refusal{Field::Delay, ParseError::OutOfRange}},
    };
    // On failure both inputs are printed, narrowed code unit by code unit to chars, which keeps
    // these ASCII cases readable.
    for (const auto& c : cases) {
        EXPECT_EQ(checkStart(toInt16(c.discs), toInt16(c.delay)), c.expected)
            << std::string(c.discs.begin(), c.discs.end()) << " / "
            << std::string(c.delay.begin(), c.delay.end());
    }
}

// Every message for a field ends with the same line of what it allows, after a newline, so only
// the first sentence changes with the kind of fault.
TEST(RefusalMessage, SaysWhatIsWrongInWhichFieldThenWhatIsAllowed) {
    const std::string discsAllowed = "\nEnter a whole number from 1 to 100.";
    const std::string delayAllowed =
        "\nEnter a whole number from -32768 to 32767; 0 or less means no wait.";
    const struct {
        Refusal refusal;
        std::string message;
    } cases[] = {
        {{Field::DiscCount, ParseError::Empty}, "Please enter the number of discs." + discsAllowed},
        {{Field::DiscCount, ParseError::NotWholeNumber},
         "The number of discs must be a whole number." + discsAllowed},
        {{Field::DiscCount, ParseError::OutOfRange},
         "The number of discs is out of range." + discsAllowed},
        {{Field::Delay, ParseError::Empty}, "Please enter the delay time." + delayAllowed},
        {{Field::Delay, ParseError::NotWholeNumber},
         "The delay time must be a whole number." + delayAllowed},
        {{Field::Delay, ParseError::OutOfRange}, "The delay time is out of range." + delayAllowed},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(refusalMessage(c.refusal), c.message);
    }
}

}  // namespace
}  // namespace hanoi4::rules
