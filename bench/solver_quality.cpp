// Prints how many moves the method above the exact range makes against the fewest, where both
// are known: the mean and worst ratio over 10,000 positions of 10 and 12 discs, drawn uniformly
// and reached by random legal moves from the tower on peg 1. The method runs with the table
// placing none of the discs (the method alone) and half of them. Positions already solved are
// left out, having no ratio.
//   solver_quality [POSITIONS]
// With --exact-range, the same at the exact range's 17 discs instead, for the method as it runs
// above the exact range (the 12-disc table placing the smaller discs) and the method alone:
// what the method gives away where the fewest moves are still known. It reads the 17-disc table
// from the user's cache ($XDG_CACHE_HOME/hanoi4, else ~/.cache/hanoi4), or builds it there
// first, which takes many minutes.
//   solver_quality --exact-range [POSITIONS]
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "positions/position.h"
#include "tables/position_solver.h"

namespace {

using hanoi4::engine::Position;

Position uniform(int discs, std::mt19937& random) {
    std::uniform_int_distribution<int> peg(1, 4);
    std::vector<int> pegs(static_cast<std::size_t>(discs));
    for (int& p : pegs) {
        p = peg(random);
    }
    return Position::fromPegs(pegs);
}

// 1 to 1000 legal moves drawn uniformly among those the position allows.
Position walked(int discs, std::mt19937& random) {
    Position position = Position::tower(discs, 1);
    const int steps = std::uniform_int_distribution<int>(1, 1000)(random);
    for (int i = 0; i < steps; ++i) {
        std::vector<hanoi4::engine::Move> moves;
        for (int from = 1; from <= 4; ++from) {
            for (int to = 1; to <= 4; ++to) {
                if (const auto move = position.moveBetween(from, to)) {
                    moves.push_back(*move);
                }
            }
        }
        position.apply(
            moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)]);
    }
    return position;
}

// The user's cache, as the window and the transcript tool find it.
std::filesystem::path userCache() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && *cache == '/') {
        return std::filesystem::path(cache) / "hanoi4";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
        return std::filesystem::path(home) / ".cache" / "hanoi4";
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    const bool exactRange = argc > 1 && std::string(argv[1]) == "--exact-range";
    const int first = exactRange ? 2 : 1;
    const int count = argc > first ? std::atoi(argv[first]) : 10000;
    hanoi4::engine::ExactTables tables(hanoi4::engine::TableCache{userCache()});
    const std::vector<int> counts =
        exactRange ? std::vector<int>{hanoi4::engine::exactRange} : std::vector<int>{10, 12};
    std::printf("%-6s %-8s %-11s %9s %9s %9s %9s\n", "discs", "drawn", "table", "positions", "mean",
                "worst", "fewest");
    for (const int discs : counts) {
        for (const bool walk : {false, true}) {
            std::mt19937 random(static_cast<unsigned>(20261213 + discs));
            std::vector<Position> positions;
            while (static_cast<int>(positions.size()) < count) {
                Position position = walk ? walked(discs, random) : uniform(discs, random);
                if (*hanoi4::engine::fewestMovesFrom(tables, position) > 0) {
                    positions.push_back(position);
                }
            }
            const std::vector<int> exacts =
                exactRange ? std::vector<int>{0, hanoi4::engine::boundedTableDiscs}
                           : std::vector<int>{0, discs / 2};
            for (const int exact : exacts) {
                double total = 0;
                double worst = 0;
                std::int64_t fewestTotal = 0;
                for (const Position& position : positions) {
                    const auto fewest = *hanoi4::engine::fewestMovesFrom(tables, position);
                    const auto moves =
                        hanoi4::engine::solveWithExactTop(tables, position, exact).length();
                    const double ratio = static_cast<double>(moves) / static_cast<double>(fewest);
                    total += ratio;
                    worst = std::max(worst, ratio);
                    fewestTotal += fewest;
                }
                const std::string table = exact == 0 ? "none" : std::to_string(exact) + " discs";
                std::printf(
                    "%-6d %-8s %-11s %9zu %9.3f %9.3f %9.1f\n", discs, walk ? "walked" : "uniform",
                    table.c_str(), positions.size(), total / static_cast<double>(positions.size()),
                    worst,
                    static_cast<double>(fewestTotal) / static_cast<double>(positions.size()));
            }
        }
    }
    return 0;
}
