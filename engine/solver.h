#pragma once

#include <cstdint>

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

// Moves a tower from peg 1 to peg 4 by a fixed recursive method, showing every move.
class Solver {
public:
    Solver(TowerState& state, StepHook& hook) noexcept : state_(state), hook_(hook) {}

    // Resets the state for `count` discs and solves it. A count outside 1..maxDiscs throws
    // std::out_of_range before the state changes.
    void run(std::int16_t count);

    void movedisc(std::int16_t source, std::int16_t desti);
    void hanoi3(std::int16_t n, std::int16_t p1, std::int16_t p2, std::int16_t p3);
    void fourpeg(std::int16_t n, std::int16_t p1, std::int16_t p2, std::int16_t p3,
                 std::int16_t p4);

private:
    TowerState& state_;
    StepHook& hook_;
};

// Moves that fourpeg makes for `n` discs: 1, 3, 5 for one to three discs, then 2·M(n−3) + 7.
[[nodiscard]] constexpr std::int64_t fourpegMoves(int n) noexcept {
    constexpr std::int64_t base[] = {0, 1, 3, 5};
    return n <= 3 ? base[n] : 2 * fourpegMoves(n - 3) + 7;
}

}  // namespace hanoi4::engine
