#include "window/start_check.h"

#include <gtest/gtest.h>

namespace hanoi4::window {
namespace {

using platform::Field;
using platform::ParseError;
using platform::toInt16;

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
    for (const auto& c : cases) {
        EXPECT_EQ(checkStart(toInt16(c.discs), toInt16(c.delay)), c.expected)
            << std::string(c.discs.begin(), c.discs.end()) << " / "
            << std::string(c.delay.begin(), c.delay.end());
    }
}

TEST(RefusalMessage, SaysWhatIsWrongThenWhatIsAllowed) {
    EXPECT_EQ(refusalMessage({Field::DiscCount, ParseError::NotWholeNumber}),
              "The number of discs must be a whole number.\nEnter a whole number from 1 to 100.");
    EXPECT_EQ(refusalMessage({Field::Delay, ParseError::Empty}),
              "Please enter the delay time.\n"
              "Enter a whole number from -32768 to 32767; 0 or less means no wait.");
}

}  // namespace
}  // namespace hanoi4::window
