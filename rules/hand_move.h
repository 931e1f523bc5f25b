#pragma once

#include <cstdint>
#include <optional>

#include "engine/tower_state.h"

namespace hanoi4::rules {

// Why a move by hand is not allowed.
enum class MoveRefusal {
    SamePeg,          // taken from a peg and put back on it
    EmptyPeg,         // no disc on the peg to take from
    LargerOnSmaller,  // the disc is larger than the top disc of the peg to put on
};

// Whether the top disc of peg `from` may go onto peg `to` (both 1..4) in `state`; nothing when it
// may. Pegs outside 1..4 are a caller's error and are refused as an empty peg.
[[nodiscard]] std::optional<MoveRefusal> checkHandMove(const engine::TowerState& state,
                                                       std::int16_t from, std::int16_t to) noexcept;

// Whether a disc may be taken from peg `from` (1..4) in `state`, before the peg to put it on is
// chosen; nothing when it may. A peg outside 1..4 is refused as an empty peg.
[[nodiscard]] std::optional<MoveRefusal> checkTake(const engine::TowerState& state,
                                                   std::int16_t from) noexcept;

// Moves the top disc of `from` onto `to` and counts the move, as a run's move does, but shows
// nothing. Meant for a move that checkHandMove allows; any other is refused with checkHandMove's
// reason and leaves the state as it was, so a caller that has checked the move may ignore the
// answer.
std::optional<MoveRefusal> makeHandMove(engine::TowerState& state, std::int16_t from,
                                        std::int16_t to) noexcept;

// Takes back the move of the top disc of `to` from `from` that makeHandMove made, and uncounts it.
void undoHandMove(engine::TowerState& state, std::int16_t from, std::int16_t to) noexcept;

// Every disc stands on peg 4.
[[nodiscard]] bool allOnLastPeg(const engine::TowerState& state) noexcept;

}  // namespace hanoi4::rules
