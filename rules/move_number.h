#pragma once

#include <cstdint>
#include <string_view>
#include <variant>

#include "platform/conversions.h"

namespace hanoi4::rules {

// A move number as the user types it to go to: digits, optionally grouped by `groupSeparator` in
// threes from the right, with spaces anywhere. Empty text, any other character or a misplaced
// separator is not a whole number; a number past `last` is out of range.
[[nodiscard]] std::variant<std::int64_t, platform::ParseError> readMoveNumber(
    std::u16string_view text, char16_t groupSeparator, std::int64_t last) noexcept;

// Whether `text` is a number with a minus sign before it ("-1", "− 12"), which readMoveNumber
// refuses as not a whole number though the user meant one: no move of a run is numbered below 0.
[[nodiscard]] bool isNegativeNumber(std::u16string_view text, char16_t groupSeparator) noexcept;

}  // namespace hanoi4::rules
