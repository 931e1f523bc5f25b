#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/conversions.h"
#include "platform/translatable.h"

namespace hanoi4::rules {

// A field that Start cannot use, and why.
struct Refusal {
    platform::Field field;
    platform::ParseError error;

    bool operator==(const Refusal&) const = default;
};

// The disc count a run may start with, or the first field to correct.
using StartCheck = std::variant<std::int16_t, Refusal>;

// A run needs a whole number of discs from 1 to 100 and a delay that is a whole number in the
// 16-bit range; a delay of 0 or less means no wait.
[[nodiscard]] StartCheck checkStart(const platform::Int16Reading& discs,
                                    const platform::Int16Reading& delay) noexcept;

// What the user is told of a refusal, in the language of `translator`: what is wrong, then on a
// line of its own what is allowed.
[[nodiscard]] std::string refusalMessage(Refusal refusal,
                                         const platform::Translator& translator = {});

}  // namespace hanoi4::rules
