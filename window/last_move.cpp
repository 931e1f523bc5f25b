#include "window/last_move.h"

namespace hanoi4::window {

std::optional<engine::Move> lastMoveShown(const BoardModel& model) {
    // A game by hand makes moves of its own, which the method did not choose.
    if (model.phase() == BoardModel::Phase::Playing) {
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
