#pragma once

// A position as the tables of the fewest moves read it, and the legal moves from it: shared by
// the tables and the solver's walk through them. Toolkit-free.

#include <array>
#include <cstdint>

#include "positions/position.h"

namespace hanoi4::engine::index {

// Disc d's peg less one in bits 2d − 2 and 2d − 1, so that the goal, every disc on peg 4, is
// 4^n − 1. Sixty-four bits hold the exact range and more.
using Index = std::uint64_t;

struct Tops {
    // The smallest disc on each peg (0..3), 0 for an empty one.
    std::array<int, pegCount> disc{};
};

inline Tops topsOf(Index index, int discs) noexcept {
    Tops tops;
    unsigned seen = 0;
    for (int disc = 1; disc <= discs && seen != 0xF; ++disc) {
        const auto peg = (index >> (2 * (disc - 1))) & 3U;
        if ((seen & (1U << peg)) == 0) {
            seen |= 1U << peg;
            tops.disc[peg] = disc;
        }
    }
    return tops;
}

// Calls `visit(next, disc, from, to)` for every legal move from `index`, in the order of the
// pegs moved from and then to, and stops at the first call that returns true.
template <class Visit>
bool forEachMove(Index index, int discs, Visit&& visit) {
    const Tops tops = topsOf(index, discs);
    for (unsigned from = 0; from < pegCount; ++from) {
        const int disc = tops.disc[from];
        if (disc == 0) {
            continue;
        }
        const unsigned shift = 2U * static_cast<unsigned>(disc - 1);
        for (unsigned to = 0; to < pegCount; ++to) {
            if (to == from || (tops.disc[to] != 0 && tops.disc[to] < disc)) {
                continue;
            }
            const Index next = index - (Index{from} << shift) + (Index{to} << shift);
            if (visit(next, disc, from, to)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace hanoi4::engine::index
