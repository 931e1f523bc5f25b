#pragma once
// The displays of a part of a run, as the engine's solver makes them, or of a game played by hand,
// move by move, for an export to draw.

#include <cstdint>
#include <functional>

#include "board_export.h"
#include "engine/random_access.h"
#include "engine/tower_state.h"

namespace hanoi4::window {

// Calls `each` with the displays `request.from` on of the run or the game the request exports, at
// most `count` of them, in order; `closed` for a run's closing display, and for a game's display
// with every disc on peg 4. `each` returns false to stop, and so does forEachDisplay then, as it
// does at a game's move that is not legal where it is made; true when every display asked for was
// handed over.
using EachDisplay = std::function<bool(const engine::TowerState& state, bool closed)>;
bool forEachDisplay(const ExportRequest& request, std::int64_t count, const EachDisplay& each);

// Move `number` (1 the first) of the run or the game the request exports.
[[nodiscard]] engine::Move moveOf(const ExportRequest& request, std::int64_t number);

}  // namespace hanoi4::window
