// The tables of the fewest moves: their breadth-first build, which gives up when asked.
#include "tables/exact_tables.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace hanoi4::engine {

namespace {

void requireTableDiscs(int discs) {
    if (discs < 1 || discs > exactRange) {
        throw std::out_of_range("the fewest moves are kept for 1 to " + std::to_string(exactRange) +
                                " discs, not " + std::to_string(discs));
    }
}

// Both processors of a machine like the one the program is made on; more threads than that
// would only wait for memory. The small tables are done before a thread has started.
int buildThreads(int discs) {
    if (discs <= 10) {
        return 1;
    }
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, 4U));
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
    const bool cached = !cache_.folder.empty() && discs >= cache_.fromDiscs;
    std::optional<Table> table;
    if (!stop.stop_requested() && cached) {
        table = readTable(cache_.folder, discs, cache_.version, stop);
    }
    if (!table && !stop.stop_requested()) {
        table = Table::build(discs, stop, kept.reached, buildThreads(discs));
        if (table && cached) {
            (void)writeTable(cache_.folder, *table, cache_.version, stop);
        }
    }
    if (!table) {
        kept.reached.store(0, std::memory_order_relaxed);
        return BuildResult::Cancelled;
    }
    kept.distances = std::move(*table);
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
    const auto size = static_cast<double>(DistanceTable::positionsFor(discs));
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
