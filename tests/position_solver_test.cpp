/*
 * Tests the four-peg engine against searches written in the test itself. It covers the text and
 * window-state forms of a position and the problems each reports, the exact tables and the
 * solutions they give, and the approximate solver above their range. It also covers building with
 * progress, a gate and a stop, showing a solution as a run of displays, the compact table's
 * numbering, and tables kept in files. Expected distances come from breadth-first searches over
 * every position numbered in base 4. Every solution is followed through Position::apply, which
 * throws on an illegal move, so no illegal step goes unnoticed.
 */
#include "tables/position_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <random>
#include <stop_token>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "engine/solver.h"
#include "positions/position.h"
#include "positions/position_index.h"
#include "tables/distance_table.h"
#include "tables/table_cache.h"
#include "tests/support/display_recorder.h"

namespace hanoi4::engine {
namespace {

// The tables of the fewest moves that the tests here share, each built at its first use.
ExactTables& tables() {
    // A function-local static is made at the first call and then shared by every test in the run;
    // the ownership and stop tests make objects of their own instead.
    static ExactTables kept;
    return kept;
}

// --- The text form -------------------------------------------------------------------------

Position parsed(const std::string& text) {
    const PositionOrProblem result = parsePosition(text);
    if (const auto* problem = std::get_if<PositionProblem>(&result)) {
        ADD_FAILURE() << text << ": " << describe(*problem);
        // The test is marked failed but goes on with a one-disc tower, so one bad text does not
        // end the whole test.
        return Position::tower(1);
    }
    return std::get<Position>(result);
}

TEST(PositionText, ReadsEachPegBottomUpAndWritesItBack) {
    // Each group is a peg number and that peg's discs listed bottom up; an empty group such as peg
    // 2's gives a top of 0.
    const Position position = parsed("1:5,4,3 2: 3:2,1 4:");
    EXPECT_EQ(position.discs(), 5);
    EXPECT_EQ(position.discsOn(1), (std::vector<std::int16_t>{5, 4, 3}));
    EXPECT_EQ(position.discsOn(3), (std::vector<std::int16_t>{2, 1}));
    EXPECT_EQ(position.top(1), 3);
    EXPECT_EQ(position.top(2), 0);
    EXPECT_EQ(formatPosition(position), "1:5,4,3 2: 3:2,1 4:");
    // Any white space between groups, and leading or trailing.
    EXPECT_EQ(parsed("  1:5,4,3\t2:   3:2,1 4:\n"), position);
    // Every group is written even when empty, and the round trip keeps them so.
    EXPECT_EQ(formatPosition(parsed("1: 2: 3: 4:1")), "1: 2: 3: 4:1");
    // One hundred discs on peg 2 gives the longest text that must parse back to the same position.
    const std::string hundred = formatPosition(Position::tower(100, 2));
    EXPECT_EQ(parsed(hundred), Position::tower(100, 2));
}

// One refused text with the error and disc its problem must report; disc is 0 where the error
// names none.
struct Refusal {
    const char* text;
    PositionError error;
    int disc;
};

// Lets gtest name each parameter by its quoted text in test names and failure output.
void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << '"' << refusal.text << '"';
}

class PositionTextRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(PositionTextRefusal, SaysWhatIsWrong) {
    const PositionOrProblem result = parsePosition(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<PositionProblem>(result)) << GetParam().text;
    const auto& problem = std::get<PositionProblem>(result);
    EXPECT_EQ(problem.error, GetParam().error) << describe(problem);
    EXPECT_EQ(problem.disc, GetParam().disc) << describe(problem);
    EXPECT_FALSE(describe(problem).empty());
}

// A missing disc and a doubled disc are each named; larger-on-smaller names the larger disc; a
// count past one hundred reports 101 even when the number is far too long to read; any broken
// grouping, peg order, list or number is Malformed with disc 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, PositionTextRefusal,
    ::testing::Values(Refusal{"1:3,2 2: 3: 4:", PositionError::DiscMissing, 1},
                      Refusal{"1:5,4 2:2 3:1 4:", PositionError::DiscMissing, 3},
                      Refusal{"1:3,2,1 2:2 3: 4:", PositionError::DiscTwice, 2},
                      Refusal{"1:2,1,1 2: 3: 4:", PositionError::DiscTwice, 1},
                      // Doubled and missing: the enumeration's order puts the doubled first.
                      Refusal{"1:0 2:1,1 3: 4:", PositionError::DiscTwice, 1},
                      Refusal{"1:4,0 2: 3:1 4:1", PositionError::DiscTwice, 1},
                      Refusal{"1:2,3,1 2: 3: 4:", PositionError::LargerOnSmaller, 3},
                      Refusal{"1:1 2:2,3 3: 4:", PositionError::LargerOnSmaller, 3},
                      Refusal{"1:101 2: 3: 4:", PositionError::TooManyDiscs, 101},
                      Refusal{"1:99999999999999999999 2: 3: 4:", PositionError::TooManyDiscs, 101},
                      Refusal{"1: 2: 3: 4:", PositionError::NoDiscs, 0},
                      Refusal{"", PositionError::Malformed, 0},
                      Refusal{"1:3,2,1 2: 3:", PositionError::Malformed, 0},
                      Refusal{"1:3,2,1 3: 2: 4:", PositionError::Malformed, 0},
                      Refusal{"1:3,2,1 2: 3: 4: 5:", PositionError::Malformed, 0},
                      Refusal{"1:3,,1 2:2 3: 4:", PositionError::Malformed, 0},
                      Refusal{"1:3,2, 2:1 3: 4:", PositionError::Malformed, 0},
                      Refusal{"1:3, 2,1 2: 3: 4:", PositionError::Malformed, 0},
                      Refusal{"1:-1 2: 3: 4:", PositionError::Malformed, 0},
                      Refusal{"1:3,2,1 2: 3: 4:x", PositionError::Malformed, 0}));

TEST(PositionText, CountsOverAHundredAreRefusedAsSuch) {
    std::string text = "1:";
    // Builds "101,100,...,1" so the list is well formed, stacked by size, and wrong only in its
    // count.
    for (int disc = 101; disc >= 1; --disc) {
        text += std::to_string(disc) + (disc > 1 ? "," : "");
    }
    const PositionOrProblem result = parsePosition(text + " 2: 3: 4:");
    ASSERT_TRUE(std::holds_alternative<PositionProblem>(result));
    EXPECT_EQ(std::get<PositionProblem>(result).error, PositionError::TooManyDiscs);
}

// What a message quotes of a text reaches a terminal as something to read, never to obey: text,
// accents and all, as it is; control characters, bytes that are not UTF-8 and characters that
// turn or hide text as \xNN; a long text cut short.
TEST(PositionText, QuotedAsATerminalCanShowIt) {
    // longest is how many characters are kept before "..." is added, counting characters rather
    // than bytes, as the accented case shows; npos keeps them all.
    const struct {
        std::string_view text;
        std::size_t longest;
        std::string shown;
    } cases[] = {
        {"1:5,4 2:", std::string_view::npos, "'1:5,4 2:'"},
        {"Sch\u00f6n \u2192 \U0001F600", std::string_view::npos, "'Sch\u00f6n \u2192 \U0001F600'"},
        {"a\x1b[2Jb\x07\x7f", std::string_view::npos, "'a\\x1B[2Jb\\x07\\x7F'"},
        {"\x89PNG\xC3", std::string_view::npos, "'\\x89PNG\\xC3'"},
        // An overlong form, a surrogate, a C1 control and a turn of direction.
        {"\xC0\xAF\xED\xA0\x80\xC2\x9B\u202E", std::string_view::npos,
         "'\\xC0\\xAF\\xED\\xA0\\x80\\xC2\\x9B\\xE2\\x80\\xAE'"},
        {"abcdef", 6, "'abcdef'"},
        {"abcdefg", 6, "'abcdef...'"},
        {"\u00e9\u00e9\u00e9", 2, "'\u00e9\u00e9...'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(quoted(c.text, c.longest), c.shown);
    }
    // The part that does not fit is quoted so, and cut short.
    const auto problem = std::get<PositionProblem>(parsePosition("1:\x1b" + std::string(100, '9')));
    EXPECT_NE(describe(problem).find("'1:\\x1B" + std::string(37, '9') + "...' does not fit"),
              std::string::npos)
        << describe(problem);
}

// --- The window's state --------------------------------------------------------------------

TEST(PositionState, GoesIntoATowerStateAndBack) {
    const Position position = parsed("1:6,5,4,3 2:2 3:1 4:");
    TowerState state = towerStateOf(position);
    EXPECT_EQ(state.discs, 6);
    EXPECT_EQ(state.pegs, 4);
    // Each peg's row holds the peg's height at index 0 and its discs bottom up from index 1, so
    // peg 1's row is 4, 6, 5, 4, 3.
    EXPECT_EQ(state.tower[1][0], 4);
    EXPECT_EQ(state.tower[1][4], 3);
    EXPECT_EQ(state.tower[2][1], 2);
    EXPECT_EQ(state.tower[4][0], 0);
    EXPECT_EQ(std::get<Position>(positionOf(state)), position);

    // Placing clears what stood above the new heights, and keeps the run's count.
    state.steps = 17;
    placePosition(state, Position::tower(6, 4));
    // The whole row compares equal to zeros, so the cells that held 6, 5, 4 and 3 were cleared
    // along with the height.
    EXPECT_EQ(state.tower[1], (std::array<std::int16_t, gridSize>{}));
    EXPECT_EQ(state.steps, 17);
    EXPECT_EQ(std::get<Position>(positionOf(state)), Position::tower(6, 4));
}

TEST(PositionState, AStateWithoutALegalPositionIsAProblem) {
    TowerState state = towerStateOf(parsed("1:3,2,1 2: 3: 4:"));
    state.tower[1][2] = 3;  // 3 on 3
    EXPECT_EQ(std::get<PositionProblem>(positionOf(state)).error, PositionError::DiscTwice);
    state = towerStateOf(parsed("1:3,2,1 2: 3: 4:"));
    // Swapping the cells at levels 1 and 2 of peg 1 stacks 3 on 2.
    std::swap(state.tower[1][1], state.tower[1][2]);
    EXPECT_EQ(std::get<PositionProblem>(positionOf(state)).error, PositionError::LargerOnSmaller);
    state = towerStateOf(parsed("1:3,2,1 2: 3: 4:"));
    // The grid still holds only three discs, so disc 4 is missing.
    state.discs = 4;
    EXPECT_EQ(std::get<PositionProblem>(positionOf(state)).error, PositionError::DiscMissing);
    state = towerStateOf(parsed("1:3,2,1 2: 3: 4:"));
    // A negative height must give some problem; which kind is left open.
    state.tower[2][0] = -1;
    EXPECT_TRUE(std::holds_alternative<PositionProblem>(positionOf(state)));
}

TEST(PositionState, ProblemsComeInTheEnumerationsOrder) {
    // Disc 3 missing (the state says three discs) and disc 2 on disc 1.
    TowerState state = towerStateOf(parsed("1:3,2,1 2: 3: 4:"));
    // Assigning a braced list zeroes the rest of the row: height 2, disc 1 at the bottom and disc
    // 2 on it, so DiscMissing is reported ahead of LargerOnSmaller.
    state.tower[1] = {2, 1, 2};
    EXPECT_EQ(std::get<PositionProblem>(positionOf(state)),
              (PositionProblem{PositionError::DiscMissing, 3}));
    // Disc 1 doubled, and disc 3 missing.
    state.tower[1] = {2, 2, 1};
    state.tower[2] = {1, 1};
    EXPECT_EQ(std::get<PositionProblem>(positionOf(state)),
              (PositionProblem{PositionError::DiscTwice, 1, 2}));
    // A disc above the state's count is one too many, not a larger position.
    state = towerStateOf(parsed("1:3,2,1 2: 3: 4:"));
    state.tower[2] = {1, 4};
    EXPECT_EQ(std::get<PositionProblem>(positionOf(state)).error, PositionError::TooManyDiscs);
}

TEST(PositionState, ACountOutsideTheGridIsAProblemAndNoCellIsRead) {
    TowerState state;
    // 200 is beyond the grid, and the problem comes from the count alone.
    state.discs = 200;
    EXPECT_EQ(std::get<PositionProblem>(positionOf(state)),
              (PositionProblem{PositionError::TooManyDiscs, 200}));
    // Heights that the count would allow, past the grid's last level.
    state.tower[1][0] = 150;
    state.tower[4][0] = 150;
    EXPECT_EQ(std::get<PositionProblem>(positionOf(state)),
              (PositionProblem{PositionError::TooManyDiscs, 200}));
    state = TowerState{};
    // maxDiscs + 1 is the smallest count refused as too many, and it is the disc the problem
    // names.
    state.discs = maxDiscs + 1;
    EXPECT_EQ(std::get<PositionProblem>(positionOf(state)),
              (PositionProblem{PositionError::TooManyDiscs, maxDiscs + 1}));
    state.discs = 0;
    EXPECT_EQ(std::get<PositionProblem>(positionOf(state)).error, PositionError::NoDiscs);
    // A negative count, like zero, gives NoDiscs.
    state.discs = -3;
    EXPECT_EQ(std::get<PositionProblem>(positionOf(state)).error, PositionError::NoDiscs);
}

TEST(PositionMoves, OnlyLegalMovesAreMade) {
    Position position = parsed("1:5,4,3 2: 3:2,1 4:");
    // moveBetween takes peg numbers and, for a legal move, gives the disc with its from and to
    // pegs: disc 1 from peg 3 to peg 2.
    EXPECT_EQ(position.moveBetween(3, 2), (Move{1, 3, 2}));
    EXPECT_EQ(position.moveBetween(1, 3), std::nullopt);  // 3 onto 1
    EXPECT_EQ(position.moveBetween(2, 1), std::nullopt);  // empty
    EXPECT_EQ(position.moveBetween(1, 1), std::nullopt);
    // Peg 0 lies outside 1 to 4 and gives no move rather than a fault.
    EXPECT_EQ(position.moveBetween(0, 1), std::nullopt);
    // apply checks its move: disc 2 lies under disc 1 on peg 3, so the move throws and the
    // position is left as it was.
    EXPECT_THROW(position.apply(Move{2, 3, 4}), std::invalid_argument);
    EXPECT_EQ(position, parsed("1:5,4,3 2: 3:2,1 4:"));
    position.apply(Move{1, 3, 4});
    EXPECT_EQ(formatPosition(position), "1:5,4,3 2: 3:2 4:1");
}

// --- The fewest moves, against a search of the test's own ---------------------------------

// The distance of every position of `discs` discs to the goal, by a breadth-first search from
// the goal a frontier at a time. A position is numbered with disc 1 as the highest digit, unlike
// the engine's numbering.
class Distances {
public:
    // The goal, all discs on peg 4, has every two-bit digit equal to 3, which makes its number
    // size − 1; searching outward from it gives each position's distance to it, because every move
    // can be undone by the reverse move.
    explicit Distances(int discs)
        : discs_(discs), distance_(std::size_t{1} << (2 * discs), unreached) {
        const auto goal = static_cast<std::uint32_t>(distance_.size() - 1);
        std::vector<std::uint32_t> frontier{goal};
        distance_[goal] = 0;
        for (std::uint8_t d = 1; !frontier.empty(); ++d) {
            std::vector<std::uint32_t> next;
            for (const std::uint32_t at : frontier) {
                const auto pegs = pegsOf(at);
                // Going from the largest disc down to disc 1 leaves each peg's top as its smallest
                // disc, since smaller discs overwrite larger ones.
                std::array<int, 5> top{};  // by peg 1..4; 0 for an empty one
                for (int disc = discs_; disc >= 1; --disc) {
                    top[pegs[disc]] = disc;
                }
                for (int from = 1; from <= 4; ++from) {
                    for (int to = 1; to <= 4; ++to) {
                        const int disc = top[from];
                        // Skips a move onto the same peg, a move from an empty peg, and a move
                        // onto a smaller disc.
                        if (from == to || disc == 0 || (top[to] != 0 && top[to] < disc)) {
                            continue;
                        }
                        // Disc d's digit sits 2(discs − d) bits up, so moving it changes the
                        // number by (to − from) times that place; with 3 discs, disc 1 moving from
                        // peg 4 to peg 2 takes the number down by 2 × 16 = 32, and any unsigned
                        // wrap in the subtraction is undone by the addition.
                        const std::uint32_t place = std::uint32_t{1} << (2 * (discs_ - disc));
                        const std::uint32_t n = at - place * static_cast<std::uint32_t>(from) +
                                                place * static_cast<std::uint32_t>(to);
                        // Only the first sighting sets a distance, which in a breadth-first search
                        // is the shortest.
                        if (distance_[n] == unreached) {
                            distance_[n] = d;
                            next.push_back(n);
                        }
                    }
                }
            }
            frontier = std::move(next);
        }
    }

    [[nodiscard]] std::size_t size() const { return distance_.size(); }
    // Rebuilds the constructor's number, disc 1 as the highest digit, from the position's pegs.
    [[nodiscard]] int of(const Position& position) const {
        std::uint32_t n = 0;
        for (int disc = 1; disc <= discs_; ++disc) {
            n = n * 4 + static_cast<std::uint32_t>(position.pegOf(disc) - 1);
        }
        return distance_[n];
    }
    [[nodiscard]] Position position(std::uint32_t at) const {
        const auto pegs = pegsOf(at);
        // Index 0 of pegsOf is unused, so disc 1's peg is passed first.
        return Position::fromPegs(std::vector<int>(pegs.begin() + 1, pegs.begin() + 1 + discs_));
    }

private:
    static constexpr std::uint8_t unreached = 0xFF;

    // The peg of each disc 1..discs; disc 1 is the highest digit.
    [[nodiscard]] std::array<int, 13> pegsOf(std::uint32_t n) const {
        // Index 0 is unused; 13 entries cover the most discs this search is built for here, 12.
        std::array<int, 13> pegs{};
        // The lowest digit belongs to the largest disc, so digits are peeled off from disc `discs`
        // up to disc 1.
        for (int disc = discs_; disc >= 1; --disc) {
            pegs[disc] = static_cast<int>(n % 4) + 1;
            n /= 4;
        }
        return pegs;
    }

    int discs_;
    std::vector<std::uint8_t> distance_;
};

// Follows a solution move by move, each checked against the position, and returns the moves.
std::int64_t followed(Solution solution, const Position& from) {
    Position position = from;
    std::int64_t moves = 0;
    while (const auto move = solution.next()) {
        position.apply(*move);  // throws for an illegal move
        ++moves;
    }
    // Every solution here must end with all discs on peg 4.
    EXPECT_TRUE(position.allOn(4))
        << formatPosition(from) << " ends at " << formatPosition(position);
    // The solution's own position must track the moves it handed out.
    EXPECT_EQ(solution.position(), position);
    EXPECT_EQ(moves, solution.length()) << formatPosition(from);
    return moves;
}

TEST(FewestMoves, EveryPositionOfUpToSevenDiscs) {
    for (int discs = 1; discs <= 7; ++discs) {
        const Distances distances(discs);
        // Every one of the 4^discs numbers is a position, so this covers all positions, 16384 of
        // them at 7 discs.
        for (std::uint32_t at = 0; at < distances.size(); ++at) {
            const Position position = distances.position(at);
            const int fewest = distances.of(position);
            ASSERT_EQ(fewestMovesFrom(tables(), position), fewest) << formatPosition(position);
            const Solution solution = solve(tables(), position);
            // Within the exact range, solve marks its answer as the fewest.
            ASSERT_TRUE(solution.isFewest());
            ASSERT_EQ(followed(solution, position), fewest) << formatPosition(position);
        }
    }
}

// Each disc's peg is drawn on its own; any such choice is a legal position, since the discs on a
// peg are stacked by size.
Position randomPosition(int discs, std::mt19937& random) {
    std::uniform_int_distribution<int> peg(1, 4);
    std::vector<int> pegs(discs);
    for (int& p : pegs) {
        p = peg(random);
    }
    return Position::fromPegs(pegs);
}

TEST(FewestMoves, RandomPositionsOfEightToTwelveDiscs) {
    // A fixed seed gives the same sample on every run.
    std::mt19937 random(20261213);
    // Each table is about a second at 12 discs, here and in the engine: three counts suffice.
    for (const int discs : {8, 10, 12}) {
        const Distances distances(discs);
        for (int i = 0; i < 200; ++i) {
            const Position position = randomPosition(discs, random);
            const int fewest = distances.of(position);
            ASSERT_EQ(fewestMovesFrom(tables(), position), fewest) << formatPosition(position);
            ASSERT_EQ(followed(solve(tables(), position), position), fewest)
                << formatPosition(position);
        }
    }
}

TEST(FewestMoves, TheTowerTakesFrameStewartsCountAndTheHintIsTheFirstMove) {
    for (int discs = 1; discs <= 10; ++discs) {
        // fewestMoves(discs) is the tower-to-tower count, here from peg 1 to the goal peg.
        EXPECT_EQ(fewestMovesFrom(tables(), Position::tower(discs, 1)), fewestMoves(discs));
        EXPECT_EQ(fewestMovesFrom(tables(), Position::tower(discs, 4)), 0);
        // At the goal there is no move to hint.
        EXPECT_EQ(hint(tables(), Position::tower(discs, 4)), std::nullopt);
    }
    // Past exactRange the exact tables give no count at all.
    EXPECT_EQ(fewestMovesFrom(tables(), Position::tower(exactRange + 1, 1)), std::nullopt);
    const Position position = parsed("1:6,5,4,3 2:2 3:1 4:");
    const auto first = hint(tables(), position);
    ASSERT_TRUE(first);
    // The hint is the solution's first move, and making it takes exactly one move off the fewest.
    EXPECT_EQ(first, solve(tables(), position).next());
    Position after = position;
    after.apply(*first);
    EXPECT_EQ(fewestMovesFrom(tables(), after), *fewestMovesFrom(tables(), position) - 1);
}

// --- Above the exact range ----------------------------------------------------------------

TEST(BeyondTheTable, StaysWithinItsBoundAt20And50And100Discs) {
    std::mt19937 random(7);
    for (const int discs : {20, 50, 100}) {
        std::vector<Position> positions{Position::tower(discs, 1), Position::tower(discs, 3),
                                        randomPosition(discs, random),
                                        randomPosition(discs, random)};
        // Every disc away from the peg the one above it would want: pegs 1 and 4 by turns.
        std::vector<int> alternate(discs);
        for (int disc = 1; disc <= discs; ++disc) {
            alternate[disc - 1] = disc % 2 == 0 ? 1 : 4;
        }
        positions.push_back(Position::fromPegs(alternate));
        for (const Position& position : positions) {
            const Solution solution = solve(tables(), position);
            // Above the exact range no solution is marked fewest, yet each must stay legal to the
            // end and within approximateBound.
            EXPECT_FALSE(solution.isFewest());
            EXPECT_LE(solution.length(), approximateBound(discs)) << formatPosition(position);
            EXPECT_EQ(followed(solution, position), solution.length());
        }
    }
    // At 100 discs the bound is 2728129 and the tower's count is 172033, so the bound is far
    // looser than the count.
    EXPECT_EQ(approximateBound(100), 2728129);
    EXPECT_EQ(fewestMoves(100), 172033);
}

TEST(BeyondTheTable, NeverBeatsTheFewestAndMatchesThemWithTheWholeTable) {
    std::mt19937 random(11);
    // With fewer than all nine discs taken from the table, a solution is not marked fewest, can be
    // longer but never shorter, and stays within the bound.
    for (const int exact : {0, 3, 6}) {
        for (int i = 0; i < 300; ++i) {
            const Position position = randomPosition(9, random);
            const Solution solution = solveWithExactTop(tables(), position, exact);
            EXPECT_FALSE(solution.isFewest());
            EXPECT_GE(followed(solution, position), *fewestMovesFrom(tables(), position));
            EXPECT_LE(solution.length(), approximateBound(9));
        }
    }
    const Position position = randomPosition(9, random);
    // With all nine discs from the table, the solution is marked fewest and matches the exact
    // count.
    EXPECT_TRUE(solveWithExactTop(tables(), position, 9).isFewest());
    EXPECT_EQ(solveWithExactTop(tables(), position, 9).length(),
              fewestMovesFrom(tables(), position));
    // Only counts from 0 to the position's nine discs are accepted.
    EXPECT_THROW((void)solveWithExactTop(tables(), position, 10), std::out_of_range);
    EXPECT_THROW((void)solveWithExactTop(tables(), position, -1), std::out_of_range);
}

// --- The tables' own object ----------------------------------------------------------------

TEST(ExactTablesBuild, IsKeptByItsOwnerAndReportsHowFarItHasGot) {
    ExactTables mine;
    // A fresh object owns no tables, even while the shared one has them built.
    EXPECT_FALSE(mine.ready(9));
    EXPECT_EQ(mine.progress(9), 0.0);
    EXPECT_EQ(mine.builtTable(9), nullptr);
    EXPECT_EQ(fewestMovesIfBuilt(mine, Position::tower(9)), std::nullopt) << "never builds";
    // build returns Built once the table is whole, and progress then reads 1.
    EXPECT_EQ(mine.build(9), ExactTables::BuildResult::Built);
    EXPECT_TRUE(mine.ready(9));
    EXPECT_EQ(mine.progress(9), 1.0);
    EXPECT_EQ(fewestMovesIfBuilt(mine, Position::tower(9)), fewestMoves(9));
    EXPECT_FALSE(mine.ready(8)) << "each count is built on its own";
    // Another owner's tables are their own.
    ExactTables other;
    EXPECT_FALSE(other.ready(9));
    // Counts outside the table range throw on build, and asking about them just reads as not ready
    // with no progress.
    EXPECT_THROW((void)mine.build(exactRange + 1), std::out_of_range);
    EXPECT_THROW((void)mine.build(0), std::out_of_range);
    EXPECT_FALSE(mine.ready(0));
    EXPECT_EQ(mine.progress(exactRange + 1), 0.0);
}

TEST(ExactTablesBuild, StopsWhenAskedLeavesNothingAndBuildsAfreshLater) {
    // Asked before it starts: the gate sees the request, and the build does no work.
    std::stop_source early;
    early.request_stop();
    int gated = 0;
    // The gate is called with the count and the stop token before the build does its work; this
    // one records that it ran and checks that the stop was already requested.
    ExactTables tables([&](int discs, std::stop_token stop) {
        ++gated;
        EXPECT_EQ(discs, 10);
        EXPECT_TRUE(stop.stop_requested());
    });
    EXPECT_EQ(tables.build(10, early.get_token()), ExactTables::BuildResult::Cancelled);
    EXPECT_EQ(gated, 1);
    EXPECT_FALSE(tables.ready(10));

    // Asked in the middle of a build, from another thread: it stops within the goal.
    tables.setGate({});
    // Atomic because the worker writes it while this thread later reads it; it starts at Built, so
    // only a Cancelled written by the build can pass.
    std::atomic<ExactTables::BuildResult> result{ExactTables::BuildResult::Built};
    // 12 discs: the largest table a test builds, long enough to be stopped in the middle.
    constexpr int large = 12;
    // jthread hands its own stop token to the lambda, so request_stop below reaches the build.
    std::jthread worker([&](std::stop_token stop) { result = tables.build(large, stop); });
    const auto started = std::chrono::steady_clock::now();
    // Waits until a fifth of the table is built, with a minute's limit, so a build that never
    // moves fails the test instead of hanging it.
    while (tables.progress(large) < 0.2) {
        ASSERT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60));
        std::this_thread::yield();
    }
    const double reached = tables.progress(large);
    EXPECT_LT(reached, 1.0);
    const auto asked = std::chrono::steady_clock::now();
    worker.request_stop();
    worker.join();
    // The build must notice the request and return within half a second.
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(500));
    EXPECT_EQ(result, ExactTables::BuildResult::Cancelled);
    EXPECT_FALSE(tables.ready(large));
    EXPECT_EQ(tables.progress(large), 0.0) << "nothing of the stopped build is kept";

    // Built afresh without a stop, whole.
    EXPECT_EQ(tables.build(10), ExactTables::BuildResult::Built);
    EXPECT_EQ(fewestMovesFrom(tables, Position::tower(10)), fewestMoves(10));
}

// --- Shown as a run -----------------------------------------------------------------------

TEST(ShownAsARun, EachMoveIsADisplayAndTheLastComesTwice) {
    const Position position = parsed("1:6,5,4,3 2:2 3:1 4:");
    const std::int64_t fewest = *fewestMovesFrom(tables(), position);
    // Starting at move 0, partway at move 3, and at the very end.
    for (const std::int64_t from : {std::int64_t{0}, std::int64_t{3}, fewest}) {
        TowerState state;
        testing::DisplayRecorder recorder(state);
        showSolution(state, recorder, solve(tables(), position), from);
        // One display for each step from `from` to the end, plus one: the last position is shown
        // twice, so starting at the end still gives two displays.
        ASSERT_EQ(static_cast<std::int64_t>(recorder.shown.size()), fewest - from + 2);
        EXPECT_EQ(recorder.closings, 1);
        for (std::size_t i = 0; i < recorder.steps.size(); ++i) {
            // steps counts the moves made, and the repeated last display keeps the final count,
            // hence the min.
            EXPECT_EQ(recorder.steps[i], std::min(from + static_cast<std::int64_t>(i), fewest));
        }
        EXPECT_TRUE(recorder.shown.back().allOn(4));
        EXPECT_EQ(recorder.shown[recorder.shown.size() - 2], recorder.shown.back());
    }
    TowerState state;
    testing::DisplayRecorder recorder(state);
    // from must lie between 0 and the fewest; a value outside throws before anything is shown.
    EXPECT_THROW(showSolution(state, recorder, solve(tables(), position), fewest + 1),
                 std::out_of_range);
    EXPECT_THROW(showSolution(state, recorder, solve(tables(), position), -1), std::out_of_range);
    EXPECT_TRUE(recorder.shown.empty());
}

// --- The compact table ---------------------------------------------------------------------

// `position` numbered as the table reads it: disc d's peg less one in bits 2d − 2 and 2d − 1.
DistanceTable::Code codeOf(const Position& position) {
    DistanceTable::Code code = 0;
    for (int disc = position.discs(); disc >= 1; --disc) {
        // Going from the largest disc down, each shift pushes the earlier digits up two bits, so
        // disc 1 ends in bits 0 and 1, the reverse of Distances.
        code = (code << 2) | static_cast<DistanceTable::Code>(position.pegOf(disc) - 1);
    }
    return code;
}

TEST(CompactTable, NumbersEachPositionOnceForTheSixRelabellingsOfPegsOneToThree) {
    // Each row maps a peg less one to its new value; value 3, peg 4, never moves, and the six rows
    // are every order of pegs 1 to 3.
    constexpr std::array<std::array<unsigned, 4>, 6> relabellings{
        {{0, 1, 2, 3}, {0, 2, 1, 3}, {1, 0, 2, 3}, {1, 2, 0, 3}, {2, 0, 1, 3}, {2, 1, 0, 3}}};
    for (int discs = 1; discs <= 7; ++discs) {
        const DistanceTable& table = tables().table(discs);
        const std::uint64_t positions = DistanceTable::positionsFor(discs);
        const std::uint64_t all = std::uint64_t{1} << (2 * discs);
        // Counting classes by Burnside's lemma: the identity fixes all 4^n codes, each of the
        // three swaps fixes the 2^n that use only the unswapped peg and peg 4, and each of the two
        // 3-cycles fixes only the tower on peg 4; with 1 disc, (4 + 6 + 2) / 6 = 2.
        ASSERT_EQ(positions, (all + 3 * (std::uint64_t{1} << discs) + 2) / 6);
        std::vector<bool> seen(positions, false);
        for (std::uint64_t code = 0; code < all; ++code) {
            const std::uint64_t rank = table.rank(code);
            ASSERT_LT(rank, positions) << discs << " discs, " << code;
            seen[rank] = true;
            for (const auto& relabel : relabellings) {
                std::uint64_t other = 0;
                for (int disc = 0; disc < discs; ++disc) {
                    // Applies the relabelling to each two-bit digit, one per disc.
                    other |= std::uint64_t{relabel[(code >> (2 * disc)) & 3U]} << (2 * disc);
                }
                ASSERT_EQ(table.rank(other), rank) << discs << " discs, " << code;
            }
        }
        for (std::uint64_t rank = 0; rank < positions; ++rank) {
            ASSERT_TRUE(seen[rank]) << "every number stands for a position";
            // unrank gives back a code of the same class, so ranking it returns the same number.
            ASSERT_EQ(table.rank(table.unrank(rank)), rank);
        }
    }
}

TEST(CompactTable, AgreesWithAnIndependentSearchForEveryPositionUpToTenDiscs) {
    std::mt19937 random(31);
    for (int discs = 1; discs <= 10; ++discs) {
        const Distances distances(discs);
        const DistanceTable& table = tables().table(discs);
        // The residue of every position; the whole walk, which counts, of every position up to
        // 8 discs and of a sample above.
        for (std::uint32_t at = 0; at < distances.size(); ++at) {
            const Position position = distances.position(at);
            const int fewest = distances.of(position);
            // residue is the fewest moves taken modulo 3.
            ASSERT_EQ(table.residue(codeOf(position)), fewest % 3) << formatPosition(position);
            // On average one position in 256 is checked in full above eight discs.
            if (discs <= 8 || random() % 256 == 0) {
                ASSERT_EQ(table.distance(codeOf(position)), fewest) << formatPosition(position);
            }
        }
    }
}

TEST(CompactTable, TheMovesItWalksAreThoseOfAPositionUpToThirtyTwoDiscs) {
    // The largest discs' pegs lie in the upper half of the 64 bits from 17 discs up.
    std::mt19937 random(41);
    // forEachMove works on the code alone, so counts beyond the exact tables are checked too; at
    // 32 discs the code fills all 64 bits.
    for (const int discs : {1, 16, exactRange, 24, 32}) {
        for (int i = 0; i < 200; ++i) {
            const Position position = randomPosition(discs, random);
            std::vector<Position> walked;
            index::forEachMove(codeOf(position), discs,
                               [&](index::Index next, int disc, unsigned from, unsigned to) {
                                   Position after = position;
                                   after.apply(Move{static_cast<std::int16_t>(disc),
                                                    static_cast<std::int16_t>(from + 1),
                                                    static_cast<std::int16_t>(to + 1)});
                                   EXPECT_EQ(next, codeOf(after)) << formatPosition(position);
                                   walked.push_back(after);
                                   return false;
                               });
            std::vector<Position> legal;
            for (int from = 1; from <= 4; ++from) {
                for (int to = 1; to <= 4; ++to) {
                    if (const auto move = position.moveBetween(from, to)) {
                        legal.push_back(position);
                        legal.back().apply(*move);
                    }
                }
            }
            // The two lists must match in order as well, from peg then to peg.
            EXPECT_EQ(walked, legal) << formatPosition(position);
        }
    }
}

// Every position's fewest moves from `start`, breadth-first through Position's own moves.
std::vector<int> distancesFrom(const Position& start) {
    const int discs = start.discs();
    // Numbers a position as codeOf does, disc 1 in the lowest digit.
    const auto number = [discs](const Position& position) {
        std::size_t n = 0;
        for (int disc = discs; disc >= 1; --disc) {
            n = n * 4 + static_cast<std::size_t>(position.pegOf(disc) - 1);
        }
        return n;
    };
    // -1 marks a position not reached yet.
    std::vector<int> distance(std::size_t{1} << (2 * discs), -1);
    std::vector<Position> frontier{start};
    distance[number(start)] = 0;
    for (int d = 1; !frontier.empty(); ++d) {
        std::vector<Position> next;
        for (const Position& at : frontier) {
            for (int from = 1; from <= 4; ++from) {
                for (int to = 1; to <= 4; ++to) {
                    if (const auto move = at.moveBetween(from, to)) {
                        Position after = at;
                        after.apply(*move);
                        if (distance[number(after)] < 0) {
                            distance[number(after)] = d;
                            next.push_back(after);
                        }
                    }
                }
            }
        }
        frontier = std::move(next);
    }
    return distance;
}

TEST(FarthestFromATower, AgreesWithASearchFromTheTowerUpToEightDiscs) {
    for (int discs = 1; discs <= 8; ++discs) {
        for (const int peg : {1, 3}) {
            const std::vector<int> distance = distancesFrom(Position::tower(discs, peg));
            const int most = *std::max_element(distance.begin(), distance.end());
            const auto count =
                static_cast<std::uint64_t>(std::count(distance.begin(), distance.end(), most));
            // The farthest distance from the tower, how many positions lie that far, and one of
            // them.
            const Farthest farthest = farthestFromTower(tables(), discs, peg);
            EXPECT_EQ(farthest.moves, most) << discs << " discs on peg " << peg;
            EXPECT_EQ(farthest.count, count) << discs << " discs on peg " << peg;
            std::size_t n = 0;
            for (int disc = discs; disc >= 1; --disc) {
                // Numbers the example as distancesFrom does, to look up its distance.
                n = n * 4 + static_cast<std::size_t>(farthest.example.pegOf(disc) - 1);
            }
            EXPECT_EQ(distance[n], most) << formatPosition(farthest.example);
            // Frame and Stewart's count from tower to tower, which four pegs are known to need.
            const int otherPeg = peg == 1 ? 2 : 1;
            std::size_t other = 0;
            for (int disc = discs; disc >= 1; --disc) {
                // The tower on otherPeg has every digit equal to otherPeg − 1.
                other = other * 4 + static_cast<std::size_t>(otherPeg - 1);
            }
            EXPECT_EQ(distance[other], fewestMoves(discs));
        }
    }
    // Peg 5, and a count past the exact range, are refused.
    EXPECT_THROW((void)farthestFromTower(tables(), 3, 5), std::out_of_range);
    EXPECT_THROW((void)farthestFromTower(tables(), exactRange + 1, 1), std::out_of_range);
}

// --- The tables kept in files --------------------------------------------------------------

class KeptTables : public ::testing::Test {
protected:
    // Small enough to build in a blink, large enough for a payload of several hundred bytes.
    static constexpr int discs = 7;

    void SetUp() override {
        std::random_device device;
        // A random suffix keeps this test's folder apart from others in the temporary directory.
        folder = std::filesystem::temp_directory_path() /
                 ("hanoi4-tables-test-" + std::to_string(device()));
    }
    void TearDown() override {
        std::error_code ignored;
        // The error_code form does not throw, so a folder that was never made does no harm here.
        std::filesystem::remove_all(folder, ignored);
    }

    // Tables kept from 5 discs up, so that the small counts here are kept.
    [[nodiscard]] TableCache cache() const { return TableCache{folder, 5, programVersion()}; }

    // The table as built without a cache.
    static const DistanceTable& reference() { return tables().table(discs); }

    [[nodiscard]] std::filesystem::path file() const { return tableFile(folder, discs); }

    std::filesystem::path folder;
};

TEST_F(KeptTables, AreWrittenFromTheirCountUpAndReadBackTheSame) {
    {
        ExactTables first(cache());
        // The block ends first's lifetime before any file is looked at.
        ASSERT_EQ(first.build(discs), ExactTables::BuildResult::Built);
        ASSERT_EQ(first.build(4), ExactTables::BuildResult::Built);
    }
    EXPECT_TRUE(std::filesystem::exists(file()));
    // The cache keeps tables from 5 discs up, so 4 discs are left out.
    EXPECT_FALSE(std::filesystem::exists(tableFile(folder, 4))) << "too small to keep";
    const auto read = readTable(folder, discs, programVersion());
    ASSERT_TRUE(read.has_value());
    // words() compares the table itself, and farthest() its stored summary.
    EXPECT_EQ(read->words(), reference().words());
    EXPECT_EQ(read->farthest().distance, reference().farthest().distance);
    EXPECT_EQ(read->farthest().count, reference().farthest().count);
    EXPECT_EQ(read->farthest().example, reference().farthest().example);
    // Nothing but the table is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1);
    ExactTables second(cache());
    // A new object on the same cache must give the right count.
    EXPECT_EQ(fewestMovesFrom(second, Position::tower(discs, 1)), fewestMoves(discs));
}

struct Damage {
    const char* what;
    std::function<void(const std::filesystem::path& file)> done;
};

// Toggles bit 4 of the byte at `at` in place; opening for both reading and writing keeps the rest
// of the file as it was.
void flipByte(const std::filesystem::path& file, std::uintmax_t at) {
    std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
    stream.seekg(static_cast<std::streamoff>(at));
    char byte = 0;
    stream.get(byte);
    stream.seekp(static_cast<std::streamoff>(at));
    stream.put(static_cast<char>(byte ^ 0x10));
}

TEST_F(KeptTables, AreNeverTrustedDamagedTruncatedOrForeignAndAreBuiltAnew) {
    const auto size = [](const std::filesystem::path& file) {
        return std::filesystem::file_size(file);
    };
    // Each damage hits a different part of the file: its length, its header, its payload, its
    // first byte, its version, or its count.
    const std::vector<Damage> damages{
        {"truncated by a byte",
         [&](const auto& file) { std::filesystem::resize_file(file, size(file) - 1); }},
        {"truncated to its header",
         [](const auto& file) { std::filesystem::resize_file(file, 88); }},
        {"empty", [](const auto& file) { std::filesystem::resize_file(file, 0); }},
        {"a byte longer",
         [&](const auto& file) { std::filesystem::resize_file(file, size(file) + 1); }},
        {"a byte of the table flipped",
         [&](const auto& file) { flipByte(file, size(file) / 2 + 44); }},
        {"the last byte flipped", [&](const auto& file) { flipByte(file, size(file) - 1); }},
        {"a byte of the header flipped", [](const auto& file) { flipByte(file, 60); }},
        {"the magic word flipped", [](const auto& file) { flipByte(file, 0); }},
        {"written by another version",
         [](const auto& file) {
             (void)writeTable(file.parent_path(), reference(), programVersion() + ".1");
         }},
        {"another count's table under its name",
         [](const auto& file) {
             // Writes the six-disc table, then moves it to the seven-disc file's name.
             ASSERT_TRUE(
                 writeTable(file.parent_path(), tables().table(discs - 1), programVersion()));
             std::filesystem::rename(tableFile(file.parent_path(), discs - 1), file);
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // Each damage starts from an empty folder and a freshly written table.
        std::filesystem::remove_all(folder);
        {
            ExactTables writer(cache());
            ASSERT_EQ(writer.build(discs), ExactTables::BuildResult::Built);
        }
        ASSERT_TRUE(readTable(folder, discs, programVersion()).has_value());
        damage.done(file());
        // A damaged file is refused rather than read.
        EXPECT_FALSE(readTable(folder, discs, programVersion()).has_value());
        // Built anew, right, and kept whole again.
        ExactTables again(cache());
        // Building again must give the right table and replace the file with a good one.
        ASSERT_EQ(again.build(discs), ExactTables::BuildResult::Built);
        EXPECT_EQ(again.table(discs).words(), reference().words());
        const auto read = readTable(folder, discs, programVersion());
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->words(), reference().words());
    }
}

TEST_F(KeptTables, AFolderThatCannotBeWrittenOnlyCostsTheBuild) {
    // A file where the folder would be: nothing can be made beneath it.
    std::filesystem::create_directories(folder);
    // A plain file named "taken" blocks any folder from being made beneath it.
    std::ofstream(folder / "taken") << "not a folder";
    ExactTables tables(TableCache{folder / "taken" / "hanoi4", 5, programVersion()});
    // The build still succeeds; only keeping the table fails.
    ASSERT_EQ(tables.build(discs), ExactTables::BuildResult::Built);
    EXPECT_EQ(tables.table(discs).words(), reference().words());
    EXPECT_FALSE(writeTable(folder / "taken" / "hanoi4", reference(), programVersion()));
    // Nothing can be read from a folder that cannot exist.
    EXPECT_FALSE(readTable(folder / "taken" / "hanoi4", discs, programVersion()).has_value());
}

}  // namespace
}  // namespace hanoi4::engine
