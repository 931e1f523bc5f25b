/*
 * Finds any move or position of a run without making the moves before it, by going down the
 * recursion once. pathTo starts from the whole tower. At each call it compares the move's number
 * within the call to the lengths of the call's parts, picks the one part that holds it, and
 * records the call and that part in a Path, until it reaches a call that makes the move itself. On
 * the way it can note the peg of each disc that deeper calls will not touch. setPositionAfter,
 * moveAt and subtasksAt read that Path; the boundary functions need only the top-level split.
 */
#include "engine/random_access.h"

#include <stdexcept>
#include <string>

#include "call_path.h"

namespace hanoi4::engine {

namespace detail {

namespace {

// In the order fourpeg makes them: disc, then indices into p1..p4.
constexpr FixedMove fixedMoves[] = {
    {1, 0, 3},                                              // one disc
    {1, 0, 1}, {2, 0, 3}, {1, 1, 3},                        // two
    {1, 0, 1}, {2, 0, 2}, {3, 0, 3}, {2, 2, 3}, {1, 1, 3},  // three
};

// Fills in a call field by field: building one whole and copying it made every step of the path
// wait for the narrow stores to reach the wide loads of the copy.
void enter(Call& call, Procedure procedure, int discs, int smallest,
           std::array<std::int16_t, 4> pegs, std::int64_t before) noexcept {
    call.procedure = procedure;
    call.discs = static_cast<std::int16_t>(discs);
    call.smallest = static_cast<std::int16_t>(smallest);
    call.pegs = pegs;
    call.before = before;
    // A one-disc Fewest call returns without setting its part, so it keeps this 0; every other
    // call gets the part that holds the move once pathTo reaches it.
    call.part = 0;
}

}  // namespace

// The length of one call: the procedure's own count for Fourpeg and Fewest, and 2^discs − 1 for a
// three-peg tower, e.g. 7 for three discs.
std::int64_t callMoves(Procedure procedure, int discs) noexcept {
    switch (procedure) {
        case Procedure::Fourpeg:
            return fourpegMoves(discs);
        case Procedure::Fewest:
            return fewestMoves(discs);
        case Procedure::Hanoi3:
            break;
    }
    return (std::int64_t{1} << discs) - 1;
}

std::span<const FixedMove> fourpegFixedMoves(int discs) noexcept {
    // 1, 3 and 5 moves, one after the other.
    constexpr std::size_t start[] = {0, 0, 1, 4, 9};
    const std::span<const FixedMove> all(fixedMoves);
    return all.subspan(start[discs], start[discs + 1] - start[discs]);
}

// Goes down from the whole tower to the call that makes move k (1..totalMoves, not checked here),
// filling path.calls outermost first and setting path.move. With a non-empty pegOfDisc, each level
// settles the discs that it alone decides after move k, and the innermost call settles its own, so
// every disc 1..n gets a peg. With an empty one, only the path and the move are found.
Path pathTo(int n, std::int64_t k, Method method, std::span<std::int16_t> pegOfDisc) noexcept {
    const auto settle = [&](int smallest, int largest, std::int16_t peg) {
        if (!pegOfDisc.empty()) {
            for (int disc = smallest; disc <= largest; ++disc) {
                pegOfDisc[disc] = peg;
            }
        }
    };
    Path path;
    // The root call moves discs 1..n from peg 1 to peg 4 with before 0, so j equals k at the top.
    enter(path.calls[0], method == Method::SplitOfThree ? Procedure::Fourpeg : Procedure::Fewest, n,
          1, {1, 2, 3, 4}, 0);
    // Each pass picks one part of the current call. depth grows by one per level and ends as the
    // number of calls recorded; the last of them makes the move.
    for (;;) {
        Call& call = path.calls[path.depth++];
        Call& next = path.calls[path.depth];
        const std::int64_t j = k - call.before;  // 1 for the call's first move
        const auto [p1, p2, p3, p4] = call.pegs;
        const int top = call.smallest;
        const int bottom = top + call.discs - 1;
        // The three parts of a call of more than one disc: the `upper` discs aside in `aside`
        // moves, the lower group in `lower` moves, the upper discs back.
        int upper = 0;
        std::int64_t aside = 0;
        std::int64_t lower = 0;
        switch (call.procedure) {
            case Procedure::Fourpeg: {
                if (call.discs <= 3) {
                    const std::span<const FixedMove> fixed = fourpegFixedMoves(call.discs);
                    // part is the index of move k among the fixed moves, from which carryOn
                    // continues.
                    call.part = static_cast<int>(j - 1);
                    // At most five moves, so they are simply made.
                    settle(top, bottom, p1);
                    // Example: three discs and j = 3 replay disc 1 to pegs[1], disc 2 to pegs[2]
                    // and disc 3 to pegs[3]; the last is the move returned, disc top + 2 from p1
                    // to p4.
                    for (std::int64_t i = 0; i < j; ++i) {
                        const int disc = top - 1 + fixed[i].disc;
                        settle(disc, disc, call.pegs[fixed[i].to]);
                    }
                    const FixedMove& m = fixed[j - 1];
                    path.move = {static_cast<std::int16_t>(top - 1 + m.disc), call.pegs[m.from],
                                 call.pegs[m.to]};
                    return path;
                }
                // Every level of a SplitOfThree run sets split to the same fourpegSplit.
                path.split = fourpegSplit;
                upper = call.discs - fourpegSplit;
                aside = fourpegMoves(upper);
                lower = callMoves(Procedure::Hanoi3, fourpegSplit);
                break;
            }
            case Procedure::Fewest: {
                // A one-disc Fewest call is its own move; larger ones split like Fourpeg.
                if (call.discs == 1) {
                    path.move = {static_cast<std::int16_t>(top), p1, p4};
                    settle(top, top, p4);
                    return path;
                }
                upper = fewestSplit(call.discs);
                // Each splitting Fewest level overwrites this, so path.split ends as the upper
                // count of the innermost splitting call.
                path.split = static_cast<std::int16_t>(upper);
                aside = fewestMoves(upper);
                lower = callMoves(Procedure::Hanoi3, call.discs - upper);
                break;
            }
            case Procedure::Hanoi3: {
                // A three-peg call of d discs moves d − 1 discs aside in half − 1 moves, its
                // bottom disc in move half, then the d − 1 back. With d = 3, half = 4: j = 4 is
                // the bottom disc's move, and j = 6 enters the second sub-call at j = 2, which is
                // that call's own middle move.
                const std::int64_t half = std::int64_t{1} << (call.discs - 1);
                const auto rest = static_cast<std::int16_t>(call.discs - 1);
                if (j == half) {
                    call.part = 1;
                    path.move = {static_cast<std::int16_t>(bottom), p1, p3};
                    settle(top, bottom - 1, p2);
                    settle(bottom, bottom, p3);
                    return path;
                }
                if (j < half) {
                    call.part = 0;
                    settle(bottom, bottom, p1);
                    // The smaller discs go from p1 to p2 over p3; a three-peg call has no fourth
                    // peg, hence 0.
                    enter(next, Procedure::Hanoi3, rest, top, {p1, p3, p2, 0}, call.before);
                } else {
                    call.part = 2;
                    settle(bottom, bottom, p3);
                    enter(next, Procedure::Hanoi3, rest, top, {p2, p1, p3, 0}, call.before + half);
                }
                // continue, not break, so that the split below, which only Fourpeg and Fewest
                // share, is skipped.
                continue;
            }
        }
        // fourpeg and fewest split alike: upper discs to p2 on four pegs, the lower group to p4
        // on three, the upper discs onto it on four.
        if (j <= aside) {
            // Still setting the upper discs aside: the lower group has not left p1, and the
            // sub-call carries the upper discs to p2 with p4 as a spare.
            call.part = 0;
            settle(top + upper, bottom, p1);
            enter(next, call.procedure, upper, top, {p1, p4, p3, p2}, call.before);
        } else if (j <= aside + lower) {
            // The upper discs wait on p2, so the lower group moves on the other three pegs, from
            // p1 to p4 over p3.
            call.part = 1;
            settle(top, top + upper - 1, p2);
            enter(next, Procedure::Hanoi3, call.discs - upper, top + upper, {p1, p3, p4, 0},
                  call.before + aside);
        } else {
            // The lower group is on p4; the upper discs come back from p2, counted from after both
            // earlier parts.
            call.part = 2;
            settle(top + upper, bottom, p4);
            enter(next, call.procedure, upper, top, {p2, p1, p3, p4}, call.before + aside + lower);
        }
    }
}

}  // namespace detail

namespace {

void checkCount(int n) {
    if (!isValidDiscCount(n)) {
        throw std::out_of_range("disc count must be from 1 to " + std::to_string(maxDiscs) +
                                ", not " + std::to_string(n));
    }
}

// Checks n, then that k lies in lowest..totalMoves.
void checkMove(int n, std::int64_t k, Method method, std::int64_t lowest) {
    checkCount(n);
    if (k < lowest || k > totalMoves(n, method)) {
        throw std::out_of_range("move must be from " + std::to_string(lowest) + " to " +
                                std::to_string(totalMoves(n, method)) + ", not " +
                                std::to_string(k));
    }
}

// The top-level boundaries in order; the middle two are absent for one to three discs.
struct Boundaries {
    std::array<std::int64_t, 4> at;
    int count;
};

Boundaries boundaries(int n, Method method) {
    checkCount(n);
    // Example: with the upper discs set aside in A moves, the displays are 0, A, total − A and
    // total.
    const std::int64_t total = totalMoves(n, method);
    if (n <= 3) {
        // For one to three discs, only the start and the end count, whichever the method.
        return {{0, total}, 2};
    }
    const int upper = method == Method::SplitOfThree ? n - fourpegSplit : fewestSplit(n);
    const std::int64_t aside =
        method == Method::SplitOfThree ? fourpegMoves(upper) : fewestMoves(upper);
    // The upper discs go aside and come back in the same number of moves.
    return {{0, aside, total - aside, total}, 4};
}

}  // namespace

// Builds the tower from the pegs that pathTo settles, then sets the fields that movedisc would
// leave after move k.
void setPositionAfter(TowerState& state, int n, std::int64_t k, Method method) {
    checkMove(n, k, method, 0);
    std::array<std::int16_t, gridSize> pegOfDisc;
    detail::Path path;
    // Display 0 has no move to find: every disc is on peg 1.
    if (k == 0) {
        pegOfDisc.fill(1);
    } else {
        path = detail::pathTo(n, k, method, pegOfDisc);
    }
    TowerState& s = state;
    s.pegs = 4;
    s.discs = static_cast<std::int16_t>(n);
    // Level 0 of each peg holds its height, so this zeroes the heights too.
    for (int level = 0; level <= n; ++level) {
        for (int peg = 0; peg <= s.pegs; ++peg) {
            s.tower[peg][level] = 0;
        }
    }
    // The largest first, so that each peg fills from the bottom up.
    for (int disc = n; disc >= 1; --disc) {
        auto& peg = s.tower[pegOfDisc[disc]];
        // peg[0] is the height: the disc goes one level above the current top, so the first disc
        // on an empty peg lands at level 1.
        peg[++peg[0]] = static_cast<std::int16_t>(disc);
    }
    s.steps = k;
    s.peg1 = 1;
    s.peg2 = 2;
    s.peg3 = 3;
    s.peg4 = 4;
    if (k > 0) {
        // movedisc stores the heights from before the move, which are the source's height plus one
        // and the destination's height less one after it.
        s.srctop = static_cast<std::int16_t>(s.tower[path.move.from][0] + 1);
        s.dsttop = static_cast<std::int16_t>(s.tower[path.move.to][0] - 1);
        // A path that never split leaves split as the state had it.
        if (path.split != 0) {
            s.split = path.split;
        }
    }
}

TowerState positionAfter(int n, std::int64_t k, Method method) {
    TowerState state;
    setPositionAfter(state, n, k, method);
    return state;
}

Move moveAt(int n, std::int64_t k, Method method) {
    // Move numbers start at 1 and display numbers at 0, hence the lowest of 1 here; no pegs of
    // discs are asked for.
    checkMove(n, k, method, 1);
    return detail::pathTo(n, k, method).move;
}

SubTasks subtasksAt(int n, std::int64_t k, Method method) {
    checkMove(n, k, method, 0);
    SubTasks tasks;
    if (k == 0) {
        // Display 0 comes before any call starts, so only the whole tower, moves 1..total, is
        // listed.
        tasks.push_back({static_cast<std::int16_t>(n), 1, 4, true, 1, totalMoves(n, method)});
        return tasks;
    }
    const detail::Path path = detail::pathTo(n, k, method);
    for (int i = 0; i < path.depth; ++i) {
        const detail::Call& call = path.calls[i];
        const bool three = call.procedure == detail::Procedure::Hanoi3;
        // A three-peg call is entered with pegs {from, via, to, 0}, so its destination is the
        // third entry; the others end on their fourth.
        tasks.push_back({call.discs, call.pegs[0], call.pegs[three ? 2 : 3], !three,
                         call.before + 1,
                         call.before + detail::callMoves(call.procedure, call.discs)});
    }
    return tasks;
}

std::int64_t nextBoundary(int n, std::int64_t k, Method method) {
    const Boundaries b = boundaries(n, method);
    for (int i = 0; i < b.count; ++i) {
        if (b.at[i] > k) {
            return b.at[i];
        }
    }
    // A k at or past total finds no later boundary and gets total.
    return b.at[b.count - 1];
}

std::int64_t previousBoundary(int n, std::int64_t k, Method method) {
    const Boundaries b = boundaries(n, method);
    for (int i = b.count - 1; i >= 0; --i) {
        if (b.at[i] < k) {
            return b.at[i];
        }
    }
    // A k of 0 or less has no boundary before it, so the start.
    return 0;
}

}  // namespace hanoi4::engine
