// The engine's own speed: the real moves with a display that does nothing, beside a bare
// recursion of the same shape that only counts.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/solver.h"

namespace {

using hanoi4::engine::Solver;
using hanoi4::engine::TowerState;

class SilentHook final : public hanoi4::engine::StepHook {
public:
    void cetak() override {}
    void finished() override {}
};

// Same recursion as the solver, with each move reduced to a counter.
class Counter {
public:
    void hanoi3(std::int16_t n, std::int16_t p1, std::int16_t p2, std::int16_t p3) {
        if (n == 1) {
            move(p1, p3);
            return;
        }
        hanoi3(static_cast<std::int16_t>(n - 1), p1, p3, p2);
        move(p1, p3);
        hanoi3(static_cast<std::int16_t>(n - 1), p2, p1, p3);
    }

    void fourpeg(std::int16_t n, std::int16_t p1, std::int16_t p2, std::int16_t p3,
                 std::int16_t p4) {
        switch (n) {
            case 1:
                move(p1, p4);
                return;
            case 2:
                move(p1, p2);
                move(p1, p4);
                move(p2, p4);
                return;
            case 3:
                move(p1, p2);
                move(p1, p3);
                move(p1, p4);
                move(p3, p4);
                move(p2, p4);
                return;
            default:
                break;
        }
        fourpeg(static_cast<std::int16_t>(n - 3), p1, p4, p3, p2);
        hanoi3(3, p1, p3, p4);
        fourpeg(static_cast<std::int16_t>(n - 3), p2, p1, p3, p4);
    }

    std::int64_t moves = 0;

private:
    void move(std::int16_t source, std::int16_t desti) {
        benchmark::DoNotOptimize(source);
        benchmark::DoNotOptimize(desti);
        ++moves;
    }
};

void fourpeg(benchmark::State& bench) {
    const auto discs = static_cast<std::int16_t>(bench.range(0));
    static TowerState state;
    SilentHook hook;
    std::int64_t moves = 0;
    for (auto _ : bench) {
        Solver(state, hook).run(discs);
        benchmark::DoNotOptimize(state.tower);
        moves += state.steps;
    }
    bench.SetItemsProcessed(moves);
}

void count_only(benchmark::State& bench) {
    const auto discs = static_cast<std::int16_t>(bench.range(0));
    std::int64_t moves = 0;
    for (auto _ : bench) {
        Counter counter;
        counter.fourpeg(discs, 1, 2, 3, 4);
        benchmark::DoNotOptimize(counter.moves);
        moves += counter.moves;
    }
    bench.SetItemsProcessed(moves);
}

}  // namespace

BENCHMARK(fourpeg)->Arg(30)->Arg(45)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(count_only)->Arg(30)->Arg(45)->Arg(60)->Unit(benchmark::kMillisecond);
