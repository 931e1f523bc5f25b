#pragma once

// Any legal position of 1..maxDiscs discs on four pegs, its text form and its place in a
// TowerState. Toolkit-free.
//
// The text form names the four pegs in order, each followed by its discs from the bottom up,
// separated by commas: "1:5,4,3 2: 3:2,1 4:". The number of discs is the number of discs named,
// which must be exactly 1..n.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/random_access.h"
#include "engine/tower_state.h"

namespace hanoi4::engine {

inline constexpr int pegCount = 4;

// Every disc stands on one peg and every peg's discs grow smaller upwards, so the peg of each
// disc says everything: any choice of pegs is a legal position.
class Position {
public:
    // The whole tower of `discs` discs on `peg`. Throws std::out_of_range for a count outside
    // 1..maxDiscs or a peg outside 1..4.
    [[nodiscard]] static Position tower(int discs, int peg = 1);
    // The position where disc d (1 the smallest) stands on pegs[d − 1]. Throws
    // std::out_of_range for a count outside 1..maxDiscs or a peg outside 1..4.
    [[nodiscard]] static Position fromPegs(const std::vector<int>& pegs);

    [[nodiscard]] int discs() const noexcept { return discs_; }
    // The peg (1..4) of `disc`, which must be 1..discs() (checked by assert in debug builds).
    [[nodiscard]] int pegOf(int disc) const noexcept;
    // The smallest disc on `peg` (1..4), or 0 when the peg is empty.
    [[nodiscard]] int top(int peg) const noexcept;
    // The discs on `peg` (1..4) from the bottom up.
    [[nodiscard]] std::vector<std::int16_t> discsOn(int peg) const;
    [[nodiscard]] bool allOn(int peg) const noexcept;

    // The move of the top disc of `from` onto `to`, or nothing when that is not a legal move
    // (pegs outside 1..4 or equal, `from` empty, or a smaller disc on top of `to`).
    [[nodiscard]] std::optional<Move> moveBetween(int from, int to) const noexcept;
    // Makes `move`, which must be legal here (moveBetween(from, to) == move); throws
    // std::invalid_argument before changing anything otherwise.
    void apply(const Move& move);

    bool operator==(const Position&) const = default;

private:
    Position() = default;

    std::int16_t discs_ = 0;
    // peg_[d] is the peg of disc d; index 0 is unused.
    std::array<std::int8_t, gridSize> peg_{};
};

enum class PositionError {
    Malformed,        // not four groups "1:…", "2:…", "3:…", "4:" of whole numbers
    NoDiscs,          // no disc named at all; for a TowerState, a count below 1
    TooManyDiscs,     // a disc larger than maxDiscs, or more than maxDiscs discs; for a
                      // TowerState, more than its discs or a count above maxDiscs
    DiscTwice,        // a disc named twice
    DiscMissing,      // a disc of 1..n not named, n being the largest named
    LargerOnSmaller,  // a peg whose discs do not grow smaller upwards
};

// Why a text or a TowerState is not a position: the kind, and where it applies (0 where not).
struct PositionProblem {
    PositionError error;
    int disc = 0;
    int peg = 0;
    // Malformed: the offending part of the text.
    std::string near{};
    bool operator==(const PositionProblem&) const = default;
};

// A sentence in English that says what is wrong, for a command line.
[[nodiscard]] std::string describe(const PositionProblem& problem);

// `text` between single quotes, as a terminal can show it without being steered by it: a control
// character, a byte that is not part of UTF-8, or a character that turns the direction of the
// text or hides itself, is written byte by byte as \xNN. Past `longest` characters the rest is
// left out and "..." shown in its place, for a text read from a file that may be anything.
[[nodiscard]] std::string quoted(std::string_view text,
                                 std::size_t longest = std::string_view::npos);

using PositionOrProblem = std::variant<Position, PositionProblem>;

// Reads the text form. Groups are separated by white space; a group is the peg's number, a colon
// and its discs bottom up separated by commas, with no spaces inside. The first problem found is
// reported in the order of the enumeration.
[[nodiscard]] PositionOrProblem parsePosition(std::string_view text);
// The text form that parsePosition reads back, with single spaces: "1:5,4,3 2: 3:2,1 4:".
[[nodiscard]] std::string formatPosition(const Position& position);

// The position shown in `state`: its `discs` discs on pegs 1..4, each peg's height at level 0.
// Reports a TowerState that holds no legal position as a problem, the first in the enumeration's
// order: a disc count outside 1..maxDiscs, a height outside 0..discs, a disc outside 1..discs,
// missing, twice or on a smaller one. Cells above a peg's height are not read, nor any cell when
// the count is out of range.
[[nodiscard]] PositionOrProblem positionOf(const TowerState& state);
// Puts `position` into `state`: the tower grid of pegs 1..4 (cleared above each height), pegs = 4,
// discs, and peg1..peg4 = 1..4. Leaves steps, split, srctop, dsttop and pausing as they were.
void placePosition(TowerState& state, const Position& position) noexcept;
// A fresh TowerState showing `position`, as display 0 of a run from it.
[[nodiscard]] TowerState towerStateOf(const Position& position) noexcept;

}  // namespace hanoi4::engine
