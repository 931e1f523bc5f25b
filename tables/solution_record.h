#pragma once

// The moves of a Solution as far as they have been made, kept so that any display of the
// solution can be shown again without working the moves out afresh, and a cursor on one of
// them. Toolkit-free; one thread at a time.
//
// A solution knows only its next move, so showing move k again would otherwise replay k moves:
// some 379,000 for a bounded solution of 100 discs. The record keeps each move given so far in
// one byte (the pegs it left and reached; the disc is the one on top there) and, every
// checkpointInterval moves, the whole position (104 bytes), well under two bytes a move in all:
// about 400 KB for the longest solutions of 100 discs. Going to move k costs the moves between
// the cursor and k, or between k and the nearest checkpoint where that is fewer: at most
// checkpointInterval / 2 moves and a copy of a position, however long the solution. Moves past
// those made so far are worked out from the solution then, and kept.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/random_access.h"
#include "engine/solver.h"
#include "engine/tower_state.h"
#include "positions/position.h"
#include "tables/position_solver.h"

namespace hanoi4::engine {

class SolutionRecord {
public:
    // A checkpoint lies at every multiple of this many moves.
    static constexpr std::int64_t checkpointInterval = 1024;

    // The record of solve(tables, start), with its cursor at move 0. Builds the disc count's
    // table when it is not built, as solve() does, and must not outlive `tables`, as a Solution
    // must not.
    SolutionRecord(ExactTables& tables, const Position& start);

    // The position the solution starts from.
    [[nodiscard]] const Position& start() const noexcept { return checkpoints_.front(); }
    // The number of moves of the whole solution.
    [[nodiscard]] std::int64_t length() const noexcept { return length_; }
    // The number of moves worked out and kept so far.
    [[nodiscard]] std::int64_t kept() const noexcept {
        return static_cast<std::int64_t>(moves_.size());
    }
    // The bytes the kept moves and checkpoints take.
    [[nodiscard]] std::size_t bytes() const noexcept;

    // The move the cursor is on: the position() shown is the one after that many moves.
    [[nodiscard]] std::int64_t cursor() const noexcept { return cursor_; }
    [[nodiscard]] const Position& position() const noexcept { return position_; }
    // The move that led to the cursor's position; nothing at move 0.
    [[nodiscard]] std::optional<Move> lastMove() const noexcept;

    // Puts the cursor on move `move` (0..length()). Throws std::out_of_range for another move, or
    // when the solution ends before `move`, without moving the cursor.
    void moveTo(std::int64_t move);
    // Makes the move after the cursor, worked out now if it has not been, and gives it; nothing
    // at the end of the solution.
    std::optional<Move> next();

private:
    // Works the solution out one move further and keeps that move; false once it has ended.
    bool workOutNext();
    void forward();
    void back();

    Solution solution_;
    std::int64_t length_;
    // The pegs of each move, less one: the peg left in bits 2..3, the peg reached in bits 0..1.
    std::vector<std::uint8_t> moves_;
    // The position after i × checkpointInterval moves, for every such move kept; [0] is the start.
    std::vector<Position> checkpoints_;
    Position position_;
    std::int64_t cursor_ = 0;
};

// Shows the record's solution from move `from` (0..length) as showSolution shows a solution: the
// position after move `from` with that step count, each later move through Solver::checkedMove,
// the last position once more, then finished(). The record's cursor follows every move shown, so
// a run held by the hook leaves it on the display held. Throws std::out_of_range for a `from`
// outside 0..length before showing anything, and passes on whatever the hook throws.
void showRecord(TowerState& state, StepHook& hook, SolutionRecord& record, std::int64_t from);

}  // namespace hanoi4::engine
