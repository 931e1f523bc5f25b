// The pacing wait: its length must grow in step with the delay, or the compiler has shortened it.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "display/step_display.h"

namespace {

void wait(benchmark::State& bench) {
    const auto d = static_cast<std::int16_t>(bench.range(0));
    for (auto _ : bench) {
        hanoi4::display::wait(d);
    }
    const double rounds = static_cast<double>(d) * 10000;
    bench.counters["per_round"] = benchmark::Counter(
        rounds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(wait)->Arg(1)->Arg(10)->Arg(100)->Arg(250)->Arg(500)->Unit(benchmark::kMillisecond);
