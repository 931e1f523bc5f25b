// The pacing wait, on its own and inside a real step, right after the step's event pump has run
// the toolkit's code. The two must cost the same, and the wait must grow in step with the delay.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "bench/step_window.h"
#include "display/step_display.h"

namespace {

using Clock = std::chrono::steady_clock;

void timeWait(benchmark::State& bench, std::int16_t d) {
    const auto start = Clock::now();
    hanoi4::display::wait(d);
    bench.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
}

void countRounds(benchmark::State& bench, std::int16_t d) {
    bench.counters["per_round"] = benchmark::Counter(
        static_cast<double>(d) * hanoi4::display::roundsPerDelayUnit,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void wait(benchmark::State& bench) {
    const auto d = static_cast<std::int16_t>(bench.range(0));
    for (auto _ : bench) {
        timeWait(bench, d);
    }
    countRounds(bench, d);
}

// Each iteration runs a real step with no wait (printout, repaint, beep, event pump), then times
// one wait on its own, as the next step's wait would follow the pump.
void wait_after_step(benchmark::State& bench) {
    const auto d = static_cast<std::int16_t>(bench.range(0));
    hanoi4::bench::StepWindow window(5);
    for (auto _ : bench) {
        window.step();
        timeWait(bench, d);
    }
    countRounds(bench, d);
}

}  // namespace

BENCHMARK(wait)->Arg(100)->Arg(250)->Arg(500)->Arg(1000)->UseManualTime()->Unit(
    benchmark::kMillisecond);
BENCHMARK(wait_after_step)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);
