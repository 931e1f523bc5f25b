// The solver run from the first display asked for, stopped once the last one is out.
#include "display_walk.h"

#include "engine/random_access.h"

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

}  // namespace

bool forEachDisplay(std::int16_t discs, engine::Method method, std::int64_t from,
                    std::int64_t count, const EachDisplay& each) {
    if (count <= 0) {
        return true;
    }
    engine::TowerState state;
    Walk walk(state, count, engine::totalMoves(discs, method), each);
    try {
        engine::Solver(state, walk).run(discs, method, from);
    } catch (const Done&) {
        // The last display asked for is out, or `each` stopped the walk.
    }
    return !walk.stopped();
}

}  // namespace hanoi4::window
