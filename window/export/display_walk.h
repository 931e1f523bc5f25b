#pragma once
// The displays of a part of a run, as the engine's solver makes them, for an export to draw.

#include <cstdint>
#include <functional>

#include "engine/solver.h"
#include "engine/tower_state.h"

namespace hanoi4::window {

// Calls `each` with the displays `from` on of a run of `discs` discs by `method`, at most
// `count` of them, in order; `closed` for the run's closing display. `each` returns false to
// stop, and so does forEachDisplay then; true when every display asked for was handed over.
using EachDisplay = std::function<bool(const engine::TowerState& state, bool closed)>;
bool forEachDisplay(std::int16_t discs, engine::Method method, std::int64_t from,
                    std::int64_t count, const EachDisplay& each);

}  // namespace hanoi4::window
