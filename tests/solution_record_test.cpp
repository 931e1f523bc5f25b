// The record of a solution's moves: any move reached from any other, forwards, backwards and by
// jumps across its checkpoints, shows exactly the position and the last move that the solution
// followed from its start gives there, for a short solution and one of 100 discs.
#include "tables/solution_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "positions/position.h"
#include "tables/position_solver.h"
#include "tests/support/display_recorder.h"

namespace hanoi4::engine {
namespace {

// The tables every test here solves with, built once for the program.
ExactTables tables;

Position randomPosition(int discs, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> peg(1, pegCount);
    std::vector<int> pegs(static_cast<std::size_t>(discs));
    for (int& p : pegs) {
        p = peg(random);
    }
    return Position::fromPegs(pegs);
}

// What the solution gives at each of `moves`, followed once from its start with nothing kept
// between: the position after that many moves and the move that led there.
struct Expected {
    Position position;
    std::optional<Move> last;
};
std::map<std::int64_t, Expected> followed(const Position& start, std::vector<std::int64_t> moves) {
    std::sort(moves.begin(), moves.end());
    std::map<std::int64_t, Expected> at;
    Solution solution = solve(tables, start);
    std::optional<Move> last;
    for (const std::int64_t move : moves) {
        while (solution.made() < move) {
            last = solution.next();
        }
        at.insert({move, Expected{solution.position(), move == 0 ? std::nullopt : last}});
    }
    return at;
}

void expectBrowsedAsFollowed(const Position& start, const std::vector<std::int64_t>& path) {
    const std::map<std::int64_t, Expected> expected = followed(start, path);
    SolutionRecord record(tables, start);
    for (const std::int64_t move : path) {
        SCOPED_TRACE("move " + std::to_string(move));
        record.moveTo(move);
        const Expected& there = expected.at(move);
        EXPECT_EQ(record.cursor(), move);
        EXPECT_EQ(record.position(), there.position);
        EXPECT_EQ(record.lastMove(), there.last);
    }
}

TEST(SolutionRecord, EveryMoveOfAShortSolutionForwardBackAndByJumps) {
    const Position start = randomPosition(7, 3);
    const std::int64_t length = solve(tables, start).length();
    ASSERT_GT(length, 10);
    std::vector<std::int64_t> path;
    for (std::int64_t k = 0; k <= length; ++k) {
        path.push_back(k);
    }
    for (std::int64_t k = length; k >= 0; --k) {
        path.push_back(k);
    }
    path.insert(path.end(), {length, 0, length / 2, 3, length - 1, 1, length});
    expectBrowsedAsFollowed(start, path);
}

TEST(SolutionRecord, AHundredDiscSolutionFarIntoItAndAcrossItsCheckpoints) {
    const Position start = randomPosition(100, 20261214);
    const std::int64_t length = solve(tables, start).length();
    ASSERT_GT(length, 300'000);
    const std::int64_t interval = SolutionRecord::checkpointInterval;
    // A jump far in, steps each way and over a checkpoint, jumps back and forth between near and
    // far, moves on either side of a checkpoint's middle, the end and the start.
    std::vector<std::int64_t> path{300'000,
                                   299'999,
                                   300'001,
                                   0,
                                   interval - 1,
                                   interval,
                                   interval + 1,
                                   interval / 2,
                                   interval / 2 + 1,
                                   5 * interval - interval / 2 - 1,
                                   length,
                                   length - 1,
                                   1,
                                   250'000,
                                   250'001,
                                   123'457};
    for (std::int64_t k = 299 * interval - 3; k <= 299 * interval + 3; ++k) {
        path.push_back(k);
    }
    for (std::int64_t k = 299 * interval + 3; k >= 299 * interval - 3; --k) {
        path.push_back(k);
    }
    expectBrowsedAsFollowed(start, path);

    SolutionRecord record(tables, start);
    record.moveTo(length);
    // One byte a move and a position every checkpoint, with the vector's spare room.
    EXPECT_LT(record.bytes(), static_cast<std::size_t>(3 * length));
}

TEST(SolutionRecord, GoesOnFromTheCursorAsTheSolutionGoesOnAfterBrowsing) {
    const Position start = randomPosition(40, 5);
    const std::int64_t length = solve(tables, start).length();
    ASSERT_GT(length, 2600);
    SolutionRecord record(tables, start);
    // Browsed ahead, back and ahead again, then continued move by move to the end.
    record.moveTo(2500);
    record.moveTo(700);
    record.moveTo(1200);
    Solution solution = solve(tables, start);
    while (solution.made() < 1200) {
        (void)solution.next();
    }
    while (const std::optional<Move> move = solution.next()) {
        ASSERT_EQ(record.next(), move) << "after move " << solution.made() - 1;
        ASSERT_EQ(record.position(), solution.position());
    }
    EXPECT_EQ(record.next(), std::nullopt);
    EXPECT_EQ(record.cursor(), length);
    EXPECT_TRUE(record.position().allOn(4));
}

TEST(SolutionRecord, RefusesAMoveOutsideTheSolutionWithoutMoving) {
    const Position start = randomPosition(6, 9);
    SolutionRecord record(tables, start);
    record.moveTo(2);
    const Position there = record.position();
    EXPECT_THROW(record.moveTo(record.length() + 1), std::out_of_range);
    EXPECT_THROW(record.moveTo(-1), std::out_of_range);
    EXPECT_EQ(record.cursor(), 2);
    EXPECT_EQ(record.position(), there);
}

TEST(SolutionRecord, ShownAsARunFromAnyMoveAsTheSolutionIs) {
    const Position start = randomPosition(8, 13);
    const std::int64_t length = solve(tables, start).length();
    for (const std::int64_t from : {std::int64_t{0}, std::int64_t{5}, length}) {
        TowerState state;
        testing::DisplayRecorder fromSolution(state);
        showSolution(state, fromSolution, solve(tables, start), from);
        TowerState recordState;
        testing::DisplayRecorder fromRecord(recordState);
        SolutionRecord record(tables, start);
        // Browsed elsewhere first: the run starts from `from` all the same.
        record.moveTo(length / 2);
        showRecord(recordState, fromRecord, record, from);
        EXPECT_EQ(fromRecord.shown, fromSolution.shown);
        EXPECT_EQ(fromRecord.steps, fromSolution.steps);
        EXPECT_EQ(fromRecord.closings, 1);
        EXPECT_EQ(recordState, state);
        EXPECT_EQ(record.cursor(), length);
    }
}

}  // namespace
}  // namespace hanoi4::engine
