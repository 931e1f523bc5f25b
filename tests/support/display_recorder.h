#pragma once
// A run's displays as the engine shows them, recorded: the position and step count of each, and
// how many closing lines followed. For tests of the engine that follow a run without a window.

#include <cstdint>
#include <variant>
#include <vector>

#include "engine/solver.h"
#include "engine/tower_state.h"
#include "positions/position.h"

namespace hanoi4::testing {

class DisplayRecorder final : public engine::StepHook {
public:
    explicit DisplayRecorder(const engine::TowerState& state) : state_(state) {}
    void cetak() override {
        shown.push_back(std::get<engine::Position>(engine::positionOf(state_)));
        steps.push_back(state_.steps);
    }
    void finished() override { ++closings; }

    std::vector<engine::Position> shown;
    std::vector<std::int64_t> steps;
    int closings = 0;

private:
    const engine::TowerState& state_;
};

}  // namespace hanoi4::testing
