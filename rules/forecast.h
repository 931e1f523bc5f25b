#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace hanoi4::rules {

// 68719476729 as "68,719,476,729": move counts run to eleven digits and are read at a glance.
[[nodiscard]] std::string groupThousands(std::int64_t value);

// What a run of the disc count typed so far will cost with the designed method, beside the fewest
// moves four pegs allow, or why the text is not a count to run.
[[nodiscard]] std::string runForecast(std::u16string_view discText);

// How long the computed wait of the default and of the largest delay lasts on this machine,
// given what the default delay was measured to take.
[[nodiscard]] std::string delayForecast(std::chrono::nanoseconds defaultDelayWait);

// A duration to two significant figures in the unit that reads best: "2.8 ms", "370 ms", "1.2 s".
[[nodiscard]] std::string readableDuration(std::chrono::nanoseconds duration);

// Times one computed wait of `d`; the measurement is taken when it is asked for, never ahead.
[[nodiscard]] std::chrono::nanoseconds measureWait(std::int16_t d);

}  // namespace hanoi4::rules
