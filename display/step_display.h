#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/solver.h"
#include "engine/tower_state.h"
#include "platform/text_surface.h"
#include "platform/translatable.h"
#include "platform/window_services.h"

namespace hanoi4::display {

// The board's words and the pause question, in English; a run shows them in the user's language.
//: Starts the board's first line; the step count follows directly, after a space of its own.
//: Keep the space at the end.
inline constexpr platform::Marked stepLabel{"Board", QT_TRANSLATE_NOOP("Board", "Step: ")};
//: The line below the board at the end of a run: the tower has arrived.
inline constexpr platform::Marked closingLine{"Board", QT_TRANSLATE_NOOP("Board", "That is all.")};
//: Asked when the user has pressed Pause; OK goes on with the run, Cancel ends the program.
inline constexpr platform::Marked pauseQuestion{
    "Pause", QT_TRANSLATE_NOOP("Pause", "Do you want to Continue the Game?")};

// The board's words in one language.
struct BoardWords {
    std::string stepLabel;
    std::string closingLine;
};
[[nodiscard]] BoardWords boardWords(const platform::Translator& translator);

// Thrown out of a step when the program has ended, so that the run unwinds without printing more.
struct RunEnded {};
// Thrown out of a step when the user holds the run: the display stays, and nothing more is asked.
struct RunHeld {};

inline constexpr int roundsPerDelayUnit = 10000;

// Calls `round` `d` × 10000 times, and not at all for a `d` of 0 or less.
template <class Round>
void waitRounds(std::int16_t d, Round&& round) {
    for (int i = 1; i <= d; ++i) {
        for (int j = 1; j <= roundsPerDelayUnit; ++j) {
            round();
        }
    }
}

// Busy-waits for `d` × 10000 rounds of arithmetic; the pace depends on the machine by design.
void wait(std::int16_t d) noexcept;

// Prints the display of `state` on a cleared `surface`: the step line, `label` (English unless
// told) and the count, one row per level from the top, and an empty line.
void printBoard(platform::TextSurface& surface, const engine::TowerState& state,
                std::string_view label = stepLabel.text);
// Prints `line` (English unless told), which closes a run, below its last display.
void printClosingLine(platform::TextSurface& surface, std::string_view line = closingLine.text);

// Shows each step of one run on the window: the board, then the beep, the wait, the window's
// events and the pause question. Make one for every run.
class StepDisplay final : public engine::StepHook {
public:
    // How a step waits for a delay; wait() unless a test watches the waits.
    using Wait = void (*)(std::int16_t d);

    // `delay` paces the steps until the delay field first holds a number.
    StepDisplay(engine::TowerState& state, platform::WindowServices& services,
                std::int16_t delay = 0, Wait wait = display::wait)
        : state_(state),
          services_(services),
          wait_(wait),
          words_(boardWords(services)),
          lastDelay_(delay) {}
    StepDisplay(const StepDisplay&) = delete;
    StepDisplay& operator=(const StepDisplay&) = delete;

    void cetak() override;
    void finished() override;
    void tdelay();

    // The delay that paced the latest step.
    [[nodiscard]] std::int16_t currentDelay() const noexcept { return lastDelay_; }

private:
    void askToContinue();
    // Ends the step when the program has ended or the user has held the run.
    void stopIfEnded() const;
    void stopIfHeld() const;

    engine::TowerState& state_;
    platform::WindowServices& services_;
    Wait wait_;
    // Translated once, so that a step allocates nothing.
    BoardWords words_;
    // A delay field caught half-edited during a run keeps the pace it had.
    std::int16_t lastDelay_ = 0;
};

}  // namespace hanoi4::display
