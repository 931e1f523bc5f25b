/*
 * Checks the random-access functions (totalMoves, positionAfter, moveAt, subtasksAt, nextBoundary,
 * previousBoundary) against what the Solver actually shows when it plays a tower. A Recorder hook
 * keeps each display the Solver emits and reads the move between two displays off which peg got
 * lower and which got higher. The k-th recorded display and move are then compared with the
 * random-access answers for the same k. Runs up to sixteen discs are compared whole; longer runs
 * are only sampled near their ends and boundaries, each sampled move checked as legal against the
 * position before it. RunFrom tests check that a Solver run started at a given move shows the same
 * remaining displays as a whole run, and that a start outside the run throws with the state
 * untouched.
 */
#include "engine/random_access.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/solver.h"

namespace hanoi4::engine {
namespace {

// Only used in SCOPED_TRACE messages; any method other than SplitOfThree reads as fewest moves.
const char* name(Method method) {
    return method == Method::SplitOfThree ? "split of three" : "fewest moves";
}

// Keeps every display of a run whole, with the move that led to it read off the peg heights.
class Recorder final : public StepHook {
public:
    // Keeps a reference to the state the Solver changes, so the caller's state must outlive the
    // Recorder; each cetak reads the state as it is at that moment.
    explicit Recorder(const TowerState& state) : state_(state) {}

    // Index 0 of each peg holds its height. One move lowers one peg by one and raises another by
    // one: the lower peg is `from`, the higher is `to`. For example, heights 5,0,0,0 then 4,0,1,0
    // give from 1 and to 3. The first display has nothing before it, so its move stays {0, 0, 0}.
    void cetak() override {
        Move move{0, 0, 0};
        if (!displays.empty()) {
            const TowerState& was = displays.back();
            for (std::int16_t peg = 1; peg <= 4; ++peg) {
                if (state_.tower[peg][0] < was.tower[peg][0]) {
                    move.from = peg;
                } else if (state_.tower[peg][0] > was.tower[peg][0]) {
                    move.to = peg;
                    // The moved disc is now the top of `to`, at the level equal to that peg's new
                    // height.
                    move.disc = state_.tower[peg][state_.tower[peg][0]];
                }
            }
        }
        // push_back copies the state, so later changes by the Solver leave the recorded displays
        // as they were.
        displays.push_back(state_);
        moves.push_back(move);
    }
    // Counted so that RunFrom tests can check that the Solver reports the end exactly once.
    void finished() override { ++finishes; }

    std::vector<TowerState> displays;
    // moves[i] led to displays[i]; {0, 0, 0} where nothing moved.
    std::vector<Move> moves;
    int finishes = 0;

private:
    const TowerState& state_;
};

// `state` belongs to the caller, so the returned Recorder's reference still points at a live
// state.
Recorder fullRun(TowerState& state, int n, Method method) {
    Recorder recorder(state);
    Solver(state, recorder).run(static_cast<std::int16_t>(n), method);
    return recorder;
}

// The discs on `peg`, bottom first.
std::vector<int> discsOn(const TowerState& state, int peg) {
    // Levels 1 to height are the discs, so a height of 3 gives tower[peg][1..3].
    return {state.tower[peg].begin() + 1, state.tower[peg].begin() + 1 + state.tower[peg][0]};
}

// A run shows total + 2 displays; display k for k in 0..total is compared with the position after
// k moves, and the one extra display is not compared. Moves are compared from k = 1 on, because
// moveAt refuses move 0.
void checkDisplaysAndMoves(int n, Method method, const Recorder& run) {
    const std::int64_t total = totalMoves(n, method);
    ASSERT_EQ(std::ssize(run.displays), total + 2);
    for (std::int64_t k = 0; k <= total; ++k) {
        ASSERT_EQ(positionAfter(n, k, method), run.displays[k]) << "display " << k;
        if (k > 0) {
            ASSERT_EQ(moveAt(n, k, method), run.moves[k]) << "move " << k;
        }
    }
}

// For each move, the sub-tasks form a chain from the whole tower downward. tasks[0] is always the
// whole n-disc move from peg 1 to peg 4 on four pegs, covering moves 1..total. Each later entry
// has fewer discs and a move range inside the one before it, and every range contains k. At k = 0
// only the whole task is returned.
void checkSubTasks(int n, Method method, const Recorder& run) {
    const std::int64_t total = totalMoves(n, method);
    const SubTask whole{static_cast<std::int16_t>(n), 1, 4, true, 1, total};
    ASSERT_EQ(subtasksAt(n, 0, method).size(), 1U);
    EXPECT_EQ(subtasksAt(n, 0, method)[0], whole);
    std::set<std::pair<std::int64_t, std::int64_t>> checked;
    for (std::int64_t k = 1; k <= total; ++k) {
        const SubTasks tasks = subtasksAt(n, k, method);
        ASSERT_GE(tasks.size(), 1U);
        EXPECT_EQ(tasks[0], whole);
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            const SubTask& task = tasks[i];
            SCOPED_TRACE(testing::Message() << "move " << k << ", sub-task " << i);
            ASSERT_TRUE(task.firstMove <= k && k <= task.lastMove);
            if (i > 0) {
                EXPECT_LT(task.discs, tasks[i - 1].discs);
                EXPECT_GE(task.firstMove, tasks[i - 1].firstMove);
                EXPECT_LE(task.lastMove, tasks[i - 1].lastMove);
            }
            // Many moves share a sub-task, so each (firstMove, lastMove) range is checked against
            // the run only the first time it appears.
            if (!checked.insert({task.firstMove, task.lastMove}).second) {
                continue;
            }
            // The top discs of `from` before the first move lie on `to` after the last, and
            // no other disc moves in between; on three pegs one peg is never touched.
            const std::vector<int> before = discsOn(run.displays[task.firstMove - 1], task.from);
            ASSERT_GE(std::ssize(before), task.discs);
            // Larger numbers are larger discs, so moved.front() is the largest disc of the
            // sub-task and moved.back() the smallest; the loop below bounds each move's disc
            // between them.
            const std::vector<int> moved(before.end() - task.discs, before.end());
            const std::vector<int> after = discsOn(run.displays[task.lastMove], task.to);
            ASSERT_GE(std::ssize(after), task.discs);
            EXPECT_EQ(std::vector<int>(after.end() - task.discs, after.end()), moved);
            std::set<int> pegsUsed;
            for (std::int64_t m = task.firstMove; m <= task.lastMove; ++m) {
                const Move& move = run.moves[m];
                EXPECT_GE(move.disc, moved.back());
                EXPECT_LE(move.disc, moved.front());
                // Both ends of each move are counted, so pegsUsed is the set of pegs touched.
                pegsUsed.insert({move.from, move.to});
            }
            // Three discs or more on four pegs use them all.
            EXPECT_TRUE(task.fourPegs ? task.discs < 3 || pegsUsed.size() == 4
                                      : pegsUsed.size() <= 3)
                << pegsUsed.size() << " pegs used";
        }
    }
}

// Each TEST_P runs once for each Method listed in INSTANTIATE_TEST_SUITE_P.
class ByMethod : public testing::TestWithParam<Method> {};

TEST_P(ByMethod, EveryDisplayMoveAndSubTaskOfRunsUpToSixteenDiscsMatchesTheSolver) {
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE(testing::Message() << n << " discs");
        TowerState state;
        const Recorder run = fullRun(state, n, GetParam());
        checkDisplaysAndMoves(n, GetParam(), run);
        checkSubTasks(n, GetParam(), run);
    }
}

// The boundaries are 0, total, and, for n > 3, the start - 1 and end of tasks[1] at every move.
// For five discs by split of three, the parts span 1..3, 4..10 and 11..13, which gives {0, 3, 10,
// 13}. The assertion requires exactly four such values for n > 3, and only 0 and total below that.
TEST_P(ByMethod, BoundariesAreWhereTheWholeTowersOwnPartsBeginAndEnd) {
    const Method method = GetParam();
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE(testing::Message() << n << " discs");
        const std::int64_t total = totalMoves(n, method);
        std::set<std::int64_t> expected = {0, total};
        if (n > 3) {
            for (std::int64_t k = 1; k <= total; ++k) {
                const SubTasks tasks = subtasksAt(n, k, method);
                const SubTask& part = tasks[1];
                expected.insert({part.firstMove - 1, part.lastMove});
            }
        }
        ASSERT_EQ(expected.size(), n > 3 ? 4U : 2U);
        // k goes two past each end to check clamping. next is the first boundary strictly above k,
        // or total; previous is the last strictly below k, or 0. With {0, 3, 10, 13}: k = 3 gives
        // 10 and 0, k = -2 gives next 0, and k = 15 gives 13 and 13.
        for (std::int64_t k = -2; k <= total + 2; ++k) {
            const auto after = expected.upper_bound(k);
            const auto before = expected.lower_bound(k);
            EXPECT_EQ(nextBoundary(n, k, method), after == expected.end() ? total : *after)
                << "from " << k;
            EXPECT_EQ(previousBoundary(n, k, method),
                      before == expected.begin() ? 0 : *std::prev(before))
                << "from " << k;
        }
    }
}

// Only a few moves of the larger runs, each checked against the position before it.
TEST_P(ByMethod, MovesAroundTheEndsAndBoundariesOfRunsUpToAHundredDiscsAreLegal) {
    const Method method = GetParam();
    for (int n = 1; n <= maxDiscs; ++n) {
        SCOPED_TRACE(testing::Message() << n << " discs");
        const std::int64_t total = totalMoves(n, method);
        std::set<std::int64_t> moves;
        // nextBoundary is stepped from 0 until it reaches total; the loop ends only because each
        // step returns a value above its argument while below total.
        for (std::int64_t boundary = 0; boundary < total;) {
            boundary = nextBoundary(n, boundary, method);
            moves.insert({boundary - 1, boundary, boundary + 1});
        }
        // For small runs, some of these numbers fall below 1 or above total; the check below skips
        // them.
        moves.insert({1, 2, 3, total - 2, total - 1, total});
        for (const std::int64_t k : moves) {
            if (k < 1 || k > total) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << "move " << k);
            // The expected position is built by applying moveAt's move by hand to position k - 1.
            // The source must be non-empty with that disc on top, and the target must be empty or
            // topped by a larger disc. srctop and dsttop take the two heights before the move. For
            // example, a source of height 3 and a target of height 1 give srctop 3 and dsttop 1.
            TowerState expected = positionAfter(n, k - 1, method);
            const Move move = moveAt(n, k, method);
            auto& from = expected.tower[move.from];
            auto& onto = expected.tower[move.to];
            ASSERT_GT(from[0], 0);
            ASSERT_EQ(from[from[0]], move.disc);
            ASSERT_TRUE(onto[0] == 0 || onto[onto[0]] > move.disc);
            expected.srctop = from[0];
            expected.dsttop = onto[0];
            onto[++onto[0]] = move.disc;
            // The emptied level is zeroed, because positions keep zeros above each top and whole
            // states are compared.
            from[from[0]--] = 0;
            ++expected.steps;
            TowerState actual = positionAfter(n, k, method);
            expected.split = actual.split;  // the split has its own check against the solver
            EXPECT_EQ(actual, expected);
            for (const SubTask& task : subtasksAt(n, k, method)) {
                EXPECT_TRUE(task.firstMove <= k && k <= task.lastMove);
            }
        }
    }
}

// The end position must have every disc on peg 4, largest at the bottom, the other pegs empty, and
// disc 1 moved last onto peg 4.
TEST_P(ByMethod, AHundredDiscsEndOnPegFour) {
    const std::int64_t total = totalMoves(maxDiscs, GetParam());
    const TowerState end = positionAfter(maxDiscs, total, GetParam());
    EXPECT_EQ(end.steps, GetParam() == Method::SplitOfThree ? 68719476729 : 172033);
    std::vector<int> whole(maxDiscs);
    for (int level = 1; level <= maxDiscs; ++level) {
        whole[level - 1] = maxDiscs - level + 1;
    }
    EXPECT_EQ(discsOn(end, 4), whole);
    for (int peg = 1; peg <= 3; ++peg) {
        EXPECT_EQ(end.tower[peg][0], 0) << "peg " << peg;
    }
    const Move last = moveAt(maxDiscs, total, GetParam());
    EXPECT_EQ(last.disc, 1);
    EXPECT_EQ(last.to, 4);
}

// Move numbers below the run or past total throw, as do disc counts 0 and 101. moveAt also refuses
// move 0, since no move leads to the start. totalMoves returns 0 for those disc counts instead of
// throwing. subtasksAt at 0 is allowed, as checkSubTasks uses it.
TEST_P(ByMethod, MoveNumbersOutsideTheRunAreRefused) {
    const Method method = GetParam();
    const std::int64_t total = totalMoves(10, method);
    EXPECT_THROW((void)positionAfter(10, -1, method), std::out_of_range);
    EXPECT_THROW((void)positionAfter(10, total + 1, method), std::out_of_range);
    EXPECT_THROW((void)positionAfter(0, 0, method), std::out_of_range);
    EXPECT_THROW((void)positionAfter(101, 0, method), std::out_of_range);
    EXPECT_THROW((void)moveAt(10, 0, method), std::out_of_range);
    EXPECT_THROW((void)moveAt(10, total + 1, method), std::out_of_range);
    EXPECT_THROW((void)subtasksAt(10, total + 1, method), std::out_of_range);
    EXPECT_THROW((void)nextBoundary(0, 0, method), std::out_of_range);
    EXPECT_EQ(totalMoves(0, method), 0);
    EXPECT_EQ(totalMoves(101, method), 0);
}

// The name generator gives each instantiated test a readable suffix instead of a numeric index.
INSTANTIATE_TEST_SUITE_P(Methods, ByMethod,
                         testing::Values(Method::SplitOfThree, Method::FewestMoves),
                         [](const auto& info) {
                             return info.param == Method::SplitOfThree ? "SplitOfThree"
                                                                       : "FewestMoves";
                         });

TEST(Boundaries, HandCheckedRuns) {
    const struct {
        int discs;
        Method method;
        std::int64_t k;
        std::int64_t previous;
        std::int64_t next;
    } cases[] = {
        // Five discs: two aside in 3 moves, three on three pegs in 7, two back in 3.
        {5, Method::SplitOfThree, 0, 0, 3},
        {5, Method::SplitOfThree, 3, 0, 10},
        {5, Method::SplitOfThree, 4, 3, 10},
        {5, Method::SplitOfThree, 10, 3, 13},
        {5, Method::SplitOfThree, 13, 10, 13},
        // Ten discs by the fewest: six aside in 17 moves, four on three pegs in 15.
        {10, Method::FewestMoves, 17, 0, 32},
        {10, Method::FewestMoves, 40, 32, 49},
        // Three discs: the start and the end only.
        {3, Method::SplitOfThree, 2, 0, 5},
        {3, Method::FewestMoves, 2, 0, 5},
    };
    // For five discs by split of three, the boundaries are {0, 3, 10, 13}: k = 4 lies in the
    // middle part, giving 3 and 10. For ten discs by fewest moves they are {0, 17, 32, 49}, so k =
    // 40 gives 32 and 49.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.discs << " discs, " << name(c.method) << ", " << c.k);
        EXPECT_EQ(previousBoundary(c.discs, c.k, c.method), c.previous);
        EXPECT_EQ(nextBoundary(c.discs, c.k, c.method), c.next);
    }
}

TEST(SubTasks, HandCheckedFifthMoveOfFiveDiscs) {
    // The upper two discs are aside on peg 2 after three moves; the lower three go to peg 4 on
    // three pegs in moves 4 to 10, their upper two to peg 3 first, the largest of those two now.
    const SubTasks tasks = subtasksAt(5, 5, Method::SplitOfThree);
    // The sub-tasks are copied into a vector, so the whole chain is compared at once and printed
    // on failure.
    EXPECT_EQ(std::vector<SubTask>(tasks.begin(), tasks.end()),
              (std::vector<SubTask>{
                  {5, 1, 4, true, 1, 13}, {3, 1, 4, false, 4, 10}, {2, 1, 3, false, 4, 6}}));
    EXPECT_EQ(moveAt(5, 5, Method::SplitOfThree), (Move{4, 1, 3}));
}

TEST(RunFrom, ShowsTheSameDisplaysAsAWholeRunFromThatMoveOn) {
    const struct {
        int discs;
        Method method;
        std::int64_t from;
    } cases[] = {
        {1, Method::SplitOfThree, 1},    {3, Method::SplitOfThree, 2},
        {5, Method::SplitOfThree, 3},    {5, Method::SplitOfThree, 4},
        {7, Method::SplitOfThree, 11},   {16, Method::SplitOfThree, 124},
        {16, Method::SplitOfThree, 248}, {16, Method::SplitOfThree, 249},
        {4, Method::FewestMoves, 3},     {10, Method::FewestMoves, 17},
        {10, Method::FewestMoves, 18},   {10, Method::FewestMoves, 32},
        {20, Method::FewestMoves, 1},    {20, Method::FewestMoves, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.discs << " discs, " << name(c.method) << ", from " << c.from);
        TowerState whole;
        const Recorder full = fullRun(whole, c.discs, c.method);
        // Run in a state left by another run, as the window's is.
        TowerState state = positionAfter(maxDiscs, 12345, Method::SplitOfThree);
        for (auto& peg : state.tower) {
            std::fill(peg.begin() + c.discs + 1, peg.end(), 0);
        }
        state.split = state.srctop = state.dsttop = 0;
        Recorder part(state);
        Solver(state, part).run(static_cast<std::int16_t>(c.discs), c.method, c.from);
        // The first display of a run started at `from` is expected to be the position after `from`
        // moves, followed by every later display of a whole run, the extra last one included.
        const std::vector<TowerState> later(full.displays.begin() + c.from, full.displays.end());
        ASSERT_EQ(part.displays.size(), later.size());
        for (std::size_t i = 0; i < later.size(); ++i) {
            ASSERT_EQ(part.displays[i], later[i]) << "display " << c.from << " + " << i;
        }
        EXPECT_EQ(part.finishes, 1);
    }
}

TEST(RunFrom, AHundredDiscsFromTheLastButOneMoveEndOnPegFour) {
    TowerState state;
    Recorder recorder(state);
    // Starting one move below the total that AHundredDiscsEndOnPegFour expects leaves a single
    // move. That gives three displays: the start, the position after the last move, and the extra
    // final display.
    Solver(state, recorder).run(maxDiscs, Method::SplitOfThree, 68719476728);
    ASSERT_EQ(recorder.displays.size(), 3U);
    EXPECT_EQ(recorder.displays[0].steps, 68719476728);
    EXPECT_EQ(recorder.moves[1], (Move{1, 2, 4}));
    EXPECT_EQ(state.steps, 68719476729);
    EXPECT_EQ(state.tower[4][0], maxDiscs);
    EXPECT_EQ(state, positionAfter(maxDiscs, 68719476729, Method::SplitOfThree));
    EXPECT_EQ(recorder.finishes, 1);
}

TEST(RunFrom, RefusesAMovePastTheEndBeforeChangingAnything) {
    TowerState state;
    Recorder recorder(state);
    // The recorded 11 displays are total + 2 for this run; a refused start must add none.
    Solver(state, recorder).run(4);
    const TowerState before = state;
    // -1 lies before the run, and 10 and 2^40 lie past the end of a four-disc run by split of
    // three; each must throw while leaving state equal to `before`.
    for (const std::int64_t from : {std::int64_t{-1}, std::int64_t{10}, std::int64_t{1} << 40}) {
        EXPECT_THROW(Solver(state, recorder).run(4, Method::SplitOfThree, from), std::out_of_range)
            << from;
        EXPECT_EQ(state, before) << from;
    }
    EXPECT_EQ(recorder.displays.size(), 11U);
}

}  // namespace
}  // namespace hanoi4::engine
