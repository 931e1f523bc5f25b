#pragma once

// Any point of any run, worked out from the recursion in O(n) without making the moves before it.
// The results agree with Solver::run move for move: the same splits, pegs and tie rule.
//
// Display k is the position after move k: display 0 is the start and display totalMoves the end.
// Every function here but totalMoves throws std::out_of_range for a disc count outside
// 1..maxDiscs or a move number outside the range it names, before it changes anything.

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/solver.h"
#include "engine/tower_state.h"

namespace hanoi4::engine {

// The moves of a whole run of `n` discs; 0 for a count outside 1..maxDiscs.
[[nodiscard]] constexpr std::int64_t totalMoves(int n, Method method) noexcept {
    return method == Method::SplitOfThree ? fourpegMoves(n) : fewestMoves(n);
}

// Sets `state` as Solver::run leaves it after move k (0..totalMoves): tower, pegs, discs, steps,
// peg1..peg4, and for k ≥ 1 srctop and dsttop of move k and the split that move saw (split stays
// as it was where the run has not set it yet). Levels above n and `pausing` are left alone, as a
// run leaves them.
void setPositionAfter(TowerState& state, int n, std::int64_t k, Method method);

// The position after move k (0..totalMoves) in a fresh state: every cell above the discs is 0.
[[nodiscard]] TowerState positionAfter(int n, std::int64_t k, Method method);

struct Move {
    std::int16_t disc;  // size, 1 the smallest
    std::int16_t from;  // peg 1..4
    std::int16_t to;    // peg 1..4
    bool operator==(const Move&) const = default;
};

// Move k, 1..totalMoves.
[[nodiscard]] Move moveAt(int n, std::int64_t k, Method method);

// One recursive call of the solver: `discs` discs from one peg to another on four pegs or, for
// the classic method, on three. Its moves are firstMove..lastMove of the run.
struct SubTask {
    std::int16_t discs;
    std::int16_t from;
    std::int16_t to;
    bool fourPegs;
    std::int64_t firstMove;
    std::int64_t lastMove;
    bool operator==(const SubTask&) const = default;
};

// The calls under way, outermost (the whole tower) first; at most one per disc, so it needs no
// allocation.
class SubTasks {
public:
    [[nodiscard]] std::size_t size() const noexcept { return count_; }
    [[nodiscard]] const SubTask& operator[](std::size_t i) const noexcept { return items_[i]; }
    [[nodiscard]] const SubTask* begin() const noexcept { return items_.data(); }
    [[nodiscard]] const SubTask* end() const noexcept { return items_.data() + count_; }

    void push_back(const SubTask& task) noexcept { items_[count_++] = task; }

private:
    std::array<SubTask, maxDiscs> items_{};
    std::size_t count_ = 0;
};

// The calls under way while move k is made, down to the one that makes it, for k in
// 1..totalMoves; for k = 0 (the start) only the whole tower.
[[nodiscard]] SubTasks subtasksAt(int n, std::int64_t k, Method method);

// The displays where the run's top-level parts begin and end: 0; the upper discs set aside; the
// lower group on peg 4; totalMoves. A tower of one to three discs has only the first and the last.
// Any k is accepted: the first boundary after k is at most totalMoves, the last before it at
// least 0.
[[nodiscard]] std::int64_t nextBoundary(int n, std::int64_t k, Method method);
[[nodiscard]] std::int64_t previousBoundary(int n, std::int64_t k, Method method);

}  // namespace hanoi4::engine
