// The tables of the fewest moves: their breadth-first build, which gives up when asked.
#include "engine/exact_tables.h"

#include <cassert>
#include <stdexcept>
#include <string>

#include "position_index.h"

namespace hanoi4::engine {

namespace {

using index::Index;
constexpr std::uint8_t unreached = 0xFF;
// Positions taken from the queue between two looks at the stop request and two reports of
// progress: a fraction of a millisecond of work, and a negligible share of it spent looking.
constexpr std::size_t checkEvery = 4096;

void requireTableDiscs(int discs) {
    if (discs < 1 || discs > exactRange) {
        throw std::out_of_range("the fewest moves are kept for 1 to " + std::to_string(exactRange) +
                                " discs, not " + std::to_string(discs));
    }
}

// Breadth-first from the goal: moves are reversible, so the distance from the goal is the
// distance to it. 4^12 positions take 16 MiB here and 64 MiB of queue while building. Empty when
// stopped.
ExactTables::Table buildTable(int discs, const std::stop_token& stop,
                              std::atomic<std::uint32_t>& reached) {
    const Index size = Index{1} << (2 * discs);
    ExactTables::Table table(size, unreached);
    std::vector<Index> queue(size);
    const Index goal = size - 1;
    table[goal] = 0;
    queue[0] = goal;
    std::size_t head = 0;
    std::size_t tail = 1;
    while (head < tail) {
        if (head % checkEvery == 0) {
            if (stop.stop_requested()) {
                return {};
            }
            reached.store(static_cast<std::uint32_t>(tail), std::memory_order_relaxed);
        }
        const Index at = queue[head++];
        const auto further = static_cast<std::uint8_t>(table[at] + 1);
        index::forEachMove(at, discs, [&](Index next, int, unsigned, unsigned) {
            if (table[next] == unreached) {
                table[next] = further;
                queue[tail++] = next;
            }
            return false;
        });
    }
    // Every position is reached, and none lies 255 moves away: 12 discs need at most 81.
    assert(tail == size);
    return table;
}

}  // namespace

ExactTables::Slot& ExactTables::slot(int discs) {
    requireTableDiscs(discs);
    return slots_[static_cast<std::size_t>(discs)];
}

ExactTables::BuildResult ExactTables::build(int discs, std::stop_token stop) {
    Slot& kept = slot(discs);
    if (kept.ready.load(std::memory_order_acquire)) {
        return BuildResult::Built;
    }
    const std::lock_guard lock(kept.building);
    // Another thread may have built it while this one waited.
    if (kept.ready.load(std::memory_order_acquire)) {
        return BuildResult::Built;
    }
    if (gate_) {
        gate_(discs, stop);
    }
    Table table = stop.stop_requested() ? Table{} : buildTable(discs, stop, kept.reached);
    if (table.empty()) {
        kept.reached.store(0, std::memory_order_relaxed);
        return BuildResult::Cancelled;
    }
    kept.distances = std::move(table);
    kept.ready.store(true, std::memory_order_release);
    return BuildResult::Built;
}

bool ExactTables::ready(int discs) const noexcept {
    return discs >= 1 && discs <= exactRange &&
           slots_[static_cast<std::size_t>(discs)].ready.load(std::memory_order_acquire);
}

double ExactTables::progress(int discs) const noexcept {
    if (discs < 1 || discs > exactRange) {
        return 0.0;
    }
    const Slot& kept = slots_[static_cast<std::size_t>(discs)];
    if (kept.ready.load(std::memory_order_acquire)) {
        return 1.0;
    }
    const double size = static_cast<double>(Index{1} << (2 * discs));
    return static_cast<double>(kept.reached.load(std::memory_order_relaxed)) / size;
}

const ExactTables::Table* ExactTables::builtTable(int discs) const noexcept {
    return ready(discs) ? &slots_[static_cast<std::size_t>(discs)].distances : nullptr;
}

const ExactTables::Table& ExactTables::table(int discs) {
    Slot& kept = slot(discs);
    // Without a stop request the build always ends with the table.
    (void)build(discs);
    return kept.distances;
}

}  // namespace hanoi4::engine
