#pragma once

// The tables of the fewest moves, one per disc count up to the exact range, each built once by
// whoever owns them and kept for the owner's life. Toolkit-free; which calls any thread may make
// is said at each.
//
// A table holds the distance of every position of n discs to every disc on peg 4, modulo 3, in
// two bits, once for the six relabellings of pegs 1 to 3 (distance_table.h): 0.67 GiB at the
// exact range, 2.7 MiB at 13 discs and a few kilobytes up to 8. It is found by a breadth-first
// search backwards from the goal, on both processors for the larger tables; tables of
// `TableCache::fromDiscs` discs or more are kept in files (table_cache.h), so that a later start
// reads them instead. A position is numbered with disc d's peg less one in bits 2d − 2 and
// 2d − 1, so that the goal is 4^n − 1.

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <stop_token>
#include <string>
#include <vector>

#include "tables/distance_table.h"
#include "tables/table_cache.h"

namespace hanoi4::engine {

// The most discs whose fewest moves are known.
inline constexpr int exactRange = 17;

// Where tables are kept between starts: a folder the caller chooses (none: not kept), the least
// disc count worth keeping (smaller tables are built in less time than a file takes to check)
// and the version that a kept table must have been written by.
struct TableCache {
    std::filesystem::path folder;
    int fromDiscs = 13;
    std::string version = programVersion();
};

class ExactTables {
public:
    using Table = DistanceTable;

    // How a build ended: the table is there, or the build gave up when asked to stop and left
    // nothing behind, so that a later build starts afresh.
    enum class BuildResult : std::uint8_t { Built, Cancelled };

    // Called on the building thread as each build starts, before any work: a test holds a build
    // here to see what waits for it. It should return once `stop` is requested.
    using Gate = std::function<void(int discs, std::stop_token stop)>;

    ExactTables() = default;
    explicit ExactTables(Gate gate) : gate_(std::move(gate)) {}
    explicit ExactTables(TableCache cache, Gate gate = {})
        : gate_(std::move(gate)), cache_(std::move(cache)) {}
    // A build under way when its tables go is the owner's error: the owner stops its builders
    // and waits for them first.
    ~ExactTables() = default;
    ExactTables(const ExactTables&) = delete;
    ExactTables& operator=(const ExactTables&) = delete;

    // Sets the gate of builds to come; only while no build is under way.
    void setGate(Gate gate) { gate_ = std::move(gate); }
    // Sets where tables are kept; only while no build is under way.
    void setCache(TableCache cache) { cache_ = std::move(cache); }
    [[nodiscard]] const TableCache& cache() const noexcept { return cache_; }

    // Builds the table of `discs` (1..exactRange) unless it is built, and returns Built at once
    // when it is: read from the cache when a good file keeps it, else searched for and then
    // written there. From any thread. A build of a count that another thread is building waits for
    // that build to end first. Once `stop` is requested, the build gives up within a chunk
    // of 32,768 positions on each thread (a few milliseconds), a read or write of its file within
    // 8 MiB, and returns Cancelled. Throws
    // std::out_of_range for a count outside 1..exactRange, before building anything.
    BuildResult build(int discs, std::stop_token stop = {});

    // Whether the table of `discs` is built; false for a count outside 1..exactRange. From any
    // thread, without waiting.
    [[nodiscard]] bool ready(int discs) const noexcept;

    // How far the build of `discs` has got: the share (0..1) of the positions it has reached,
    // 1 once the table is built, 0 before a build or for a count outside 1..exactRange. From any
    // thread, without waiting, to show a build's progress while another thread makes it.
    [[nodiscard]] double progress(int discs) const noexcept;

    // The table of `discs`, built first unless it is; for a caller that may wait for it. Throws
    // std::out_of_range for a count outside 1..exactRange. A table once built never changes, so
    // any number of threads may read it.
    const Table& table(int discs);
    // The table of `discs` if it is built, else none (also for a count outside 1..exactRange).
    // From any thread, without waiting.
    [[nodiscard]] const Table* builtTable(int discs) const noexcept;

private:
    struct Slot {
        // Held while the table is built.
        std::mutex building;
        // Set once the table is whole; it never changes after.
        std::atomic<bool> ready{false};
        // Positions reached by the build under way.
        std::atomic<std::uint64_t> reached{0};
        Table distances;
    };

    Slot& slot(int discs);

    Gate gate_;
    TableCache cache_;
    std::array<Slot, exactRange + 1> slots_;
};

}  // namespace hanoi4::engine
