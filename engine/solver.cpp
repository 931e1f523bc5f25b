#include "engine/solver.h"

#include <stdexcept>
#include <string>

namespace hanoi4::engine {

void Solver::run(std::int16_t count, Method method) {
    if (!isValidDiscCount(count)) {
        throw std::out_of_range("disc count must be from 1 to " + std::to_string(maxDiscs) +
                                ", not " + std::to_string(count));
    }
    TowerState& s = state_;
    s.pegs = 4;
    s.discs = count;
    for (int level = 0; level <= s.discs; ++level) {
        for (int peg = 0; peg <= s.pegs; ++peg) {
            s.tower[peg][level] = 0;
        }
    }
    for (int level = 1; level <= s.discs; ++level) {
        s.tower[1][level] = static_cast<std::int16_t>(s.discs - level + 1);
    }
    s.tower[1][0] = s.discs;
    s.steps = 0;
    s.peg1 = 1;
    s.peg2 = 2;
    s.peg3 = 3;
    s.peg4 = 4;
    hook_.cetak();
    switch (method) {
        case Method::SplitOfThree:
            fourpeg(s.discs, s.peg1, s.peg2, s.peg3, s.peg4);
            break;
        case Method::FewestMoves:
            fewest(s.discs, s.peg1, s.peg2, s.peg3, s.peg4);
            break;
    }
    hook_.cetak();
    hook_.finished();
}

void Solver::movedisc(std::int16_t source, std::int16_t desti) {
    TowerState& s = state_;
    // Locals spare the reloads the compiler would make after each store into the grid.
    auto& from = s.tower[source];
    auto& onto = s.tower[desti];
    const std::int16_t srctop = from[0];
    const std::int16_t dsttop = onto[0];
    s.srctop = srctop;
    s.dsttop = dsttop;
    onto[dsttop + 1] = from[srctop];
    from[srctop] = 0;
    from[0] = static_cast<std::int16_t>(srctop - 1);
    onto[0] = static_cast<std::int16_t>(dsttop + 1);
    ++s.steps;
    hook_.cetak();
}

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
    state_.split = upper;
    fewest(upper, p1, p4, p3, p2);
    // Set again so that `split` belongs to the sub-tower whose discs are moving now.
    state_.split = upper;
    hanoi3(static_cast<std::int16_t>(n - upper), p1, p3, p4);
    fewest(upper, p2, p1, p3, p4);
}

}  // namespace hanoi4::engine
