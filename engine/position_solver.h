#pragma once

// Moves every disc of any position to peg 4: in the fewest moves four pegs allow for up to
// exactRange discs, and by a bounded method above that. Toolkit-free.
//
// The fewest moves come from a table per disc count of the distance of every one of the 4^n
// positions to the goal, one byte each, found by a breadth-first search backwards from the goal.
// A table is built at its first use (about a second and 16 MiB for 12 discs, a few milliseconds
// up to 8) and kept for the life of the program; building is safe from any thread, and each table
// is built once. A solution then walks downhill through the table, one look-up per move.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/position.h"
#include "engine/random_access.h"
#include "engine/solver.h"
#include "engine/tower_state.h"

namespace hanoi4::engine {

// The most discs whose fewest moves are known.
inline constexpr int exactRange = 12;

// Builds the table for `discs` (1..exactRange) unless it is built; returns at once when it is.
// For a thread that wants the first solution not to wait. Throws std::out_of_range otherwise.
void prepareExact(int discs);
// Whether the table for `discs` is built, so that the fewest moves of that many discs come at
// once; false for a count outside 1..exactRange.
[[nodiscard]] bool exactReady(int discs) noexcept;

// The fewest moves from `position` to every disc on peg 4, or nothing above exactRange discs.
// Builds the disc count's table at its first use.
[[nodiscard]] std::optional<std::int64_t> fewestMovesFrom(const Position& position);

// The most moves that the method above the exact range makes for `discs` (1..maxDiscs) discs,
// from any position: discs + FS(1) + … + FS(discs − 1), FS being fewestMoves. That is
// 5.3 FS(20), 9.9 FS(50) and 15.9 FS(100); the method's moves come well below it (see
// solver_quality in bench/). 0 for a count outside 1..maxDiscs.
[[nodiscard]] std::int64_t approximateBound(int discs) noexcept;

// The moves from a position to every disc on peg 4, made one at a time. It keeps the position
// they lead to, so it can be followed move by move (through Solver::checkedMove, say). Each
// move it gives is legal in the position it has reached.
class Solution {
public:
    // Whether these are the fewest moves from the position.
    [[nodiscard]] bool isFewest() const noexcept { return fewest_; }
    // The number of moves of the whole solution.
    [[nodiscard]] std::int64_t length() const noexcept { return length_; }
    // The number of moves given so far.
    [[nodiscard]] std::int64_t made() const noexcept { return made_; }
    // The position after the moves given so far.
    [[nodiscard]] const Position& position() const noexcept { return position_; }
    // The next move, already made in position(); nothing once every disc stands on peg 4.
    // O(1) amortised per move, and memory of O(discs) whatever the length.
    [[nodiscard]] std::optional<Move> next();

private:
    friend Solution solveWithExactTop(const Position& position, int exactDiscs);

    // One part of the method still to be made; the stack of them is the method's recursion.
    struct Task {
        enum class Kind : std::uint8_t {
            Gather,  // discs 1..count, where they stood at the start, onto `to`
            Exact,   // discs 1..count onto `to` by the table
            Group,   // discs low+1..count, where they stood, onto `to` on the pegs but `a`
            Tower4,  // the top `count` discs, a tower, from `from` to `to` over `a` and `b`
            Tower3,  // the top `count` discs, a tower, from `from` to `to` over `a`
            Single,  // the top disc of `from` onto `to`
        };
        Kind kind;
        std::int16_t count = 0;
        std::int16_t low = 0;
        std::int8_t from = 0;
        std::int8_t to = 0;
        std::int8_t a = 0;
        std::int8_t b = 0;
    };
    // How discs 1..m go onto a peg: by the table; disc m is there and stays; the others gathered
    // on `spare` and back as a tower once disc m is there; or the upper `split` discs gathered
    // on `spare`, the rest moved on the other three pegs, and the upper ones back.
    struct Choice {
        enum class Kind : std::uint8_t { Exact, Stay, Aside, Group };
        Kind kind = Kind::Exact;
        std::int8_t spare = 0;
        std::int16_t split = 0;
    };

    explicit Solution(const Position& position) : position_(position) {}
    void expand(const Task& task);
    std::optional<Move> exactStep(int discs, int peg);

    Position position_;
    bool fewest_ = false;
    std::int64_t length_ = 0;
    std::int64_t made_ = 0;
    int tableDiscs_ = 0;
    // How discs 1..m are gathered onto a peg, for every m and peg, chosen before the first move.
    std::vector<Choice> choices_;
    std::vector<Task> tasks_;
};

// The fewest moves from `position` for up to exactRange discs; above that, the method whose
// length approximateBound bounds, with isFewest() false. Builds the disc count's table (or the
// exactRange table) at its first use.
[[nodiscard]] Solution solve(const Position& position);

// The method above the exact range, with only the smallest `exactDiscs` discs (0..exactRange, at
// most the discs of the position) placed by the table: solve() uses exactRange, and a smaller
// number lets the method be measured against the fewest moves. Throws std::out_of_range for an
// `exactDiscs` outside that range. isFewest() is true only when exactDiscs is every disc.
[[nodiscard]] Solution solveWithExactTop(const Position& position, int exactDiscs);

// The first move of solve(position), or nothing when every disc already stands on peg 4.
[[nodiscard]] std::optional<Move> hint(const Position& position);

// Shows `solution` from its move `from` (0..length) as a run shows its moves: the position after
// move `from` with that step count, each later move through Solver::checkedMove, the last
// position once more, then finished(). The state gets the positions (placePosition) and the step
// counts. Throws std::out_of_range for a `from` outside 0..length before showing anything, and
// passes on whatever the hook throws.
void showSolution(TowerState& state, StepHook& hook, Solution solution, std::int64_t from = 0);

namespace detail {
// A fresh table for `discs` (1..exactRange), not kept: the distance of every position, numbered
// with disc d's peg less one in bits 2d − 2 and 2d − 1, to every disc on peg 4. For timing the
// build; throws std::out_of_range for another count.
[[nodiscard]] std::vector<std::uint8_t> buildDistanceTable(int discs);
}  // namespace detail

}  // namespace hanoi4::engine
