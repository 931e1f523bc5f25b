#include "rules/move_number.h"

#include <cstddef>
#include <limits>

namespace hanoi4::rules {
namespace {

// The spaces a user or a locale may put in a number: plain, no-break and narrow no-break ones.
constexpr bool isSpace(char16_t c) noexcept {
    return c == u' ' || c == u'\t' || c == u'\u00a0' || c == u'\u202f' || c == u'\u2009';
}

}  // namespace

std::variant<std::int64_t, platform::ParseError> readMoveNumber(std::u16string_view text,
                                                                char16_t groupSeparator,
                                                                std::int64_t last) noexcept {
    using platform::ParseError;
    std::int64_t value = 0;
    bool tooLarge = false;
    std::size_t digits = 0;
    // Digits since the last separator, and whether a separator has been seen at all.
    std::size_t groupLength = 0;
    bool grouped = false;
    for (const char16_t c : text) {
        // A locale whose separator is a space has its separator taken as one.
        if (isSpace(c) && !(c == groupSeparator && digits > 0)) {
            continue;
        }
        if (c == groupSeparator) {
            // Every group but the first has three digits, and the first one to three.
            if (groupLength == 0 || groupLength > 3 || (grouped && groupLength != 3)) {
                return ParseError::NotWholeNumber;
            }
            grouped = true;
            groupLength = 0;
            continue;
        }
        if (c < u'0' || c > u'9') {
            return ParseError::NotWholeNumber;
        }
        const int digit = c - u'0';
        if (value > (std::numeric_limits<std::int64_t>::max() - digit) / 10) {
            tooLarge = true;
        } else {
            value = value * 10 + digit;
        }
        ++digits;
        ++groupLength;
    }
    if (digits == 0) {
        return grouped ? ParseError::NotWholeNumber : ParseError::Empty;
    }
    if (grouped && groupLength != 3) {
        return ParseError::NotWholeNumber;
    }
    if (tooLarge || value > last) {
        return ParseError::OutOfRange;
    }
    return value;
}

bool isNegativeNumber(std::u16string_view text, char16_t groupSeparator) noexcept {
    const auto sign = text.find_first_not_of(u" \t\u00a0\u202f\u2009");
    if (sign == std::u16string_view::npos || (text[sign] != u'-' && text[sign] != u'\u2212')) {
        return false;
    }
    // Any size will do: the sign alone makes it no move.
    const auto number = readMoveNumber(text.substr(sign + 1), groupSeparator, 0);
    return number != decltype(number){platform::ParseError::NotWholeNumber} &&
           number != decltype(number){platform::ParseError::Empty};
}

}  // namespace hanoi4::rules
