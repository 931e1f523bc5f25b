// Counts every heap allocation of the process, to show that a step of a run makes none; and
// refuses the large ones when asked, to show that a table whose memory cannot be had is a build
// that failed, told as a value on the thread that builds it.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <new>
#include <thread>
#include <vector>

#include "display/step_display.h"
#include "tables/exact_tables.h"
#include "engine/solver.h"
#include "tests/support/recording_services.h"

namespace {
std::atomic<long> allocations{0};
// Allocations of this many bytes or more fail, as they do when memory runs out.
std::atomic<std::size_t> refusedFrom{std::numeric_limits<std::size_t>::max()};
}  // namespace

// The replacements pair malloc with free themselves; once inlined into a test, GCC sees the
// standard operator new paired with free and warns of a mismatch that is not there.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (size >= refusedFrom.load(std::memory_order_relaxed)) {
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace hanoi4 {
namespace {

// Notes the allocation count at every event pump, without allocating itself.
class CountingServices final : public testing::RecordingServices {
public:
    CountingServices() {
        recording = false;
        counts.reserve(200);
    }
    void pumpEvents() override { counts.push_back(allocations.load()); }
    std::vector<long> counts;
};

TEST(Allocation, NoStepOfARunAllocates) {
    CountingServices services;
    engine::TowerState state;
    display::StepDisplay display(state, services);
    // Twelve discs: rows with two-digit sizes change width from step to step.
    engine::Solver(state, display).run(12);
    ASSERT_EQ(services.counts.size(), 89u + 2u);
    for (std::size_t i = 1; i < services.counts.size(); ++i) {
        EXPECT_EQ(services.counts[i], services.counts[0]) << "display " << i;
    }
    // A second run of the same size reuses everything from the first.
    services.counts.clear();
    const long before = allocations.load();
    engine::Solver(state, display).run(12);
    EXPECT_EQ(services.counts.back(), before);
}

TEST(Allocation, ATableWhoseMemoryCannotBeHadIsABuildThatFailedOnItsThread) {
    using Tables = engine::ExactTables;
    // Eleven discs: a table of 170 KiB and marks of 85 KiB, the build's only allocations above
    // 64 KiB.
    constexpr int discs = 11;
    Tables tables;
    Tables::BuildOutcome outcome;
    refusedFrom = 64 * 1024;
    // On a thread of its own, as the window builds: what the build throws would end the program.
    std::jthread([&] { outcome = tables.build(discs); }).join();
    EXPECT_THROW((void)tables.table(discs), std::bad_alloc) << "a caller that waits is told so";
    refusedFrom = std::numeric_limits<std::size_t>::max();
    EXPECT_EQ(outcome, (Tables::BuildOutcome{Tables::BuildResult::Failed,
                                             Tables::BuildProblem::OutOfMemory}));
    EXPECT_FALSE(tables.ready(discs));
    EXPECT_EQ(tables.progress(discs), 0.0) << "nothing of the failed build is kept";
    // Once memory is there again, the build is whole.
    EXPECT_EQ(tables.build(discs), Tables::BuildOutcome{});
    EXPECT_TRUE(tables.ready(discs));
}

}  // namespace
}  // namespace hanoi4
