/*
 * Reads a 16-bit number from field text and writes one back as text. toInt16 trims ASCII white
 * space and takes one optional sign. It then adds up the digits in a clamped 32-bit magnitude, so
 * any length of digits ends in OutOfRange rather than overflowing.
 */
#include "platform/conversions.h"

#include <algorithm>
#include <limits>

namespace hanoi4::platform {
namespace {

constexpr bool isBlank(char16_t c) noexcept {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

std::u16string_view trimmed(std::u16string_view text) noexcept {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

Int16Reading toInt16(std::u16string_view text) noexcept {
    text = trimmed(text);
    if (text.empty()) {
        return ParseError::Empty;
    }
    const bool negative = text.front() == u'-';
    if (negative || text.front() == u'+') {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        // A lone sign, such as "+" or " - ", is NotWholeNumber rather than Empty.
        return ParseError::NotWholeNumber;
    }
    // Magnitudes are capped just past the range, so any length of digits is read safely.
    constexpr std::int32_t cap = std::numeric_limits<std::int16_t>::max() + 2;
    std::int32_t magnitude = 0;
    for (const char16_t c : text) {
        if (c < u'0' || c > u'9') {
            return ParseError::NotWholeNumber;
        }
        // Clamping at every digit keeps magnitude * 10 below about 327,700, well inside 32 bits.
        magnitude = std::min(cap, magnitude * 10 + (c - u'0'));
    }
    const std::int32_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
        return ParseError::OutOfRange;
    }
    return static_cast<std::int16_t>(value);
}

std::string int16ToText(std::int16_t value) {
    return std::to_string(value);
}

}  // namespace hanoi4::platform
