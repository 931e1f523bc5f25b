#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>
#include <variant>

#include "engine/solver.h"
#include "platform/conversions.h"

namespace hanoi4::rules {

// The designed start of the two fields, and the largest delay a field can hold.
inline constexpr std::int16_t defaultDiscs = 5;
inline constexpr std::int16_t defaultDelay = 250;
inline constexpr std::int16_t largestDelay = INT16_MAX;

// What a run of `discs` discs costs with the method it takes, beside the fewest moves four pegs
// allow; with the fewest-moves method the two are one.
struct RunCost {
    std::int16_t discs = 0;
    std::int64_t moves = 0;
    std::int64_t fewest = 0;

    bool operator==(const RunCost&) const = default;
};

// The cost of a run by `method` of the disc count typed so far, or why the text is not a count
// to run.
[[nodiscard]] std::variant<RunCost, platform::ParseError> runForecast(
    std::u16string_view discText, engine::Method method) noexcept;

// A duration rounded to two significant figures, in the unit that reads best: 2.8 ms, 370 ms.
struct ReadableDuration {
    double amount = 0.0;
    // "s", "ms", "µs" or "ns", in UTF-8.
    std::string_view unit;
    // 1 below ten units, where two figures need a decimal, else 0.
    int decimals = 0;

    bool operator==(const ReadableDuration&) const = default;
};
[[nodiscard]] ReadableDuration readableDuration(std::chrono::nanoseconds duration) noexcept;

// The wait of the largest delay, given what the default delay was measured to take: the wait
// does the same rounds for every unit of delay, so it grows in step with the delay.
[[nodiscard]] std::chrono::nanoseconds largestDelayWait(
    std::chrono::nanoseconds defaultDelayWait) noexcept;

// Times one computed wait of `d`; the measurement is taken when it is asked for, never ahead.
[[nodiscard]] std::chrono::nanoseconds measureWait(std::int16_t d);

}  // namespace hanoi4::rules
