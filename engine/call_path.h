#pragma once

// The chain of the solver's recursive calls down to one move, shared by the lookups and by a run
// that starts part-way. Internal to the engine.

#include <array>
#include <cstdint>
#include <span>

#include "engine/random_access.h"
#include "engine/solver.h"
#include "engine/tower_state.h"

namespace hanoi4::engine::detail {

enum class Procedure : std::uint8_t { Fourpeg, Hanoi3, Fewest };

// One call of fourpeg, hanoi3 or fewest, and which of its parts leads to the move looked for.
// Left without member initialisers so that a path's array of them costs nothing to make.
struct Call {
    Procedure procedure;
    std::int16_t discs;
    // The size of the smallest disc it moves: only hanoi3 moves a sub-tower whose top is not 1.
    std::int16_t smallest;
    // p1..p4 as passed; hanoi3 uses the first three.
    std::array<std::int16_t, 4> pegs;
    // Moves of the run made before this call's first.
    std::int64_t before;
    // 0, 1 or 2: the part of a call of more than one disc (upper discs aside, the lower group,
    // the upper discs back; for hanoi3 the smaller discs aside, the largest, the smaller back);
    // for fourpeg's one to three discs, the place of the move in its fixed sequence.
    int part;
};

struct Path {
    // Outermost first; the last is the call that makes the move itself. Each call moves fewer
    // discs than the one it is part of, and one more place lets the walk fill in the next call
    // before it knows whether there is one.
    std::array<Call, maxDiscs + 1> calls;
    int depth = 0;
    Move move;
    // The split as the move saw it; 0 when no call up to the move has set it.
    std::int16_t split = 0;
};

// The moves a call of `procedure` makes for `discs` discs.
[[nodiscard]] std::int64_t callMoves(Procedure procedure, int discs) noexcept;

// One move of fourpeg's fixed sequences, with pegs as indices into p1..p4.
struct FixedMove {
    std::int16_t disc;  // 1 for the top disc of the sub-tower
    std::int8_t from;
    std::int8_t to;
};

// fourpeg's fixed sequences for one, two and three discs.
[[nodiscard]] std::span<const FixedMove> fourpegFixedMoves(int discs) noexcept;

// The calls down to move `k` (1..totalMoves) of an `n`-disc run. With `pegOfDisc` (indexed by disc
// size, at least n + 1 long) it also notes the peg of every disc after the move.
// Precondition, checked by the callers: a valid n and k.
[[nodiscard]] Path pathTo(int n, std::int64_t k, Method method,
                          std::span<std::int16_t> pegOfDisc = {}) noexcept;

}  // namespace hanoi4::engine::detail
