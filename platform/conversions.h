#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace hanoi4::platform {

// The input fields that the program reads.
enum class Field { DiscCount, Delay };

enum class ParseError { Empty, NotWholeNumber, OutOfRange };

// The outcome of reading a field: a value or the reason there is none, never both.
class Int16Reading {
public:
    constexpr Int16Reading(std::int16_t value) noexcept : result_(value) {}
    constexpr Int16Reading(ParseError error) noexcept : result_(error) {}

    [[nodiscard]] constexpr bool ok() const noexcept {
        return std::holds_alternative<std::int16_t>(result_);
    }
    // Throws std::bad_variant_access when the reading is an error.
    [[nodiscard]] constexpr std::int16_t value() const { return std::get<std::int16_t>(result_); }
    // Throws std::bad_variant_access when the reading is a value.
    [[nodiscard]] constexpr ParseError error() const { return std::get<ParseError>(result_); }

    constexpr bool operator==(const Int16Reading&) const = default;

private:
    std::variant<std::int16_t, ParseError> result_;
};

// Reads a whole number in the 16-bit range: optional surrounding white space, an optional sign
// and ASCII digits only. Anything else is refused rather than guessed at.
[[nodiscard]] Int16Reading toInt16(std::u16string_view text) noexcept;

// Decimal text without spaces, as written into a field.
[[nodiscard]] std::string int16ToText(std::int16_t value);

}  // namespace hanoi4::platform
