/*
 * Makes a run move by move on a TowerState and reports each move through the hook, either from the
 * start or from any move number. run first places the position after move `from`. From the start
 * it enters the whole recursion; otherwise carryOn takes the Path to the next move and makes what
 * remains of every call on it, innermost first. Every move passes through movedisc, which updates
 * the grid, the step count, srctop and dsttop. checkedMove lets a caller make one move only if it
 * is legal.
 */
#include "engine/solver.h"

#include <cassert>
#include <stdexcept>
#include <string>

#include "call_path.h"
#include "engine/random_access.h"

namespace hanoi4::engine {

void Solver::run(std::int16_t count, Method method, std::int64_t from) {
    setPositionAfter(state_, count, from, method);
    // The placed position is shown before any move, and the end again after the last.
    hook_.cetak();
    if (from == 0) {
        switch (method) {
            case Method::SplitOfThree:
                fourpeg(state_.discs, state_.peg1, state_.peg2, state_.peg3, state_.peg4);
                break;
            case Method::FewestMoves:
                fewest(state_.discs, state_.peg1, state_.peg2, state_.peg3, state_.peg4);
                break;
        }
    } else if (from < totalMoves(count, method)) {
        // pathTo finds move from + 1, the first one still to make.
        carryOn(detail::pathTo(count, from + 1, method));
    }
    hook_.cetak();
    hook_.finished();
}

void Solver::carryOn(const detail::Path& path) {
    using detail::Procedure;
    if (path.split != 0) {
        state_.split = path.split;
    }
    // The call that makes the move: the move and the rest of that call.
    const detail::Call& inner = path.calls[path.depth - 1];
    // pathTo stops only at a Fourpeg of up to three discs, a one-disc Fewest or a Hanoi3 at its
    // middle move, so these are the only cases here.
    switch (inner.procedure) {
        case Procedure::Fourpeg:
            for (const detail::FixedMove& m :
                 detail::fourpegFixedMoves(inner.discs).subspan(inner.part)) {
                movedisc(inner.pegs[m.from], inner.pegs[m.to]);
            }
            break;
        case Procedure::Fewest:  // one disc
            movedisc(inner.pegs[0], inner.pegs[3]);
            break;
        case Procedure::Hanoi3:  // its largest disc, then the smaller ones back on top
            movedisc(inner.pegs[0], inner.pegs[2]);
            if (inner.discs > 1) {
                hanoi3(static_cast<std::int16_t>(inner.discs - 1), inner.pegs[1], inner.pegs[0],
                       inner.pegs[2]);
            }
            break;
    }
    // The enclosing calls, innermost first: their parts after the one under way.
    for (int i = path.depth - 2; i >= 0; --i) {
        const detail::Call& call = path.calls[i];
        const auto [p1, p2, p3, p4] = call.pegs;
        switch (call.procedure) {
            case Procedure::Hanoi3:
                // Part 0 was the smaller discs going aside, which the inner calls have finished,
                // so the bottom disc and the second half remain. Part 2 leaves nothing, and part 1
                // is always an innermost call.
                if (call.part == 0) {
                    movedisc(p1, p3);
                    hanoi3(static_cast<std::int16_t>(call.discs - 1), p2, p1, p3);
                }
                break;
            case Procedure::Fourpeg: {
                const auto upper = static_cast<std::int16_t>(call.discs - fourpegSplit);
                // Part 0 leaves the lower group and the upper return; part 1 leaves only the
                // return; part 2 leaves nothing.
                if (call.part == 0) {
                    hanoi3(fourpegSplit, p1, p3, p4);
                }
                if (call.part <= 1) {
                    fourpeg(upper, p2, p1, p3, p4);
                }
                break;
            }
            case Procedure::Fewest: {
                const std::int16_t upper = fewestSplit(call.discs);
                if (call.part == 0) {
                    // Set as fewest() sets it before its lower group moves, so split reads the
                    // same as in a run from the start.
                    state_.split = upper;
                    hanoi3(static_cast<std::int16_t>(call.discs - upper), p1, p3, p4);
                }
                if (call.part <= 1) {
                    fewest(upper, p2, p1, p3, p4);
                }
                break;
            }
        }
    }
}

// Checks the peg numbers, that the source holds a disc, that the destination has room and that its
// top disc, if any, is larger. Each failure throws std::invalid_argument before the state changes.
void Solver::checkedMove(std::int16_t source, std::int16_t desti) {
    const auto isPeg = [](int peg) { return peg >= 1 && peg <= 4; };
    if (!isPeg(source) || !isPeg(desti) || source == desti) {
        throw std::invalid_argument("a move needs two different pegs from 1 to 4, not " +
                                    std::to_string(source) + " and " + std::to_string(desti));
    }
    const auto& from = state_.tower[source];
    const auto& onto = state_.tower[desti];
    if (from[0] < 1 || from[0] > maxDiscs) {
        throw std::invalid_argument("peg " + std::to_string(source) + " holds no disc");
    }
    // onto[onto[0]] is the destination's top disc; a disc may not go onto one of equal or smaller
    // size.
    if (onto[0] < 0 || onto[0] >= maxDiscs || (onto[0] > 0 && onto[onto[0]] <= from[from[0]])) {
        throw std::invalid_argument("the top disc of peg " + std::to_string(source) +
                                    " does not fit on peg " + std::to_string(desti));
    }
    movedisc(source, desti);
}

void Solver::movedisc(std::int16_t source, std::int16_t desti) {
    assert(source >= 1 && source <= 4 && desti >= 1 && desti <= 4 && source != desti);
    assert(state_.tower[source][0] > 0 && state_.tower[desti][0] < maxDiscs);
    TowerState& s = state_;
    // Locals spare the reloads the compiler would make after each store into the grid.
    auto& from = s.tower[source];
    auto& onto = s.tower[desti];
    // The heights before the move, which the state keeps as srctop and dsttop.
    const std::int16_t srctop = from[0];
    const std::int16_t dsttop = onto[0];
    s.srctop = srctop;
    s.dsttop = dsttop;
    // The source's top disc goes one level above the destination's top, and its old cell is
    // zeroed.
    onto[dsttop + 1] = from[srctop];
    from[srctop] = 0;
    from[0] = static_cast<std::int16_t>(srctop - 1);
    onto[0] = static_cast<std::int16_t>(dsttop + 1);
    ++s.steps;
    hook_.cetak();
}

// Moves n discs (at least 1) from p1 to p3 over p2 in 2^n − 1 moves, in the order that pathTo's
// Hanoi3 case counts on.
void Solver::hanoi3(std::int16_t n, std::int16_t p1, std::int16_t p2, std::int16_t p3) {
    if (n == 1) {
        movedisc(p1, p3);
        return;
    }
    const auto rest = static_cast<std::int16_t>(n - 1);
    hanoi3(rest, p1, p3, p2);
    movedisc(p1, p3);
    hanoi3(rest, p2, p1, p3);
}

void Solver::fourpeg(std::int16_t n, std::int16_t p1, std::int16_t p2, std::int16_t p3,
                     std::int16_t p4) {
    // These sequences must match fourpegFixedMoves move for move, since carryOn resumes a small
    // call by index into that table.
    switch (n) {
        case 1:
            movedisc(p1, p4);
            return;
        case 2:
            movedisc(p1, p2);
            movedisc(p1, p4);
            movedisc(p2, p4);
            return;
        case 3:
            movedisc(p1, p2);
            movedisc(p1, p3);
            movedisc(p1, p4);
            movedisc(p3, p4);
            movedisc(p2, p4);
            return;
        default:
            break;
    }
    state_.split = fourpegSplit;
    const auto upper = static_cast<std::int16_t>(n - fourpegSplit);
    // The upper discs go to p2 with p4 spare, the fourpegSplit lowest discs go to p4 on three
    // pegs, and the upper discs come back onto them.
    fourpeg(upper, p1, p4, p3, p2);
    hanoi3(fourpegSplit, p1, p3, p4);
    fourpeg(upper, p2, p1, p3, p4);
}

void Solver::fewest(std::int16_t n, std::int16_t p1, std::int16_t p2, std::int16_t p3,
                    std::int16_t p4) {
    if (n == 1) {
        movedisc(p1, p4);
        return;
    }
    const std::int16_t upper = fewestSplit(n);
    // Set before the first sub-call, which may overwrite it with its own split.
    state_.split = upper;
    fewest(upper, p1, p4, p3, p2);
    // Set again so that `split` belongs to the sub-tower whose discs are moving now.
    state_.split = upper;
    hanoi3(static_cast<std::int16_t>(n - upper), p1, p3, p4);
    fewest(upper, p2, p1, p3, p4);
}

}  // namespace hanoi4::engine
