// The solver from any position: building the table of distances, the fewest moves from random
// 12-disc positions, one at a time with their median and worst, and the bounded method at 100
// discs. A solution counts as made when all its moves have been given.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/position.h"
#include "engine/position_solver.h"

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

// The table is built afresh each time, apart from the one the solver keeps.
void table_build(benchmark::State& bench) {
    const auto discs = static_cast<int>(bench.range(0));
    for (auto _ : bench) {
        auto table = hanoi4::engine::detail::buildDistanceTable(discs);
        benchmark::DoNotOptimize(table.data());
    }
    bench.counters["MiB"] = static_cast<double>(std::size_t{1} << (2 * discs)) / (1 << 20);
}

// Each of the positions solved and timed alone, the kept table built before the clock starts.
void solve_each(benchmark::State& bench, int discs, int count) {
    const std::vector<Position> positions = uniformPositions(discs, count);
    hanoi4::engine::prepareExact(std::min(discs, int{hanoi4::engine::exactRange}));
    std::vector<double> seconds;
    std::int64_t moves = 0;
    for (auto _ : bench) {
        seconds.clear();
        for (const Position& position : positions) {
            const auto start = std::chrono::steady_clock::now();
            moves += madeMoves(hanoi4::engine::solve(position));
            seconds.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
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
BENCHMARK(exact_solve_12)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(bounded_solve_100)->Unit(benchmark::kMillisecond)->Iterations(1);
