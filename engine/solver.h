#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "engine/tower_state.h"

namespace hanoi4::engine {

// Whoever shows the run, filled in by the display layer. Either call may throw to abandon the run.
class StepHook {
public:
    // The position in the state has changed (or is to be shown once more at the end).
    virtual void cetak() = 0;
    // The run is over: the closing line goes below the last display.
    virtual void finished() = 0;

protected:
    ~StepHook() = default;
};

// fourpeg sets the bottom three discs apart at every level, whatever the count.
inline constexpr std::int16_t fourpegSplit = 3;

[[nodiscard]] constexpr bool isValidDiscCount(int count) noexcept {
    return count >= 1 && count <= maxDiscs;
}

// How a run moves the tower. The split of three is the program's own method and the default.
enum class Method { SplitOfThree, FewestMoves };

namespace detail {
struct Path;
}  // namespace detail

// Moves a tower from peg 1 to peg 4 by a recursive method, showing every move.
class Solver {
public:
    Solver(TowerState& state, StepHook& hook) noexcept : state_(state), hook_(hook) {}
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    // Sets the state to the position after move `from` of a run of `count` discs by `method`,
    // shows it, and makes and shows every later move, the last one twice; then finished(). A run
    // from 0 starts with the whole tower on peg 1. Getting to `from` costs O(count), whatever
    // `from` is. A count outside 1..maxDiscs or a `from` outside 0..totalMoves throws
    // std::out_of_range before the state changes.
    void run(std::int16_t count, Method method = Method::SplitOfThree, std::int64_t from = 0);

    // Moves the top disc of `source` onto `desti` and shows it, as a move of a run would be.
    // Throws std::invalid_argument, before the state changes, unless both are pegs 1..4, apart,
    // `source` holds a disc and `desti` is empty or has a larger disc on top.
    void checkedMove(std::int16_t source, std::int16_t desti);

private:
    // The run's own procedures, which issue only legal moves between pegs 1..4. movedisc needs a
    // disc on `source` and room on `desti`, which debug builds assert.
    void movedisc(std::int16_t source, std::int16_t desti);
    void hanoi3(std::int16_t n, std::int16_t p1, std::int16_t p2, std::int16_t p3);
    void fourpeg(std::int16_t n, std::int16_t p1, std::int16_t p2, std::int16_t p3,
                 std::int16_t p4);
    // Moves the top `n` discs from p1 to p4 in the fewest moves four pegs allow.
    void fewest(std::int16_t n, std::int16_t p1, std::int16_t p2, std::int16_t p3, std::int16_t p4);
    // Makes the moves of `path`'s calls from its move on, as the calls themselves would have.
    void carryOn(const detail::Path& path);

    TowerState& state_;
    StepHook& hook_;
};

namespace detail {

// Moves that fourpeg makes for `n` discs: 1, 3, 5 for one to three discs, then 2·M(n−3) + 7, the
// three lower discs taking 2³ − 1 on three pegs.
constexpr std::array<std::int64_t, gridSize> makeFourpegTable() {
    std::array<std::int64_t, gridSize> moves{0, 1, 3, 5};
    for (int n = 4; n <= maxDiscs; ++n) {
        moves[n] = 2 * moves[n - fourpegSplit] + 7;
    }
    return moves;
}

inline constexpr std::array<std::int64_t, gridSize> fourpegTable = makeFourpegTable();

struct FewestTable {
    std::array<std::int64_t, gridSize> moves{};
    std::array<std::int16_t, gridSize> split{};
};

// Frame–Stewart: set k discs aside with four pegs, move the other n − k with three, bring the k
// back, at a cost of 2·FS(k) + 2^(n−k) − 1, with k chosen to make that least.
constexpr FewestTable makeFewestTable() {
    FewestTable table;
    table.moves[1] = 1;
    for (int n = 2; n <= maxDiscs; ++n) {
        table.moves[n] = std::numeric_limits<std::int64_t>::max();
        // Ties go to the larger k, found first here: a smaller three-peg group keeps the
        // recursion shallow. A group of 63 or more would overflow and never wins anyway.
        for (int k = n - 1; k >= 1 && n - k < 63; --k) {
            const std::int64_t cost = 2 * table.moves[k] + ((std::int64_t{1} << (n - k)) - 1);
            if (cost < table.moves[n]) {
                table.moves[n] = cost;
                table.split[n] = static_cast<std::int16_t>(k);
            }
        }
    }
    return table;
}

inline constexpr FewestTable fewestTable = makeFewestTable();

}  // namespace detail

// The moves fourpeg makes for `n` discs; 0 for a count outside 1..maxDiscs.
[[nodiscard]] constexpr std::int64_t fourpegMoves(int n) noexcept {
    return isValidDiscCount(n) ? detail::fourpegTable[n] : 0;
}

// The fewest moves four pegs allow for `n` discs, FS(n); 0 for a count outside 1..maxDiscs.
[[nodiscard]] constexpr std::int64_t fewestMoves(int n) noexcept {
    return isValidDiscCount(n) ? detail::fewestTable.moves[n] : 0;
}

// The discs k that fewest sets aside when it moves `n`; 0 for a single disc or a count outside
// 1..maxDiscs.
[[nodiscard]] constexpr std::int16_t fewestSplit(int n) noexcept {
    return isValidDiscCount(n) ? detail::fewestTable.split[n] : std::int16_t{0};
}

}  // namespace hanoi4::engine
