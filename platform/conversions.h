#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hanoi4::platform {

enum class ParseError { Empty, NotWholeNumber, OutOfRange };

// The outcome of reading a field: a value, or why there is none.
struct Int16Reading {
    std::optional<std::int16_t> value;
    ParseError error = ParseError::Empty;

    [[nodiscard]] bool ok() const noexcept { return value.has_value(); }
};

// Reads a whole number in the 16-bit range: optional surrounding white space, an optional sign
// and ASCII digits only. Anything else is refused rather than guessed at.
[[nodiscard]] Int16Reading toInt16(std::u16string_view text) noexcept;

// Decimal text without spaces, as written into a field.
[[nodiscard]] std::string int16ToText(std::int16_t value);

}  // namespace hanoi4::platform
