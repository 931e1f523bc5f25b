#include "rules/forecast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "display/step_display.h"
#include "engine/solver.h"
#include "platform/conversions.h"

namespace hanoi4::rules {
namespace {

constexpr std::int16_t defaultDelay = 250;
constexpr std::int16_t largestDelay = 32767;

std::string reasonNotACount(platform::ParseError error) {
    switch (error) {
        case platform::ParseError::Empty:
            break;
        case platform::ParseError::NotWholeNumber:
            return "Not a whole number: type a number of discs from 1 to 100.";
        case platform::ParseError::OutOfRange:
            return "Out of range: type a number of discs from 1 to 100.";
    }
    return "Type a number of discs from 1 to 100.";
}

}  // namespace

std::string groupThousands(std::int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), 1, ',');
    }
    return value < 0 ? "-" + digits : digits;
}

std::string runForecast(std::u16string_view discText) {
    const platform::Int16Reading reading = platform::toInt16(discText);
    if (!reading.ok()) {
        return reasonNotACount(reading.error());
    }
    const int discs = reading.value();
    if (!engine::isValidDiscCount(discs)) {
        return reasonNotACount(platform::ParseError::OutOfRange);
    }
    const std::int64_t moves = engine::fourpegMoves(discs);
    return std::to_string(discs) + (discs == 1 ? " disc: " : " discs: ") + groupThousands(moves) +
           (moves == 1 ? " move" : " moves") +
           " (fewest possible: " + groupThousands(engine::fewestMoves(discs)) + ")";
}

std::string readableDuration(std::chrono::nanoseconds duration) {
    double nanoseconds = std::max<double>(0.0, static_cast<double>(duration.count()));
    if (nanoseconds > 0.0) {
        // Rounded before the unit is chosen, so that 999.7 ms reads as 1.0 s.
        const double step = std::pow(10.0, std::floor(std::log10(nanoseconds)) - 1.0);
        nanoseconds = std::round(nanoseconds / step) * step;
    }
    const struct {
        double size;
        const char* name;
    } units[] = {{1e9, "s"}, {1e6, "ms"}, {1e3, "\u00b5s"}, {1.0, "ns"}};
    for (const auto& unit : units) {
        if (nanoseconds >= unit.size || unit.size == 1.0) {
            const double amount = nanoseconds / unit.size;
            char text[32];
            std::snprintf(text, sizeof text,
                          amount < 10.0 && unit.size > 1.0 ? "%.1f %s" : "%.0f %s", amount,
                          unit.name);
            return text;
        }
    }
    return {};
}

std::string delayForecast(std::chrono::nanoseconds defaultDelayWait) {
    // The wait does the same rounds for every unit of delay, so it grows in step with the delay.
    const auto largestDelayWait = defaultDelayWait * largestDelay / defaultDelay;
    // Three short lines: a tooltip does not wrap plain text by itself.
    return "The delay is a computed wait, not a timed one:\nits length depends on the speed of the "
           "machine.\nOn this machine " +
           std::to_string(defaultDelay) + " takes about " + readableDuration(defaultDelayWait) +
           " and " + std::to_string(largestDelay) + " about " + readableDuration(largestDelayWait) +
           ".";
}

std::chrono::nanoseconds measureWait(std::int16_t d) {
    const auto start = std::chrono::steady_clock::now();
    display::wait(d);
    return std::chrono::steady_clock::now() - start;
}

}  // namespace hanoi4::rules
