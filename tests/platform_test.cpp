/*
 * Tests the platform layer's text conversions and its text surface. toInt16 must read only plain
 * ASCII whole numbers in the 16-bit range, with blanks around them allowed, and must read back
 * every value int16ToText writes. formatInteger writes a sign position, the digits and one
 * trailing space into a caller's buffer. TextSurface gathers print statements whose marks decide
 * how each item joins the next, counts its lines and clears back to empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "platform/conversions.h"
#include "platform/text_surface.h"
#include "tests/support/reading_printer.h"

namespace hanoi4::platform {
namespace {

TEST(ToInt16, ReadsWholeNumbersAndRefusesEverythingElse) {
    using E = ParseError;
    // Each case pairs a text with its expected reading, either a value or an error kind; the
    // 10000-character cases show that a very long run of digits is out of range rather than
    // wrapped, and that a long run of letters is simply not a number.
    const struct {
        std::u16string text;
        Int16Reading expected;
    } cases[] = {
        {u"5", 5},
        {u" 5 ", 5},
        {u"\t42\t", 42},
        {u"+5", 5},
        {u"007", 7},
        {u"0", 0},
        {u"-4", -4},
        {u"32767", 32767},
        {u"-32768", -32768},
        {u"", E::Empty},
        {u"  \t ", E::Empty},
        {u"32768", E::OutOfRange},
        {u"-32769", E::OutOfRange},
        {u"99999", E::OutOfRange},
        {std::u16string(10000, u'9'), E::OutOfRange},
        {u"5x", E::NotWholeNumber},
        {u"0x10", E::NotWholeNumber},
        {u"1e2", E::NotWholeNumber},
        {u"3.5", E::NotWholeNumber},
        {u"5 5", E::NotWholeNumber},
        {u"-", E::NotWholeNumber},
        {u"+-5", E::NotWholeNumber},
        {u"\u0663", E::NotWholeNumber},      // ARABIC-INDIC DIGIT THREE
        {u"\uFF15", E::NotWholeNumber},      // FULLWIDTH DIGIT FIVE
        {u"\U0001F600", E::NotWholeNumber},  // an emoji, as a surrogate pair
        {std::u16string(10000, u'x'), E::NotWholeNumber},
    };
    for (const auto& c : cases) {
        // A failure message shows only the first 12 code units, each converted to a char, so the
        // 10000-character cases stay readable.
        const std::string shown(c.text.begin(),
                                c.text.begin() + std::min<std::size_t>(12, c.text.size()));
        EXPECT_EQ(toInt16(c.text), c.expected) << '"' << shown << '"';
    }
}

TEST(ToInt16, ReadsBackEveryValueWrittenIntoAField) {
    // All 65536 values from -32768 to 32767 are written and read back; the counter is an int so
    // that stepping past 32767 ends the loop instead of wrapping.
    for (int value = std::numeric_limits<std::int16_t>::min();
         value <= std::numeric_limits<std::int16_t>::max(); ++value) {
        const std::string written = int16ToText(static_cast<std::int16_t>(value));
        // The text put into a field has no blank in it, unlike formatInteger's padded form.
        ASSERT_EQ(written.find(' '), std::string::npos) << value;
        ASSERT_EQ(toInt16(std::u16string(written.begin(), written.end())),
                  Int16Reading(static_cast<std::int16_t>(value)));
    }
}

TEST(FormatInteger, SignPositionDigitsAndOneTrailingSpace) {
    // A value that is not negative takes a blank where the minus would go; the int64 minimum is
    // included because its magnitude has no positive int64.
    const struct {
        std::int64_t value;
        std::string_view text;
    } cases[] = {
        {0, " 0 "},
        {7, " 7 "},
        {100, " 100 "},
        {-7, "-7 "},
        {2147483648, " 2147483648 "},
        {std::numeric_limits<std::int64_t>::max(), " 9223372036854775807 "},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808 "},
    };
    for (const auto& c : cases) {
        // formattedIntegerCapacity must hold at least the 21 characters of the minimum case: sign,
        // 19 digits and the trailing space.
        std::array<char, formattedIntegerCapacity> buffer{};
        EXPECT_EQ(formatInteger(c.value, buffer), c.text);
    }
}

TEST(TextSurface, PrintStatementFollowsItsMarks) {
    TextSurface surface;
    // Then makes the next item follow directly, Stay leaves the line open for the next print, and
    // LineBreak ends it; numbers keep formatInteger's padding, so 1 shows as " 1 ".
    surface.print({PrintItem{"a", Mark::Then}, PrintItem{std::int64_t{1}, Mark::Stay}});
    surface.print({PrintItem{"b", Mark::Then}, PrintItem{"c", Mark::LineBreak}});
    surface.print({});
    surface.print(PrintItem{std::int64_t{-2}, Mark::LineBreak});
    surface.print(PrintItem{"tail", Mark::Stay});
    // The first two prints share the line "a 1 bc", the empty print adds an empty line, "-2 " is
    // the third, and text() ends the still-open "tail" line, making four.
    EXPECT_EQ(surface.text(), "a 1 bc\n\n-2 \ntail\n");
    EXPECT_EQ(surface.lineCount(), 4u);
}

TEST(TextSurface, EmptyLineCountsOnceItsLineBreakIsPrinted) {
    TextSurface surface;
    EXPECT_EQ(surface.lineCount(), 0u);
    surface.print(PrintItem{"", Mark::LineBreak});
    EXPECT_EQ(surface.text(), "\n");
    surface.print(PrintItem{"", Mark::Stay});
    // An open line with nothing on it is not counted, so the count stays at one.
    EXPECT_EQ(surface.lineCount(), 1u);
}

TEST(TextSurface, ClearStartsAgainAtTheTopWithNothingLeftBehind) {
    TextSurface surface;
    for (int i = 0; i < 10; ++i) {
        surface.print(PrintItem{"long line of text", Mark::LineBreak});
    }
    surface.clear();
    EXPECT_EQ(surface.text(), "");
    surface.print(PrintItem{"x", Mark::LineBreak});
    surface.print(PrintItem{"y", Mark::Stay});
    EXPECT_EQ(surface.text(), "x\ny\n");
    // Clearing while the "y" line is still open drops that line too.
    surface.clear();
    surface.print(PrintItem{"z", Mark::LineBreak});
    EXPECT_EQ(surface.text(), "z\n");
}

}  // namespace
}  // namespace hanoi4::platform
