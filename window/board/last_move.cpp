#include "window/board/last_move.h"

namespace hanoi4::window {

std::optional<engine::Move> lastMoveShown(const BoardModel& model) {
    // A game by hand, and the run that solves it, make moves of their own, which no method chose.
    if (model.phase() == BoardModel::Phase::Playing || model.solving()) {
        return model.play().made;
    }
    const BoardModel::Position& shown = model.position();
    // A position written outside a run, as a test's may be, has no move to show.
    if (!engine::isValidDiscCount(shown.discs) || shown.steps < 1 ||
        shown.steps > engine::totalMoves(shown.discs, model.method())) {
        return std::nullopt;
    }
    return engine::moveAt(shown.discs, shown.steps, model.method());
}

}  // namespace hanoi4::window
