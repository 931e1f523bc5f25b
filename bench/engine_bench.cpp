// The engine's own speed: the real moves of each method with a display that does nothing, and
// the lookup of any one position.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/random_access.h"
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

// The position after a random move of the program's own run, as a jump to that move needs it.
void position_after(benchmark::State& bench) {
    const auto discs = static_cast<int>(bench.range(0));
    // Drawn before timing, with a fixed seed so that every run looks up the same moves.
    std::mt19937_64 random(20261213);
    std::uniform_int_distribution<std::int64_t> move(
        0, hanoi4::engine::totalMoves(discs, Method::SplitOfThree));
    std::vector<std::int64_t> moves(4096);
    for (std::int64_t& k : moves) {
        k = move(random);
    }
    std::size_t next = 0;
    for (auto _ : bench) {
        TowerState state = hanoi4::engine::positionAfter(discs, moves[next++ % moves.size()],
                                                         Method::SplitOfThree);
        benchmark::DoNotOptimize(state);
    }
    bench.SetItemsProcessed(bench.iterations());
}

// The calls under way at a random move of a 100-disc run, as the method pane lists them, by
// either method.
void subtasks_at(benchmark::State& bench) {
    const auto discs = static_cast<int>(bench.range(0));
    const Method method = bench.range(1) == 0 ? Method::SplitOfThree : Method::FewestMoves;
    std::mt19937_64 random(20261213);
    std::uniform_int_distribution<std::int64_t> move(1, hanoi4::engine::totalMoves(discs, method));
    std::vector<std::int64_t> moves(4096);
    for (std::int64_t& k : moves) {
        k = move(random);
    }
    std::size_t next = 0;
    for (auto _ : bench) {
        const hanoi4::engine::SubTasks calls =
            hanoi4::engine::subtasksAt(discs, moves[next++ % moves.size()], method);
        benchmark::DoNotOptimize(calls);
    }
    bench.SetItemsProcessed(bench.iterations());
}

}  // namespace

BENCHMARK(subtasks_at)->Args({100, 0})->Args({100, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK(fourpeg)->Arg(30)->Arg(45)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(fewest)->Arg(30)->Arg(60)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(position_after)->Arg(100)->Unit(benchmark::kMicrosecond);
