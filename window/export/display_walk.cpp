// The solver run from the first display asked for, stopped once the last one is out; a game's
// moves made one by one.
#include "display_walk.h"

#include <optional>

#include "engine/random_access.h"
#include "positions/position.h"

namespace hanoi4::window {
namespace {

// Thrown out of the solver's recursion once the displays asked for are out.
struct Done {};

class Walk final : public engine::StepHook {
public:
    Walk(const engine::TowerState& state, std::int64_t count, std::int64_t last,
         const EachDisplay& each)
        : state_(state), count_(count), last_(last), each_(each) {}

    void cetak() override {
        // The run shows its last position twice; the export draws it once, closed.
        if (handed_ > 0 && state_.steps == shownSteps_) {
            return;
        }
        shownSteps_ = state_.steps;
        ++handed_;
        if (!each_(state_, state_.steps == last_)) {
            stopped_ = true;
            throw Done{};
        }
        if (handed_ == count_) {
            throw Done{};
        }
    }
    void finished() override {}

    [[nodiscard]] bool stopped() const noexcept { return stopped_; }

private:
    const engine::TowerState& state_;
    std::int64_t count_;
    std::int64_t last_;
    const EachDisplay& each_;
    std::int64_t handed_ = 0;
    std::int64_t shownSteps_ = -1;
    bool stopped_ = false;
};

// A game's displays, from its start: each of its moves made on the position in turn.
bool forEachGameDisplay(const ExportGame& game, std::int64_t from, std::int64_t count,
                        const EachDisplay& each) {
    engine::Position position = game.start;
    engine::TowerState state = engine::towerStateOf(position);
    const auto last = static_cast<std::int64_t>(game.moves.size());
    for (std::int64_t display = 0; display <= last && display < from + count; ++display) {
        if (display > 0) {
            const engine::Move& move = game.moves[static_cast<std::size_t>(display - 1)];
            const std::optional<engine::Move> legal = position.moveBetween(move.from, move.to);
            if (!legal || *legal != move) {
                return false;
            }
            position.apply(*legal);
        }
        if (display < from) {
            continue;
        }
        engine::placePosition(state, position);
        state.steps = display;
        if (!each(state, position.allOn(4))) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool forEachDisplay(const ExportRequest& request, std::int64_t count, const EachDisplay& each) {
    if (count <= 0) {
        return true;
    }
    if (request.game) {
        return forEachGameDisplay(*request.game, request.from, count, each);
    }
    engine::TowerState state;
    Walk walk(state, count, engine::totalMoves(request.discs, request.method), each);
    try {
        engine::Solver(state, walk).run(request.discs, request.method, request.from);
    } catch (const Done&) {
        // The last display asked for is out, or `each` stopped the walk.
    }
    return !walk.stopped();
}

engine::Move moveOf(const ExportRequest& request, std::int64_t number) {
    return request.game ? request.game->moves[static_cast<std::size_t>(number - 1)]
                        : engine::moveAt(request.discs, number, request.method);
}

}  // namespace hanoi4::window
