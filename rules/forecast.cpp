/*
 * Computes the figures shown beside the two input fields: what a run of the typed disc count will
 * cost in moves, and how long waits last. runForecast reads the text with the platform's Int16
 * conversion, refuses a count the engine does not accept, and asks the solver for the run's total
 * and the fewest moves. readableDuration rounds a measured time to two significant figures before
 * it chooses the unit. measureWait times one real display::wait, and largestDelayWait scales that
 * time to the largest delay.
 */
#include "rules/forecast.h"

#include <algorithm>
#include <cmath>

#include "display/step_display.h"
#include "engine/random_access.h"
#include "engine/solver.h"

namespace hanoi4::rules {

std::variant<RunCost, platform::ParseError> runForecast(std::u16string_view discText,
                                                        engine::Method method) noexcept {
    const platform::Int16Reading reading = platform::toInt16(discText);
    if (!reading.ok()) {
        // A text that is not a number at all passes on the conversion's own error unchanged.
        return reading.error();
    }
    const std::int16_t discs = reading.value();
    if (!engine::isValidDiscCount(discs)) {
        // A number that fits Int16 but is no disc count the engine accepts reads as out of range.
        return platform::ParseError::OutOfRange;
    }
    return RunCost{discs, engine::totalMoves(discs, method), engine::fewestMoves(discs)};
}

ReadableDuration readableDuration(std::chrono::nanoseconds duration) noexcept {
    // A negative duration counts as zero. Zero skips the rounding, because log10(0) is minus
    // infinity.
    double nanoseconds = std::max<double>(0.0, static_cast<double>(duration.count()));
    if (nanoseconds > 0.0) {
        // Rounded before the unit is chosen, so that 999.7 ms reads as 1.0 s.
        const double step = std::pow(10.0, std::floor(std::log10(nanoseconds)) - 1.0);
        nanoseconds = std::round(nanoseconds / step) * step;
    }
    const struct {
        double size;
        std::string_view name;
    } units[] = {{1e9, "s"}, {1e6, "ms"}, {1e3, "\u00b5s"}, {1.0, "ns"}};
    for (const auto& unit : units) {
        // The first unit not larger than the duration is taken. Nanoseconds are taken whatever is
        // left, zero included, so the final return is never reached.
        if (nanoseconds >= unit.size || unit.size == 1.0) {
            const double amount = nanoseconds / unit.size;
            // Below ten units two figures need one decimal; whole nanoseconds never get one.
            const int decimals = amount < 10.0 && unit.size > 1.0 ? 1 : 0;
            return {amount, unit.name, decimals};
        }
    }
    return {};
}

std::chrono::nanoseconds largestDelayWait(std::chrono::nanoseconds defaultDelayWait) noexcept {
    // Multiplying before dividing keeps the integer division from dropping the fraction of the
    // ratio 32767/250. A 2 ms default gives 2,000,000 × 32767 / 250 = 262,136,000 ns, about 262
    // ms.
    return defaultDelayWait * largestDelay / defaultDelay;
}

std::chrono::nanoseconds measureWait(std::int16_t d) {
    // steady_clock does not jump with changes to the wall clock, so the difference is the time the
    // wait really took.
    const auto start = std::chrono::steady_clock::now();
    display::wait(d);
    return std::chrono::steady_clock::now() - start;
}

}  // namespace hanoi4::rules
