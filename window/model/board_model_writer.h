#pragma once
// The writing side of the board model: the one way to change what every view of the board shows.
// Only the run's library links the target that exports this header (hanoi4_model_writer), and the
// tests' and benchmarks' stand-in for it, so a view that includes it fails to build; the exports
// link it too, privately, for a model of their own that no window shows. Event thread only, as
// the model it writes.

#include <cstdint>

#include "engine/solver.h"
#include "engine/tower_state.h"
#include "platform/text_surface.h"
#include "window/model/board_model.h"

namespace hanoi4::window {

class BoardModelWriter {
public:
    explicit BoardModelWriter(BoardModel& model) noexcept : model_(model) {}

    [[nodiscard]] const BoardModel& model() const noexcept { return model_; }
    // The text a display is printed on; publish() makes it the board's.
    [[nodiscard]] platform::TextSurface& printout() noexcept { return model_.printout_; }
    // A new run of `discs` discs by `method` begins; what views kept of the last run is void.
    void beginRun(std::int16_t discs, engine::Method method);
    // A run of `moves` moves begins that takes a position of a game to the end by the
    // fewest moves, or by a bounded method where they are not known.
    void beginSolution(std::int64_t moves);
    void setPhase(BoardModel::Phase phase);
    // Back to the board of a first start: no run, no position, nothing printed.
    void reset();
    // Makes the display just printed on printout() the board's: the position of `state`,
    // with the closing line when `closed`. Every view has it on the screen when this returns.
    void publish(const engine::TowerState& state, bool closed);
    // What a game shows besides its position; sent apart from a display when only it changes.
    void setPlay(const BoardModel::Play& play);

private:
    BoardModel& model_;
};

}  // namespace hanoi4::window
