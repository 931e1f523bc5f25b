// The compact table of the fewest moves: its numbering of positions and its breadth-first search,
// on as many threads as it is given, which gives up when asked.
#include "tables/distance_table.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <functional>
#include <limits>
#include <thread>
#include <utility>

namespace hanoi4::engine {

namespace {

using Code = DistanceTable::Code;

constexpr Code lowBits = 0x5555555555555555ULL;
constexpr unsigned pegFour = 3;

// The low bit of each of the first `fields` two-bit fields.
constexpr Code lowBitsOf(int fields) noexcept {
    return fields >= 32 ? lowBits : lowBits & ((Code{1} << (2 * fields)) - 1);
}

// The low bit of every field of `code` (within `lows`) that holds `digit`, one mask each.
struct Digits {
    std::array<Code, 4> is{};
};

Digits digitsOf(Code code, Code lows) noexcept {
    const Code b0 = code & lows;
    const Code b1 = (code >> 1) & lows;
    return {{lows & ~(b0 | b1), b0 & ~b1, b1 & ~b0, b0 & b1}};
}

// Each field of `code` relabelled by `label` (pegs 1 to 3) at once; peg 4 stays.
Code relabelled(Code code, Code lows, const std::array<unsigned, 3>& label) noexcept {
    const Digits d = digitsOf(code, lows);
    return d.is[0] * label[0] + d.is[1] * label[1] + d.is[2] * label[2] + d.is[3] * pegFour;
}

// The marks of the positions a thread takes at once, and looks at the stop request and reports
// progress between: 32,768 positions, a few milliseconds of work. Smaller chunks would have the
// threads write more often into the same lines of memory, larger ones keep one waiting longer
// at the end of a layer for the other's last chunk.
constexpr std::uint64_t wordsPerChunk = 512;

}  // namespace

const DistanceTable::Ways& DistanceTable::ways() noexcept {
    static const Ways kept = [] {
        Ways w{};
        for (unsigned labels = 0; labels <= 3; ++labels) {
            w[0][labels] = 1;
        }
        for (std::size_t left = 1; left <= maxDiscs; ++left) {
            for (unsigned labels = 0; labels <= 3; ++labels) {
                // Each label named so far or peg 4, then a new label while one is left.
                w[left][labels] =
                    (labels + 1) * w[left - 1][labels] + (labels < 3 ? w[left - 1][labels + 1] : 0);
            }
        }
        return w;
    }();
    return kept;
}

std::uint64_t DistanceTable::positionsFor(int discs) noexcept {
    return ways()[static_cast<std::size_t>(discs)][0];
}

std::uint64_t DistanceTable::rank(Code code) const noexcept {
    const Ways& w = ways();
    std::uint64_t rank = 0;
    unsigned labels = 0;
    std::array<unsigned, 3> label{pegFour, pegFour, pegFour};
    for (int disc = discs_; disc >= 1; --disc) {
        const auto peg = static_cast<unsigned>(code >> (2 * (disc - 1))) & 3U;
        const std::uint64_t each = w[static_cast<std::size_t>(disc - 1)][labels];
        if (peg == pegFour) {
            rank += labels * each;
        } else if (label[peg] != pegFour) {
            rank += label[peg] * each;
        } else {
            label[peg] = labels;
            rank += (labels + 1) * each;
            if (++labels == 3) {
                // The smaller discs are plain digits from here on.
                const Code below = code & ((Code{1} << (2 * (disc - 1))) - 1);
                return rank + relabelled(below, lowBitsOf(disc - 1), label);
            }
        }
    }
    return rank;
}

Code DistanceTable::unrank(std::uint64_t rank) const noexcept {
    const Ways& w = ways();
    Code code = 0;
    unsigned labels = 0;
    for (int disc = discs_; disc >= 1; --disc) {
        if (labels == 3) {
            return code | rank;
        }
        const std::uint64_t each = w[static_cast<std::size_t>(disc - 1)][labels];
        unsigned choice = 0;
        while (choice <= labels && rank >= each) {
            rank -= each;
            ++choice;
        }
        unsigned digit = 0;
        if (choice < labels) {
            digit = choice;
        } else if (choice == labels) {
            digit = pegFour;
        } else {
            digit = labels++;
        }
        code |= Code{digit} << (2 * (disc - 1));
    }
    return code;
}

int DistanceTable::residue(Code code) const noexcept {
    return static_cast<int>(stored(rank(code))) - 1;
}

std::optional<DistanceTable::Step> DistanceTable::downhill(Code code) const noexcept {
    const Code goal = (Code{1} << (2 * discs_)) - 1;
    if (code == goal) {
        return std::nullopt;
    }
    const unsigned wanted = static_cast<unsigned>(residue(code) + 2) % 3U + 1U;
    std::optional<Step> step;
    index::forEachMove(code, discs_, [&](Code next, int disc, unsigned from, unsigned to) {
        if (stored(rank(next)) != wanted) {
            return false;
        }
        step = Step{next, disc, from, to};
        return true;
    });
    assert(step);
    return step;
}

std::int64_t DistanceTable::distance(Code code) const noexcept {
    std::int64_t moves = 0;
    while (const auto step = downhill(code)) {
        code = step->next;
        ++moves;
    }
    return moves;
}

std::optional<DistanceTable> DistanceTable::fromWords(int discs, Farthest farthest,
                                                      std::vector<std::uint64_t> words) {
    if (discs < 1 || discs > maxDiscs || words.size() != (positionsFor(discs) + 31) / 32) {
        return std::nullopt;
    }
    DistanceTable table;
    table.discs_ = discs;
    table.farthest_ = farthest;
    table.words_ = std::move(words);
    // The goal lies 0 moves away; a table that says otherwise was never one.
    if (table.stored(0) != 1) {
        return std::nullopt;
    }
    return table;
}

// Breadth-first from the goal, a layer at a time: moves are reversible, so the distance from the
// goal is the distance to it. Beside the table a bit a position marks the layer being expanded
// and the one being found; the table tells the two apart, being d mod 3 + 1 for one and
// (d + 1) mod 3 + 1 for the other. Threads take chunks of the marks in turn; what they write
// goes through atomic ORs, and two threads that find one position write the same value.
std::optional<DistanceTable> DistanceTable::build(int discs, const std::stop_token& stop,
                                                  std::atomic<std::uint64_t>& reached,
                                                  int threads) {
    DistanceTable table;
    table.discs_ = discs;
    const std::uint64_t positions = positionsFor(discs);
    table.words_.assign((positions + 31) / 32, 0);
    std::vector<std::uint64_t> marks((positions + 63) / 64, 0);
    const Code lows = lowBitsOf(discs);
    table.words_[0] = 1;  // the goal, 0 moves away
    marks[0] = 1;
    reached.store(1, std::memory_order_relaxed);

    // A cache line each, so that the threads' counting never shares one.
    struct alignas(64) Found {
        std::uint64_t discovered = 0;
        std::uint64_t layer = 0;  // positions of the layer expanded, each relabelling counted
        std::uint64_t first = std::numeric_limits<std::uint64_t>::max();
    };
    const Ways& w = ways();
    for (int layer = 0;; ++layer) {
        const auto current = static_cast<unsigned>(layer % 3 + 1);
        const auto found = static_cast<Code>((layer + 1) % 3 + 1);
        std::atomic<std::uint64_t> nextChunk{0};
        std::atomic<bool> stopped{false};
        const std::uint64_t chunks = (marks.size() + wordsPerChunk - 1) / wordsPerChunk;

        const auto expand = [&](std::uint64_t rank, Found& mine) {
            // The position, and the disc from which the smaller ones are plain digits.
            Code code = 0;
            int plainBelow = 0;
            unsigned labels = 0;
            std::uint64_t rest = rank;
            for (int disc = discs; disc >= 1; --disc) {
                if (labels == 3) {
                    code |= rest;
                    plainBelow = disc + 1;
                    break;
                }
                const std::uint64_t each = w[static_cast<std::size_t>(disc - 1)][labels];
                unsigned choice = 0;
                while (choice <= labels && rest >= each) {
                    rest -= each;
                    ++choice;
                }
                const unsigned digit =
                    choice < labels ? choice : (choice == labels ? pegFour : labels++);
                code |= Code{digit} << (2 * (disc - 1));
            }
            const Digits d = digitsOf(code, lows);
            const int named = (d.is[0] != 0) + (d.is[1] != 0) + (d.is[2] != 0);
            mine.layer += named == 0 ? 1 : (named == 1 ? 3 : 6);
            mine.first = std::min(mine.first, rank);
            std::array<int, 4> top{};
            for (std::size_t peg = 0; peg < 4; ++peg) {
                top[peg] = d.is[peg] == 0 ? 0 : std::countr_zero(d.is[peg]) / 2 + 1;
            }
            for (unsigned from = 0; from < 4; ++from) {
                const int disc = top[from];
                if (disc == 0) {
                    continue;
                }
                const unsigned shift = 2U * static_cast<unsigned>(disc - 1);
                for (unsigned to = 0; to < 4; ++to) {
                    if (to == from || (top[to] != 0 && top[to] < disc)) {
                        continue;
                    }
                    const std::uint64_t next =
                        disc < plainBelow
                            ? rank - (std::uint64_t{from} << shift) + (std::uint64_t{to} << shift)
                            : table.rank(code - (Code{from} << shift) + (Code{to} << shift));
                    std::atomic_ref<std::uint64_t> word(table.words_[next >> 5]);
                    const unsigned at = static_cast<unsigned>(next & 31U) * 2U;
                    if (((word.load(std::memory_order_relaxed) >> at) & 3U) != 0) {
                        continue;
                    }
                    // Two threads may find one position at once: both write the same value, and
                    // only the one whose write came first counts it.
                    const std::uint64_t was = word.fetch_or(found << at, std::memory_order_relaxed);
                    if (((was >> at) & 3U) != 0) {
                        continue;
                    }
                    std::atomic_ref<std::uint64_t>(marks[next >> 6])
                        .fetch_or(std::uint64_t{1} << (next & 63U), std::memory_order_relaxed);
                    ++mine.discovered;
                }
            }
        };

        const auto work = [&](Found& mine) {
            for (;;) {
                const std::uint64_t chunk = nextChunk.fetch_add(1, std::memory_order_relaxed);
                if (chunk >= chunks) {
                    return;
                }
                if (stop.stop_requested()) {
                    stopped.store(true, std::memory_order_relaxed);
                    return;
                }
                const std::uint64_t before = mine.discovered;
                const std::uint64_t end = std::min<std::uint64_t>(
                    (chunk + 1) * wordsPerChunk, static_cast<std::uint64_t>(marks.size()));
                for (std::uint64_t i = chunk * wordsPerChunk; i < end; ++i) {
                    std::atomic_ref<std::uint64_t> markWord(marks[i]);
                    std::uint64_t bits = markWord.load(std::memory_order_relaxed);
                    std::uint64_t expanded = 0;
                    while (bits != 0) {
                        const int bit = std::countr_zero(bits);
                        bits &= bits - 1;
                        const std::uint64_t rank = i * 64 + static_cast<std::uint64_t>(bit);
                        // A position found in this layer waits for the next.
                        if (table.stored(rank) != current) {
                            continue;
                        }
                        expand(rank, mine);
                        expanded |= std::uint64_t{1} << bit;
                    }
                    if (expanded != 0) {
                        markWord.fetch_and(~expanded, std::memory_order_relaxed);
                    }
                }
                reached.fetch_add(mine.discovered - before, std::memory_order_relaxed);
            }
        };

        std::vector<Found> results(static_cast<std::size_t>(std::max(threads, 1)));
        {
            std::vector<std::jthread> helpers;
            for (std::size_t t = 1; t < results.size(); ++t) {
                helpers.emplace_back([&work, &results, t] { work(results[t]); });
            }
            work(results[0]);
        }
        if (stopped.load(std::memory_order_relaxed) || stop.stop_requested()) {
            return std::nullopt;
        }
        Found layerFound;
        for (const Found& one : results) {
            layerFound.discovered += one.discovered;
            layerFound.layer += one.layer;
            layerFound.first = std::min(layerFound.first, one.first);
        }
        if (layerFound.discovered == 0) {
            table.farthest_ = {layer, layerFound.layer, table.unrank(layerFound.first)};
            break;
        }
    }
    assert(reached.load() == positions);
    return table;
}

}  // namespace hanoi4::engine
