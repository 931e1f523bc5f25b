// The moves a user makes by hand, as the rules make and refuse them outside any window.
#include "rules/hand_move.h"

#include <gtest/gtest.h>

#include "positions/position.h"

namespace hanoi4::rules {
namespace {

// Builds a fresh three-disc tower on peg 1 on each call, so a state changed by a move can be
// compared with an untouched one.
engine::TowerState threeOnPegOne() {
    return engine::towerStateOf(engine::Position::tower(3, 1));
}

TEST(HandMove, AnAllowedMoveIsMadeAndCounted) {
    engine::TowerState state = threeOnPegOne();
    // A nullopt result means nothing refused the move, and it is made: slot 0 of peg 1 drops to 2,
    // slot 0 of peg 3 becomes 1, slot 1 of peg 3 holds disc 1, and one step is counted.
    EXPECT_EQ(makeHandMove(state, 1, 3), std::nullopt);
    EXPECT_EQ(state.tower[1][0], 2);
    EXPECT_EQ(state.tower[3][0], 1);
    EXPECT_EQ(state.tower[3][1], 1);
    EXPECT_EQ(state.steps, 1);
    // Undoing with the same pair of pegs must bring the tower back exactly and the step count back
    // to 0.
    undoHandMove(state, 1, 3);
    EXPECT_EQ(state.tower, threeOnPegOne().tower);
    EXPECT_EQ(state.steps, 0);
}

TEST(HandMove, AMoveTheChecksRefuseIsRefusedTooAndChangesNothing) {
    engine::TowerState state = threeOnPegOne();
    // After disc 1 goes to peg 2, disc 2 tops peg 1 and pegs 3 and 4 are empty, so each refusal in
    // the table can be reached from this one position.
    ASSERT_EQ(makeHandMove(state, 1, 2), std::nullopt);
    const engine::TowerState before = state;
    const struct {
        std::int16_t from;
        std::int16_t to;
        MoveRefusal why;
    } refused[] = {
        {3, 4, MoveRefusal::EmptyPeg},         // nothing on peg 3
        {1, 2, MoveRefusal::LargerOnSmaller},  // disc 2 onto disc 1
        {2, 2, MoveRefusal::SamePeg},
        {0, 3, MoveRefusal::EmptyPeg},  // pegs outside 1..4, as checkHandMove refuses them
        {1, 5, MoveRefusal::EmptyPeg},
        {-1, 2, MoveRefusal::EmptyPeg},
    };
    // Both the check alone and the move itself must give the same refusal, and a refused move must
    // leave the tower, the step count and both tops as they were.
    for (const auto& r : refused) {
        EXPECT_EQ(checkHandMove(state, r.from, r.to), r.why) << r.from << " to " << r.to;
        EXPECT_EQ(makeHandMove(state, r.from, r.to), r.why) << r.from << " to " << r.to;
        EXPECT_EQ(state.tower, before.tower) << r.from << " to " << r.to;
        EXPECT_EQ(state.steps, before.steps);
        EXPECT_EQ(state.srctop, before.srctop);
        EXPECT_EQ(state.dsttop, before.dsttop);
    }
}

}  // namespace
}  // namespace hanoi4::rules
