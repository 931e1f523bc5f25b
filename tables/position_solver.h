#pragma once

// Moves every disc of any position to peg 4: in the fewest moves four pegs allow for up to
// exactRange discs, and by a bounded method above that. Toolkit-free.
//
// The fewest moves come from the caller's ExactTables (exact_tables.h): each function that needs
// a table takes them, and builds the table it needs unless it is built, on the calling thread. A
// caller that must not wait builds the table first, on a thread of its own. A solution then walks
// downhill through the table, a few look-ups per move; a count of the fewest moves is such a
// walk, counted (well under a millisecond at the exact range).

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/random_access.h"
#include "engine/solver.h"
#include "engine/tower_state.h"
#include "positions/position.h"
#include "tables/exact_tables.h"

namespace hanoi4::engine {

// Above the exact range, the method places the smaller discs by the table of this many: it is
// built in about a second where the exact range's takes minutes and 0.67 GiB, and the moves
// this costs against the larger table are few (docs/performance.md).
inline constexpr int boundedTableDiscs = 12;

// The disc count of the table that solve() uses for `discs` discs: their own within the exact
// range, boundedTableDiscs above it. Clamped to 1 for a count below.
[[nodiscard]] int tableDiscsFor(int discs) noexcept;
[[nodiscard]] int tableDiscsFor(const Position& position) noexcept;

// The fewest moves from `position` to every disc on peg 4, or nothing above exactRange discs.
// Builds the disc count's table unless it is built.
[[nodiscard]] std::optional<std::int64_t> fewestMovesFrom(ExactTables& tables,
                                                          const Position& position);
// The same from a table already built, for a thread that must not wait: nothing while the disc
// count's table is not built either. Never builds.
[[nodiscard]] std::optional<std::int64_t> fewestMovesIfBuilt(const ExactTables& tables,
                                                             const Position& position) noexcept;

// The positions farthest from a whole tower: how many fewest moves they lie from it, how many of
// them there are and the first of them in the table's order.
struct Farthest {
    std::int64_t moves = 0;
    std::uint64_t count = 0;
    Position example;
};

// The positions of `discs` (1..exactRange) discs farthest from the tower of them on `peg`:
// the table's farthest positions with pegs `peg` and 4 traded, since relabelling the pegs keeps
// distances. Builds the table unless it is built; throws std::out_of_range for a count outside
// 1..exactRange or a peg outside 1..4.
[[nodiscard]] Farthest farthestFromTower(ExactTables& tables, int discs, int peg);

// The most moves that the method above the exact range makes for `discs` (1..maxDiscs) discs,
// from any position: discs + FS(1) + … + FS(discs − 1), FS being fewestMoves. That is
// 5.3 FS(20), 9.9 FS(50) and 15.9 FS(100); the method's moves come well below it (see
// solver_quality in bench/). 0 for a count outside 1..maxDiscs.
[[nodiscard]] std::int64_t approximateBound(int discs) noexcept;

// The moves from a position to every disc on peg 4, made one at a time. It keeps the position
// they lead to, so it can be followed move by move (through Solver::checkedMove, say). Each
// move it gives is legal in the position it has reached. It reads the table it was made with,
// so it must not outlive the ExactTables that hold it.
class Solution;

namespace detail {
// solveWithExactTop() with the table of `exactDiscs` discs given, none for 0.
Solution solveWithTable(const DistanceTable* table, const Position& position, int exactDiscs);
}  // namespace detail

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
    friend Solution detail::solveWithTable(const DistanceTable* table, const Position& position,
                                           int exactDiscs);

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
    // The table of tableDiscs_ discs; none when the table places no disc.
    const ExactTables::Table* table_ = nullptr;
    // How discs 1..m are gathered onto a peg, for every m and peg, chosen before the first move.
    std::vector<Choice> choices_;
    std::vector<Task> tasks_;
};

// The fewest moves from `position` for up to exactRange discs; above that, the method whose
// length approximateBound bounds, with isFewest() false. Builds the disc count's table (or the
// exactRange table) unless it is built.
[[nodiscard]] Solution solve(ExactTables& tables, const Position& position);

// The method above the exact range, with only the smallest `exactDiscs` discs (0..exactRange, at
// most the discs of the position) placed by the table: solve() uses exactRange, and a smaller
// number lets the method be measured against the fewest moves. Throws std::out_of_range for an
// `exactDiscs` outside that range. isFewest() is true only when exactDiscs is every disc.
[[nodiscard]] Solution solveWithExactTop(ExactTables& tables, const Position& position,
                                         int exactDiscs);

// The number of moves of solve(tables, position), for a thread that must not wait: nothing while
// the table it needs is not built. Never builds. Above the exact range it is the bounded
// method's, which no position's fewest moves exceed: "at most" that many.
[[nodiscard]] std::optional<std::int64_t> solutionLengthIfBuilt(const ExactTables& tables,
                                                                const Position& position);

// The first move of solve(tables, position), or nothing when every disc already stands on peg 4.
[[nodiscard]] std::optional<Move> hint(ExactTables& tables, const Position& position);

// Shows `solution` from its move `from` (0..length) as a run shows its moves: the position after
// move `from` with that step count, each later move through Solver::checkedMove, the last
// position once more, then finished(). The state gets the positions (placePosition) and the step
// counts. Throws std::out_of_range for a `from` outside 0..length before showing anything, and
// passes on whatever the hook throws.
void showSolution(TowerState& state, StepHook& hook, Solution solution, std::int64_t from = 0);

}  // namespace hanoi4::engine
