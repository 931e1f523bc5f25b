#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "engine/random_access.h"
#include "engine/solver.h"

namespace hanoi4::engine {

// Found by argument lookup, so it lives beside Method rather than in the unnamed namespace.
void PrintTo(Method method, std::ostream* out) {
    *out << (method == Method::SplitOfThree ? "SplitOfThree" : "FewestMoves");
}

namespace {

// One move, with the split as it stood when the move was shown.
struct Move {
    int from;
    int to;
    int split;
    bool operator==(const Move&) const = default;
};

void PrintTo(const Move& move, std::ostream* out) {
    *out << move.from << "->" << move.to << " (split " << move.split << ")";
}

// Watches every display of a run, works out from the peg heights which move was made and
// checks that it was legal and that the state recorded the heights it started from. Keeping the
// moves is optional so long runs stay small.
class MoveChecker final : public StepHook {
public:
    MoveChecker(const TowerState& state, bool keepMoves) : state_(state), keep_(keepMoves) {}

    void cetak() override {
        ++displays;
        if (displays == 1) {
            EXPECT_EQ(state_.steps, 0);
            takeHeights();
            return;
        }
        int from = 0;
        int to = 0;
        for (int peg = 1; peg <= 4; ++peg) {
            const int now = state_.tower[peg][0];
            if (now == heights_[peg] - 1) {
                from = peg;
            } else if (now == heights_[peg] + 1) {
                to = peg;
            }
        }
        if (from == 0 && to == 0) {
            ++repeats;  // the final position shown once more
            return;
        }
        checkLegal(from, to);
        if (from != 0 && to != 0 &&
            (state_.srctop != heights_[from] || state_.dsttop != heights_[to])) {
            ++misrecordedMoves;
        }
        takeHeights();
        if (keep_) {
            moves.push_back({from, to, state_.split});
        }
    }

    void finished() override { ++finishes; }

    std::vector<Move> moves;
    std::int64_t displays = 0;
    int repeats = 0;
    int finishes = 0;
    int illegalMoves = 0;
    // Moves after which srctop and dsttop did not hold the heights read at their start.
    int misrecordedMoves = 0;

private:
    void checkLegal(int from, int to) {
        const int top = state_.tower[to][0];
        const int moved = state_.tower[to][top];
        const bool fromOk = from != 0 && state_.tower[from][heights_[from]] == 0;
        const bool ontoOk = to != 0 && moved > 0 && (top == 1 || moved < state_.tower[to][top - 1]);
        if (!fromOk || !ontoOk) {
            ++illegalMoves;
        }
    }

    void takeHeights() {
        for (int peg = 1; peg <= 4; ++peg) {
            heights_[peg] = state_.tower[peg][0];
        }
    }

    const TowerState& state_;
    bool keep_;
    int heights_[5] = {};
};

TEST(MoveCounts, SplitOfThreeForOneToThirteenDiscs) {
    const std::int64_t expected[] = {1, 3, 5, 9, 13, 17, 25, 33, 41, 57, 73, 89, 121};
    for (int n = 1; n <= 13; ++n) {
        EXPECT_EQ(fourpegMoves(n), expected[n - 1]) << n << " discs";
    }
}

TEST(MoveCounts, FewestForEveryCountFollowTheTriangularRule) {
    // Worked out apart from the table's search: past the (t−1)-th triangular number, each of the
    // next t counts adds 2^(t−1) moves.
    std::int64_t expected = 0;
    int t = 1;
    int countsLeft = 1;
    for (int n = 1; n <= maxDiscs; ++n) {
        expected += std::int64_t{1} << (t - 1);
        if (--countsLeft == 0) {
            ++t;
            countsLeft = t;
        }
        EXPECT_EQ(fewestMoves(n), expected) << n << " discs";
        // The split of three is the fewest up to nine discs and more from ten on.
        if (n <= 9) {
            EXPECT_EQ(fourpegMoves(n), fewestMoves(n)) << n << " discs";
        } else {
            EXPECT_GT(fourpegMoves(n), fewestMoves(n)) << n << " discs";
        }
    }
}

TEST(MoveCounts, FewestAtPublishedCountsAndNoneOutsideTheRange) {
    const struct {
        int discs;
        std::int64_t moves;
    } cases[] = {{10, 49},      {20, 289}, {30, 1025}, {50, 6657}, {64, 18433},
                 {100, 172033}, {0, 0},    {-1, 0},    {101, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(fewestMoves(c.discs), c.moves) << c.discs << " discs";
    }
    for (const int discs : {0, -1, -32768, 101, 32767}) {
        EXPECT_EQ(fourpegMoves(discs), 0) << discs << " discs";
    }
}

TEST(MoveOrder, HandCheckedOpenings) {
    const struct {
        Method method;
        std::int16_t discs;
        // The first moves of the run, or all of them.
        std::vector<Move> opening;
    } cases[] = {
        {Method::SplitOfThree,
         4,
         {{1, 2, 3},
          {1, 4, 3},
          {1, 3, 3},
          {4, 3, 3},
          {1, 4, 3},
          {3, 1, 3},
          {3, 4, 3},
          {1, 4, 3},
          {2, 4, 3}}},
        {Method::SplitOfThree,
         5,
         {{1, 4, 3},
          {1, 2, 3},
          {4, 2, 3},
          {1, 4, 3},
          {1, 3, 3},
          {4, 3, 3},
          {1, 4, 3},
          {3, 1, 3},
          {3, 4, 3},
          {1, 4, 3},
          {2, 1, 3},
          {2, 4, 3},
          {1, 4, 3}}},
        // Four discs tie between setting one or two aside; the larger wins.
        {Method::FewestMoves,
         4,
         {{1, 4, 1},
          {1, 2, 1},
          {4, 2, 1},
          {1, 3, 2},
          {1, 4, 2},
          {3, 4, 2},
          {2, 1, 1},
          {2, 4, 1},
          {1, 4, 1}}},
        // Ten discs: 3 of the upper 6 go to peg 4, the other 3 to peg 2 on three pegs, the 3
        // back on top; then the bottom 4 go to peg 4 on three pegs, the largest last.
        {Method::FewestMoves, 10, {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}, {3, 4, 1}, {2, 4, 1},
                                   {1, 2, 3}, {1, 3, 3}, {2, 3, 3}, {1, 2, 3}, {3, 1, 3},
                                   {3, 2, 3}, {1, 2, 3}, {4, 1, 1}, {4, 3, 1}, {4, 2, 1},
                                   {3, 2, 1}, {1, 2, 1}, {1, 3, 6}, {1, 4, 6}, {3, 4, 6},
                                   {1, 3, 6}, {4, 1, 6}, {4, 3, 6}, {1, 3, 6}, {1, 4, 6}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << testing::PrintToString(c.method) << ", " << c.discs << " discs");
        TowerState state;
        MoveChecker checker(state, true);
        Solver(state, checker).run(c.discs, c.method);
        ASSERT_GE(checker.moves.size(), c.opening.size());
        const std::vector<Move> opening(checker.moves.begin(),
                                        checker.moves.begin() + std::ssize(c.opening));
        EXPECT_EQ(opening, c.opening);
    }
}

std::int64_t movesFor(Method method, int discs) {
    return method == Method::SplitOfThree ? fourpegMoves(discs) : fewestMoves(discs);
}

class RunBy : public testing::TestWithParam<Method> {};

TEST_P(RunBy, EveryMoveLegalAndRecordedAndTheTowerEndsOnPegFour) {
    // The split of three takes 6 million moves at 60 discs; the fewest take 172,033 at 100.
    const int largest = GetParam() == Method::SplitOfThree ? 60 : maxDiscs;
    TowerState state;
    for (int n = 1; n <= largest; ++n) {
        SCOPED_TRACE(testing::Message() << n << " discs");
        MoveChecker checker(state, false);
        Solver(state, checker).run(static_cast<std::int16_t>(n), GetParam());
        ASSERT_EQ(checker.illegalMoves, 0);
        ASSERT_EQ(checker.misrecordedMoves, 0);
        // A wrong count stops the loop before a larger run of the wrong method takes hours.
        ASSERT_EQ(state.steps, movesFor(GetParam(), n));
        // Start position, one display per move, the final position again; then the closing.
        EXPECT_EQ(checker.displays, movesFor(GetParam(), n) + 2);
        EXPECT_EQ(checker.repeats, 1);
        EXPECT_EQ(checker.finishes, 1);
        EXPECT_EQ(state.tower[4][0], n);
        for (int level = 1; level <= n; ++level) {
            ASSERT_EQ(state.tower[4][level], n - level + 1) << "level " << level;
        }
        for (int peg = 1; peg <= 3; ++peg) {
            EXPECT_EQ(state.tower[peg][0], 0) << "peg " << peg;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Methods, RunBy, testing::Values(Method::SplitOfThree, Method::FewestMoves),
                         testing::PrintToStringParamName());

TEST(Run, LoadsTheTowerOnPegOneAndSetsTheRunFields) {
    TowerState state;
    state.steps = 99;
    struct FirstLook final : StepHook {
        explicit FirstLook(const TowerState& s) : s(s) {}
        void cetak() override {
            if (++calls == 1) {
                atStart = s;
            }
        }
        void finished() override {}
        const TowerState& s;
        TowerState atStart;
        int calls = 0;
    } look(state);
    Solver(state, look).run(3);
    const TowerState& start = look.atStart;
    EXPECT_EQ(start.pegs, 4);
    EXPECT_EQ(start.discs, 3);
    EXPECT_EQ(start.steps, 0);
    EXPECT_EQ((std::vector<int>{start.peg1, start.peg2, start.peg3, start.peg4}),
              (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ((std::vector<int>{start.tower[1][0], start.tower[1][1], start.tower[1][2],
                                start.tower[1][3]}),
              (std::vector<int>{3, 3, 2, 1}));
}

TEST(Run, SecondRunAfterALargerOneLeavesCellsAboveItsDiscsAlone) {
    TowerState state;
    MoveChecker first(state, false);
    Solver(state, first).run(8);
    const TowerState afterEight = state;

    MoveChecker second(state, false);
    Solver(state, second).run(3);
    EXPECT_EQ(second.illegalMoves, 0);
    EXPECT_EQ(state.steps, 5);
    for (int peg = 0; peg <= 4; ++peg) {
        for (int level = 4; level <= 8; ++level) {
            EXPECT_EQ(state.tower[peg][level], afterEight.tower[peg][level])
                << "peg " << peg << " level " << level;
        }
    }
    EXPECT_EQ(state.split, 3);  // set by the larger run, never by a run of three
}

TEST(Run, RefusesCountsOutsideOneToHundredBeforeChangingAnything) {
    TowerState state;
    MoveChecker checker(state, false);
    Solver(state, checker).run(4);
    state.pausing = true;
    const TowerState before = state;
    for (const std::int16_t count : {0, -1, -32768, 101, 32767}) {
        EXPECT_THROW(Solver(state, checker).run(count), std::out_of_range) << count;
        EXPECT_EQ(state, before) << count;
    }
    EXPECT_EQ(checker.displays, fourpegMoves(4) + 2);
}

TEST(Run, AcceptsTheLargestCountWithoutLeavingTheGrid) {
    // Only the start of a 100-disc run is worth doing here; the hook stops it after some moves.
    TowerState state;
    struct StopAfter final : StepHook {
        void cetak() override {
            if (++calls == 1000) {
                throw calls;
            }
        }
        void finished() override {}
        int calls = 0;
    } stop;
    EXPECT_THROW(Solver(state, stop).run(100), int);
    EXPECT_EQ(state.steps, 999);
    EXPECT_EQ(state.tower[0][0] + state.tower[1][0] + state.tower[2][0] + state.tower[3][0] +
                  state.tower[4][0],
              100);
}

TEST(CheckedMove, RefusesIllegalMovesBeforeChangingAnythingAndMakesLegalOnes) {
    struct Count final : StepHook {
        void cetak() override { ++displays; }
        void finished() override {}
        int displays = 0;
    } count;
    // Disc 2 on peg 1, disc 1 on peg 2, pegs 3 and 4 empty.
    TowerState state = positionAfter(2, 1, Method::SplitOfThree);
    const TowerState before = state;
    const struct {
        std::int16_t source;
        std::int16_t desti;
    } refused[] = {{3, 4}, {1, 2}, {1, 1}, {0, 4}, {1, 5}, {-1, 4}, {2, -32768}};
    for (const auto& move : refused) {
        EXPECT_THROW(Solver(state, count).checkedMove(move.source, move.desti),
                     std::invalid_argument)
            << move.source << "->" << move.desti;
        EXPECT_EQ(state, before) << move.source << "->" << move.desti;
    }
    EXPECT_EQ(count.displays, 0);
    // The run's own next move.
    Solver(state, count).checkedMove(1, 4);
    EXPECT_EQ(state, positionAfter(2, 2, Method::SplitOfThree));
    EXPECT_EQ(count.displays, 1);
}

}  // namespace
}  // namespace hanoi4::engine
