#pragma once

#include <optional>

#include "engine/random_access.h"
#include "window/model/board_model.h"

namespace hanoi4::window {

// The move that led to the display the board shows: none at display 0 or before a run. The
// closing display keeps the last move's, as its position is the same. In a game by hand, the
// user's last move.
[[nodiscard]] std::optional<engine::Move> lastMoveShown(const BoardModel& model);

}  // namespace hanoi4::window
