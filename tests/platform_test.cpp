#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

#include "platform/conversions.h"
#include "platform/text_surface.h"

namespace hanoi4::platform {
namespace {

TEST(ToInt16, ReadsWholeNumbersAndRefusesEverythingElse) {
    using E = ParseError;
    const struct {
        std::u16string text;
        std::optional<std::int16_t> value;
        ParseError error;
    } cases[] = {
        {u"5", 5, E::Empty},
        {u" 5 ", 5, E::Empty},
        {u"\t42\t", 42, E::Empty},
        {u"+5", 5, E::Empty},
        {u"007", 7, E::Empty},
        {u"0", 0, E::Empty},
        {u"-4", -4, E::Empty},
        {u"32767", 32767, E::Empty},
        {u"-32768", -32768, E::Empty},
        {u"", std::nullopt, E::Empty},
        {u"  \t ", std::nullopt, E::Empty},
        {u"32768", std::nullopt, E::OutOfRange},
        {u"-32769", std::nullopt, E::OutOfRange},
        {u"99999", std::nullopt, E::OutOfRange},
        {std::u16string(10000, u'9'), std::nullopt, E::OutOfRange},
        {u"5x", std::nullopt, E::NotWholeNumber},
        {u"0x10", std::nullopt, E::NotWholeNumber},
        {u"1e2", std::nullopt, E::NotWholeNumber},
        {u"3.5", std::nullopt, E::NotWholeNumber},
        {u"5 5", std::nullopt, E::NotWholeNumber},
        {u"-", std::nullopt, E::NotWholeNumber},
        {u"+-5", std::nullopt, E::NotWholeNumber},
        {u"\u0663", std::nullopt, E::NotWholeNumber},      // ARABIC-INDIC DIGIT THREE
        {u"\uFF15", std::nullopt, E::NotWholeNumber},      // FULLWIDTH DIGIT FIVE
        {u"\U0001F600", std::nullopt, E::NotWholeNumber},  // an emoji, as a surrogate pair
        {std::u16string(10000, u'x'), std::nullopt, E::NotWholeNumber},
    };
    for (const auto& c : cases) {
        const std::string shown(c.text.begin(),
                                c.text.begin() + std::min<std::size_t>(12, c.text.size()));
        const Int16Reading reading = toInt16(c.text);
        EXPECT_EQ(reading.value, c.value) << '"' << shown << '"';
        if (!c.value) {
            EXPECT_EQ(reading.error, c.error) << '"' << shown << '"';
        }
    }
}

TEST(Int16ToText, WritesDecimalWithoutSpaces) {
    EXPECT_EQ(int16ToText(5), "5");
    EXPECT_EQ(int16ToText(250), "250");
    EXPECT_EQ(int16ToText(0), "0");
    EXPECT_EQ(int16ToText(-32768), "-32768");
}

TEST(FormatInteger, SignPositionDigitsAndOneTrailingSpace) {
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
        std::array<char, formattedIntegerCapacity> buffer{};
        EXPECT_EQ(formatInteger(c.value, buffer), c.text);
    }
}

TEST(TextSurface, PrintStatementFollowsItsMarks) {
    TextSurface surface;
    surface.print({PrintItem{"a", Mark::Then}, PrintItem{std::int64_t{1}, Mark::Stay}});
    surface.print({PrintItem{"b", Mark::Then}, PrintItem{"c", Mark::LineBreak}});
    surface.print({});
    surface.print(PrintItem{std::int64_t{-2}, Mark::LineBreak});
    surface.print(PrintItem{"tail", Mark::Stay});
    EXPECT_EQ(surface.text(), "a 1 bc\n\n-2 \ntail\n");
    EXPECT_EQ(surface.lineCount(), 4u);
}

TEST(TextSurface, EmptyLineCountsOnceItsLineBreakIsPrinted) {
    TextSurface surface;
    EXPECT_EQ(surface.lineCount(), 0u);
    surface.print(PrintItem{"", Mark::LineBreak});
    EXPECT_EQ(surface.text(), "\n");
    surface.print(PrintItem{"", Mark::Stay});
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
    surface.clear();
    surface.print(PrintItem{"z", Mark::LineBreak});
    EXPECT_EQ(surface.text(), "z\n");
}

}  // namespace
}  // namespace hanoi4::platform
