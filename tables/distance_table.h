#pragma once

// The fewest moves from every position of n discs to every disc on peg 4, kept in two bits a
// position and once for the six ways of relabelling pegs 1 to 3. Toolkit-free.
//
// Relabelling pegs 1 to 3 leaves the goal where it is, so positions that differ only by it lie
// equally far from the goal and one of them stands for all six: the one whose pegs 1 to 3, read
// from the largest disc down, come first as 1, then 2, then 3. Those are numbered densely, with
// the discs below the one where the third label first appears kept as plain base-4 digits, so
// that a move of one of them changes the number by a sum, and most moves stay near in memory.
// Each position keeps its distance modulo 3 (plus one, 0 meaning not reached yet): from a
// position d moves away, the neighbours d − 1 away are exactly those with (d − 1) mod 3, so a
// walk downhill finds both the moves and, counted, the distance.

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <vector>

#include "positions/position_index.h"

namespace hanoi4::engine {

class DistanceTable {
public:
    using Code = index::Index;

    // One move downhill: the position it leads to and the move, its pegs numbered 0..3.
    struct Step {
        Code next = 0;
        int disc = 0;
        unsigned from = 0;
        unsigned to = 0;
    };

    // What the search found of the positions farthest from the goal: how far, how many of the
    // 4^n positions (each relabelling counted) and one of them.
    struct Farthest {
        int distance = 0;
        std::uint64_t count = 0;
        Code example = 0;
    };

    // The most discs a table numbers: 4^n positions in 64 bits, with room to spare.
    static constexpr int maxDiscs = 24;

    DistanceTable() = default;

    // The search from the goal on `threads` threads. Nothing when `stop` was requested first:
    // it looks at the request at least every few thousand positions. `reached` counts the
    // positions it has reached, for progress shown from another thread.
    static std::optional<DistanceTable> build(int discs, const std::stop_token& stop,
                                              std::atomic<std::uint64_t>& reached, int threads);

    // A table from words kept earlier (words()), or nothing when they cannot be one of `discs`.
    static std::optional<DistanceTable> fromWords(int discs, Farthest farthest,
                                                  std::vector<std::uint64_t> words);

    // The number of positions kept for `discs`: (4^n + 3 · 2^n + 2) / 6.
    static std::uint64_t positionsFor(int discs) noexcept;

    [[nodiscard]] int discs() const noexcept { return discs_; }
    [[nodiscard]] const Farthest& farthest() const noexcept { return farthest_; }
    [[nodiscard]] const std::vector<std::uint64_t>& words() const noexcept { return words_; }
    [[nodiscard]] std::size_t bytes() const noexcept { return words_.size() * sizeof(Code); }

    // The number under which `code` (any labelling) is kept; 0 for the goal.
    [[nodiscard]] std::uint64_t rank(Code code) const noexcept;
    // The position kept under `rank`, labelled as the table keeps it.
    [[nodiscard]] Code unrank(std::uint64_t rank) const noexcept;

    // The distance of `code` to the goal, modulo 3.
    [[nodiscard]] int residue(Code code) const noexcept;
    // The first move in the order of index::forEachMove that comes one nearer; none at the goal.
    [[nodiscard]] std::optional<Step> downhill(Code code) const noexcept;
    // The fewest moves from `code` to the goal: a walk downhill, counted.
    [[nodiscard]] std::int64_t distance(Code code) const noexcept;

private:
    // How many ways remain for `left` discs with `labels` of pegs 1 to 3 named so far.
    using Ways = std::array<std::array<std::uint64_t, 4>, maxDiscs + 1>;
    static const Ways& ways() noexcept;

    [[nodiscard]] unsigned stored(std::uint64_t rank) const noexcept {
        return static_cast<unsigned>(words_[rank >> 5] >> ((rank & 31U) * 2U)) & 3U;
    }

    int discs_ = 0;
    Farthest farthest_;
    std::vector<std::uint64_t> words_;
};

}  // namespace hanoi4::engine
