#pragma once

#include <QLocale>
#include <QString>
#include <chrono>
#include <cstdint>
#include <string_view>
#include <variant>

#include "engine/solver.h"
#include "platform/conversions.h"
#include "window/words/translation.h"

namespace hanoi4::window {

// A count of 0 or more as the program writes it wherever it shows one: grouped in threes as
// numberLocale() groups them.
[[nodiscard]] QString numberText(std::int64_t count);

// A move number from 0 to `last` as the user types it to go to: digits alone, or grouped as
// numberText() writes them, spaces anywhere.
[[nodiscard]] std::variant<std::int64_t, platform::ParseError> readTypedMove(const QString& typed,
                                                                             std::int64_t last);

// A count as QCoreApplication::translate takes it to choose a plural form. A count beyond a
// million keeps its last six digits, which are all that any language's plural rules look at.
[[nodiscard]] int pluralCount(std::int64_t count) noexcept;

// What Start and the disc-count field tell of the count typed so far: the moves of a run by
// `method` beside the fewest possible, or why the text is not a count to run.
[[nodiscard]] QString runTooltip(std::u16string_view discText, engine::Method method);

// How long the default and the largest delay wait on this machine, given the default's
// measured wait.
[[nodiscard]] QString delayTooltip(std::chrono::nanoseconds defaultDelayWait);

// A duration to two significant figures in the unit that reads best, in numberLocale().
[[nodiscard]] QString durationText(std::chrono::nanoseconds duration);

}  // namespace hanoi4::window
