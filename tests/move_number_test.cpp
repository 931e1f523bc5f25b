// What Go to move accepts as a move number.
#include "rules/move_number.h"

#include <gtest/gtest.h>

namespace hanoi4::rules {
namespace {

using platform::ParseError;

// Checks readMoveNumber against a table of text, group separator and expected result, each run
// with the same inclusive upper bound of 68719476729, so that value parses and one more is
// OutOfRange. Accepted text is unsigned ASCII digits, with the separator splitting groups of
// exactly three after a leading group of one to three. Plain spaces may appear anywhere, even when
// the separator is a narrow no-break space. Blank text is Empty; signs, stray separators and
// non-ASCII digits are NotWholeNumber.
TEST(ReadMoveNumber, TakesDigitsGroupedByTheLocalesSeparatorAndSpacesAnywhere) {
    const struct {
        std::u16string text;
        char16_t separator;
        std::variant<std::int64_t, ParseError> expected;
    } cases[] = {
        {u"0", u',', std::int64_t{0}},
        {u" 1 234 ", u',', std::int64_t{1234}},
        {u"65,529", u',', std::int64_t{65529}},
        {u"68.719.476.728", u'.', std::int64_t{68719476728}},
        {u"68\u202f719\u202f476\u202f729", u'\u202f', std::int64_t{68719476729}},
        {u"68 719 476 729", u'\u202f', std::int64_t{68719476729}},
        {u"", u',', ParseError::Empty},
        {u"   ", u',', ParseError::Empty},
        {u",", u',', ParseError::NotWholeNumber},
        {u"1,2", u',', ParseError::NotWholeNumber},
        {u"1,2345", u',', ParseError::NotWholeNumber},
        {u"1234,567", u',', ParseError::NotWholeNumber},
        {u",123", u',', ParseError::NotWholeNumber},
        {u"65.529", u',', ParseError::NotWholeNumber},
        {u"-1", u',', ParseError::NotWholeNumber},
        {u"+1", u',', ParseError::NotWholeNumber},
        {u"\u0661", u',', ParseError::NotWholeNumber},  // an Arabic-Indic one
        {u"68719476730", u',', ParseError::OutOfRange},
        {u"99999999999999999999999", u',', ParseError::OutOfRange},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readMoveNumber(c.text, c.separator, 68719476729), c.expected)
            << std::string(c.text.begin(), c.text.end());
    }
}

// A hyphen-minus or U+2212 counts only when it leads a well-formed digit group, with spaces
// allowed around it. Its size is not bounded, so a value too large to read still counts.
TEST(IsNegativeNumber, TellsANumberWithAMinusSignFromOtherText) {
    EXPECT_TRUE(isNegativeNumber(u"-1", u','));
    EXPECT_TRUE(isNegativeNumber(u" - 1,234 ", u','));
    EXPECT_TRUE(isNegativeNumber(u"\u22125", u','));
    EXPECT_TRUE(isNegativeNumber(u"-99999999999999999999999", u','));
    EXPECT_FALSE(isNegativeNumber(u"1", u','));
    EXPECT_FALSE(isNegativeNumber(u"-", u','));
    EXPECT_FALSE(isNegativeNumber(u"-abc", u','));
    EXPECT_FALSE(isNegativeNumber(u"--1", u','));
    EXPECT_FALSE(isNegativeNumber(u"1-", u','));
    EXPECT_FALSE(isNegativeNumber(u"-1.5", u','));
    EXPECT_FALSE(isNegativeNumber(u"", u','));
}

}  // namespace
}  // namespace hanoi4::rules
