/*
 * Checks and makes moves by hand on a TowerState, where tower[peg][0] is the peg's disc count and
 * tower[peg][1..count] its discs, the top at the count. The check functions only read the state.
 * makeHandMove runs checkHandMove first, so a refused move changes nothing. undoHandMove shifts
 * back with no check, so it must follow the matching makeHandMove.
 */
#include "rules/hand_move.h"

#include <cassert>

namespace hanoi4::rules {
namespace {

bool isPeg(std::int16_t peg) noexcept {
    return peg >= 1 && peg <= 4;
}

// Moves a disc between two pegs without checking, for the move and for its undoing.
void shift(engine::TowerState& state, std::int16_t from, std::int16_t to) noexcept {
    auto& source = state.tower[from];
    auto& target = state.tower[to];
    assert(source[0] > 0);
    // Writes above the target's top before the counts change. With a source count of 3 and a
    // target count of 1, source[3] goes to target[2], and both counts become 2.
    target[target[0] + 1] = source[source[0]];
    source[source[0]] = 0;
    --source[0];
    ++target[0];
}

}  // namespace

std::optional<MoveRefusal> checkTake(const engine::TowerState& state, std::int16_t from) noexcept {
    if (!isPeg(from) || state.tower[from][0] == 0) {
        return MoveRefusal::EmptyPeg;
    }
    return std::nullopt;
}

std::optional<MoveRefusal> checkHandMove(const engine::TowerState& state, std::int16_t from,
                                         std::int16_t to) noexcept {
    if (!isPeg(from) || !isPeg(to)) {
        return MoveRefusal::EmptyPeg;
    }
    // This is tested before emptiness, so taking from an empty peg back onto itself is reported as
    // SamePeg, not EmptyPeg.
    if (from == to) {
        return MoveRefusal::SamePeg;
    }
    if (const auto refusal = checkTake(state, from)) {
        return refusal;
    }
    const auto& source = state.tower[from];
    const auto& target = state.tower[to];
    if (target[0] > 0 && target[target[0]] < source[source[0]]) {
        return MoveRefusal::LargerOnSmaller;
    }
    return std::nullopt;
}

std::optional<MoveRefusal> makeHandMove(engine::TowerState& state, std::int16_t from,
                                        std::int16_t to) noexcept {
    // Unchecked, a peg outside 1..4 would index past the grid and an empty one below it.
    if (const auto refusal = checkHandMove(state, from, to)) {
        return refusal;
    }
    // Records both peg heights as they were before shift changes them.
    state.srctop = state.tower[from][0];
    state.dsttop = state.tower[to][0];
    shift(state, from, to);
    ++state.steps;
    return std::nullopt;
}

void undoHandMove(engine::TowerState& state, std::int16_t from, std::int16_t to) noexcept {
    shift(state, to, from);
    --state.steps;
}

bool allOnLastPeg(const engine::TowerState& state) noexcept {
    return state.tower[4][0] == state.discs;
}

}  // namespace hanoi4::rules
