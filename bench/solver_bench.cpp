// The solver from any position: building the table of distances, how soon a build stops when
// asked, the fewest moves from random 12-disc positions, one at a time with their median and
// worst, and the bounded method at 100 discs. A solution counts as made when all its moves have
// been given.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <stop_token>
#include <thread>
#include <vector>

#include "positions/position.h"
#include "tables/position_solver.h"

namespace {

using hanoi4::engine::Position;

// Every disc on a peg drawn uniformly, so that every position is as likely.
std::vector<Position> uniformPositions(int discs, int count) {
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> peg(1, 4);
    std::vector<Position> positions;
    for (int i = 0; i < count; ++i) {
        std::vector<int> pegs(static_cast<std::size_t>(discs));
        for (int& p : pegs) {
            p = peg(random);
        }
        positions.push_back(Position::fromPegs(pegs));
    }
    return positions;
}

std::int64_t madeMoves(hanoi4::engine::Solution solution) {
    std::int64_t moves = 0;
    while (solution.next()) {
        ++moves;
    }
    return moves;
}

using hanoi4::engine::ExactTables;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The table is built afresh each time, in tables of its own.
void table_build(benchmark::State& bench) {
    const auto discs = static_cast<int>(bench.range(0));
    std::size_t bytes = 0;
    for (auto _ : bench) {
        ExactTables tables;
        benchmark::DoNotOptimize(tables.table(discs).words().data());
        bytes = tables.table(discs).bytes();
    }
    bench.counters["MiB"] = static_cast<double>(bytes) / (1 << 20);
}

// The time from asking a 12-disc build on a worker to stop, once it is well under way, to the
// worker having returned, as when the window closes during the build; the goal is under half a
// second. The floor is one layer of the search, the whole build over its 82 layers (the
// farthest position lies 81 moves away): a build that looked at its stop request only between
// layers would take that long on average.
void table_build_stop(benchmark::State& bench) {
    constexpr int discs = 12;
    constexpr int layers = 82;
    const auto whole = Clock::now();
    {
        ExactTables tables;
        (void)tables.table(discs);
    }
    const double layer = secondsSince(whole) / layers;
    double worst = 0;
    for (auto _ : bench) {
        ExactTables tables;
        ExactTables::BuildResult result = ExactTables::BuildResult::Built;
        std::jthread worker([&](std::stop_token stop) { result = tables.build(discs, stop); });
        // Stopped in the middle, where the layers are widest.
        while (tables.progress(discs) < 0.5) {
            std::this_thread::yield();
        }
        const auto asked = Clock::now();
        worker.request_stop();
        worker.join();
        const double seconds = secondsSince(asked);
        worst = std::max(worst, seconds);
        bench.SetIterationTime(seconds);
        if (result != ExactTables::BuildResult::Cancelled || tables.ready(discs)) {
            bench.SkipWithError("the build did not stop when asked");
        }
    }
    bench.counters["worst_ms"] = worst * 1e3;
    bench.counters["layer_ms"] = layer * 1e3;
    bench.counters["worst_per_layer"] = worst / layer;
    bench.counters["goal_ms"] = 500;
}

// Each of the positions solved and timed alone, the table built before the clock starts.
void solve_each(benchmark::State& bench, int discs, int count) {
    const std::vector<Position> positions = uniformPositions(discs, count);
    ExactTables tables;
    (void)tables.table(hanoi4::engine::tableDiscsFor(discs));
    std::vector<double> seconds;
    std::int64_t moves = 0;
    for (auto _ : bench) {
        seconds.clear();
        for (const Position& position : positions) {
            const auto start = Clock::now();
            moves += madeMoves(hanoi4::engine::solve(tables, position));
            seconds.push_back(secondsSince(start));
        }
    }
    std::sort(seconds.begin(), seconds.end());
    bench.counters["median_us"] = seconds[seconds.size() / 2] * 1e6;
    bench.counters["worst_us"] = seconds.back() * 1e6;
    bench.counters["moves"] =
        benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kAvgIterations);
    bench.SetItemsProcessed(bench.iterations() * count);
}

void exact_solve_12(benchmark::State& bench) {
    solve_each(bench, 12, 10000);
}

void bounded_solve_100(benchmark::State& bench) {
    solve_each(bench, 100, 20);
}

}  // namespace

BENCHMARK(table_build)->Arg(12)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(table_build_stop)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(exact_solve_12)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(bounded_solve_100)->Unit(benchmark::kMillisecond)->Iterations(1);
