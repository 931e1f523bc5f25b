// The tables of the fewest moves above 12 discs: each built afresh from 13 to 16 discs, with its
// size and the process's resident memory at its peak and after; the 16-disc table read back
// from its file; and, from it, the fewest count of random positions and all their moves, each
// with its median and worst. The same for 17 discs, the exact range, only when
// HANOI4_BENCH_EXACT_RANGE is set: its build takes many minutes and 1 GiB.
//
// The tables are written to the folder HANOI4_BENCH_CACHE names, else to a folder of the run's
// own that goes with it; the builds never read a file, the loads only read one.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "positions/position.h"
#include "tables/exact_tables.h"
#include "tables/position_solver.h"
#include "tables/table_cache.h"

namespace {

using hanoi4::engine::ExactTables;
using hanoi4::engine::Position;
using Clock = std::chrono::steady_clock;

constexpr double gib = 1024.0 * 1024.0 * 1024.0;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The most memory the process has held at once so far, in GiB.
double peakResident() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024.0 / gib;
}

// The memory the process holds now, in GiB.
double residentNow() {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t size = 0;
    std::uint64_t resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / gib;
}

// The folder the tables are written to and read from.
class Folder {
public:
    Folder() {
        if (const char* named = std::getenv("HANOI4_BENCH_CACHE"); named != nullptr) {
            path_ = named;
            return;
        }
        std::random_device device;
        path_ = std::filesystem::temp_directory_path() /
                ("hanoi4-table-bench-" + std::to_string(device()));
        own_ = true;
    }
    ~Folder() {
        if (own_) {
            std::error_code ignored;
            std::filesystem::remove_all(path_, ignored);
        }
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    bool own_ = false;
};

Folder& folder() {
    static Folder kept;
    return kept;
}

// Every disc on a peg drawn uniformly, so that every position is as likely.
std::vector<Position> uniformPositions(int discs, int count) {
    std::mt19937 random(20261214);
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

// Built without a file to read, then written for the benchmarks after.
void table_build(benchmark::State& bench) {
    const auto discs = static_cast<int>(bench.range(0));
    for (auto _ : bench) {
        ExactTables tables;
        const auto start = Clock::now();
        (void)tables.table(discs);
        bench.SetIterationTime(secondsSince(start));
        bench.counters["resident_GiB"] = residentNow();
        bench.counters["MiB"] =
            static_cast<double>(tables.table(discs).bytes()) / (1024.0 * 1024.0);
        bench.counters["farthest"] = tables.table(discs).farthest().distance;
        if (!hanoi4::engine::writeTable(folder().path(), tables.table(discs),
                                        hanoi4::engine::programVersion())) {
            bench.SkipWithError("the table could not be written");
        }
    }
    bench.counters["peak_GiB"] = peakResident();
    bench.counters["goal_s"] = discs >= 17 ? 1200 : (discs == 16 ? 180 : 0);
}

// Read back from its file, checksum and all.
void table_load(benchmark::State& bench) {
    const auto discs = static_cast<int>(bench.range(0));
    for (auto _ : bench) {
        ExactTables tables(hanoi4::engine::TableCache{folder().path(), 13});
        const auto start = Clock::now();
        (void)tables.table(discs);
        bench.SetIterationTime(secondsSince(start));
    }
    bench.counters["goal_s"] = 5;
}

// The fewest count, or every move, of each of 1,000 random positions, timed one at a time.
void from_positions(benchmark::State& bench, bool everyMove) {
    const auto discs = static_cast<int>(bench.range(0));
    ExactTables tables(hanoi4::engine::TableCache{folder().path(), 13});
    (void)tables.table(discs);
    const std::vector<Position> positions = uniformPositions(discs, 1000);
    std::vector<double> seconds;
    std::int64_t moves = 0;
    for (auto _ : bench) {
        seconds.clear();
        for (const Position& position : positions) {
            const auto start = Clock::now();
            if (everyMove) {
                hanoi4::engine::Solution solution = hanoi4::engine::solve(tables, position);
                while (solution.next()) {
                    ++moves;
                }
            } else {
                moves += *hanoi4::engine::fewestMovesFrom(tables, position);
            }
            seconds.push_back(secondsSince(start));
        }
    }
    std::sort(seconds.begin(), seconds.end());
    bench.counters["median_us"] = seconds[seconds.size() / 2] * 1e6;
    bench.counters["worst_us"] = seconds.back() * 1e6;
    bench.counters["goal_us"] = everyMove ? 50000 : 1000;
    bench.counters["moves"] =
        benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kAvgIterations);
    bench.counters["resident_GiB"] = residentNow();
}

void fewest_count(benchmark::State& bench) {
    from_positions(bench, false);
}

void all_moves(benchmark::State& bench) {
    from_positions(bench, true);
}

// The benchmarks, the exact range's only when asked for.
const bool registered = [] {
    const bool exactRange = std::getenv("HANOI4_BENCH_EXACT_RANGE") != nullptr;
    auto* build = benchmark::RegisterBenchmark("table_build", table_build)
                      ->DenseRange(13, 16)
                      ->UseManualTime()
                      ->Unit(benchmark::kSecond)
                      ->Iterations(1);
    const int largest = exactRange ? hanoi4::engine::exactRange : 16;
    if (exactRange) {
        build->Arg(largest);
    }
    using Function = void (*)(benchmark::State&);
    const std::array<std::pair<const char*, Function>, 3> after{
        {{"table_load", table_load}, {"fewest_count", fewest_count}, {"all_moves", all_moves}}};
    for (const auto& [name, function] : after) {
        auto* each = benchmark::RegisterBenchmark(name, function)
                         ->Arg(largest)
                         ->Unit(benchmark::kMillisecond)
                         ->Iterations(1);
        if (function == table_load) {
            each->UseManualTime();
        }
    }
    return true;
}();

}  // namespace
