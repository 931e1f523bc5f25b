// Counts every heap allocation of the process, to show that a step of a run makes none.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <vector>

#include "display/step_display.h"
#include "engine/solver.h"
#include "tests/support/recording_services.h"

namespace {
std::atomic<long> allocations{0};
}

// The replacements pair malloc with free themselves; once inlined into a test, GCC sees the
// standard operator new paired with free and warns of a mismatch that is not there.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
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

}  // namespace
}  // namespace hanoi4
