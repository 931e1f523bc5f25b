// The engine's own speed: the real moves of each method with a display that does nothing.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/solver.h"

namespace {

using hanoi4::engine::Method;
using hanoi4::engine::Solver;
using hanoi4::engine::TowerState;

class SilentHook final : public hanoi4::engine::StepHook {
public:
    void cetak() override {}
    void finished() override {}
};

void solve(benchmark::State& bench, Method method) {
    const auto discs = static_cast<std::int16_t>(bench.range(0));
    static TowerState state;
    SilentHook hook;
    std::int64_t moves = 0;
    for (auto _ : bench) {
        Solver(state, hook).run(discs, method);
        benchmark::DoNotOptimize(state.tower);
        moves += state.steps;
    }
    bench.SetItemsProcessed(moves);
}

void fourpeg(benchmark::State& bench) {
    solve(bench, Method::SplitOfThree);
}
void fewest(benchmark::State& bench) {
    solve(bench, Method::FewestMoves);
}

}  // namespace

BENCHMARK(fourpeg)->Arg(30)->Arg(45)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(fewest)->Arg(30)->Arg(60)->Arg(100)->Unit(benchmark::kMillisecond);
