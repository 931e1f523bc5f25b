#pragma once

// The tables of the fewest moves, one per disc count up to exactRange, each built once by whoever
// owns them and kept for the owner's life. Toolkit-free; which calls any thread may make is said
// at each.
//
// A table holds the distance of every one of the 4^n positions of n discs to every disc on peg 4,
// one byte each, found by a breadth-first search backwards from the goal: about a second and
// 16 MiB for 12 discs, a few milliseconds up to 8. A position is numbered with disc d's peg less
// one in bits 2d − 2 and 2d − 1, so that the goal is 4^n − 1.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stop_token>
#include <vector>

namespace hanoi4::engine {

// The most discs whose fewest moves are known.
inline constexpr int exactRange = 12;

class ExactTables {
public:
    using Table = std::vector<std::uint8_t>;

    // How a build ended: the table is there, or the build gave up when asked to stop and left
    // nothing behind, so that a later build starts afresh.
    enum class BuildResult : std::uint8_t { Built, Cancelled };

    // Called on the building thread as each build starts, before any work: a test holds a build
    // here to see what waits for it. It should return once `stop` is requested.
    using Gate = std::function<void(int discs, std::stop_token stop)>;

    ExactTables() = default;
    explicit ExactTables(Gate gate) : gate_(std::move(gate)) {}
    // A build under way when its tables go is the owner's error: the owner stops its builders
    // and waits for them first.
    ~ExactTables() = default;
    ExactTables(const ExactTables&) = delete;
    ExactTables& operator=(const ExactTables&) = delete;

    // Sets the gate of builds to come; only while no build is under way.
    void setGate(Gate gate) { gate_ = std::move(gate); }

    // Builds the table of `discs` (1..exactRange) unless it is built, and returns Built at once
    // when it is. From any thread. A build of a count that another thread is building waits for
    // that build to end first. Once `stop` is requested, the build gives up within a few
    // thousand positions (well under a millisecond) and returns Cancelled. Throws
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
        std::atomic<std::uint32_t> reached{0};
        Table distances;
    };

    Slot& slot(int discs);

    Gate gate_;
    std::array<Slot, exactRange + 1> slots_;
};

}  // namespace hanoi4::engine
