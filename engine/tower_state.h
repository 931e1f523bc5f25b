#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace hanoi4::engine {

// The grid is indexed 0..100 in both directions: level 0 of a peg holds its height.
inline constexpr std::int16_t maxDiscs = 100;
inline constexpr std::size_t gridSize = maxDiscs + 1;

// The record of one demonstration run. It lives as long as the window and is reset by every run.
struct TowerState {
    // tower[peg][level]: level 0 is the peg's height, levels 1..height the disc sizes from the
    // bottom up, and 0 an empty place.
    std::array<std::array<std::int16_t, gridSize>, gridSize> tower{};
    std::int16_t pegs = 0;
    std::int16_t discs = 0;
    // Nothing reads the peg numbers or the two heights back; they are kept as part of the run's
    // record: the pegs the run was handed, and the heights of the source and the destination
    // peg read at the start of the last move.
    std::int16_t peg1 = 0;
    std::int16_t peg2 = 0;
    std::int16_t peg3 = 0;
    std::int16_t peg4 = 0;
    // Every move stores the two heights together; a pair on a 4-byte boundary never straddles
    // two cache lines, wherever the state lies.
    alignas(4) std::int16_t srctop = 0;
    std::int16_t dsttop = 0;
    // The split of the sub-tower being moved: the three bottom discs that the split of three
    // moves on three pegs, or the k upper discs that the fewest moves set aside on four.
    std::int16_t split = 0;
    // 64 bits: a run of 100 discs takes 68,719,476,729 moves.
    std::int64_t steps = 0;
    bool pausing = false;

    bool operator==(const TowerState&) const = default;
};

}  // namespace hanoi4::engine
