// The game file's reader and writer: what is written is read back the same, and each kind of bad
// file is refused with the line and what is wrong there.
#include "rules/game_file.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace hanoi4 {
namespace {

using rules::GameFileError;
using rules::GameFileProblem;
using rules::GameRecord;
using rules::RunRecord;
using rules::SavedGame;

// Only for texts known to be valid: std::get throws if parsePosition returns anything but a
// Position, so a bad literal fails loudly.
engine::Position positionFrom(std::string_view text) {
    return std::get<engine::Position>(engine::parsePosition(text));
}

// On a problem the description is reported as a failure and an empty RunRecord is returned, so the
// comparison that follows fails too instead of the test crashing.
SavedGame read(std::string_view text) {
    const auto result = rules::readGameFile(text);
    if (const auto* problem = std::get_if<GameFileProblem>(&result)) {
        ADD_FAILURE() << rules::describe(*problem);
        return RunRecord{};
    }
    return std::get<SavedGame>(result);
}

TEST(GameFile, AGameWithMovesTakenBackIsReadAsWritten) {
    // shown 2 of the three moves means the last move is taken back but still kept in the record.
    GameRecord game{positionFrom("1:3,2,1 2: 3: 4:"), {}, 2};
    // Moves are {disc, from, to}; the file writes only from-to, so the disc must be recovered from
    // the start position when the file is read.
    game.moves = {{1, 1, 2}, {2, 1, 3}, {1, 2, 3}};
    const std::string text = rules::writeGameFile(game);
    // The exact text pins the layout: a header with version 1, then start, moves and shown lines.
    EXPECT_EQ(text, "hanoi4 game 1\nstart 1:3,2,1 2: 3: 4:\nmoves 1-2 1-3 2-3\nshown 2\n");
    EXPECT_EQ(read(text), SavedGame(game));
}

TEST(GameFile, ManyMovesGoOnSeveralLinesAndComeBackWhole) {
    engine::Position position = engine::Position::tower(6);
    GameRecord game{position, {}, 0};
    // Back and forth between pegs 1 and 2: forty moves, all legal.
    for (int i = 0; i < 40; ++i) {
        // Even steps move 1 to 2 and odd steps move 2 to 1, since 3 - from swaps the pegs: i=0
        // gives 1-2, i=1 gives 2-1.
        const int from = i % 2 == 0 ? 1 : 2;
        const auto move = position.moveBetween(from, 3 - from);
        ASSERT_TRUE(move);
        position.apply(*move);
        game.moves.push_back(*move);
    }
    // A shown count in the middle checks that a partial view survives the round trip along with
    // all forty moves.
    game.shown = 17;
    EXPECT_EQ(read(rules::writeGameFile(game)), SavedGame(game));
}

TEST(GameFile, ARunHeldOrClosedIsReadAsWritten) {
    // RunRecord holds discs, method, shown and closing. The cases are a run part way through, a
    // closed run shown at its last move, and the largest count at its start.
    for (const RunRecord& run :
         {RunRecord{10, engine::Method::SplitOfThree, 50, false},
          RunRecord{7, engine::Method::FewestMoves, engine::fewestMoves(7), true},
          RunRecord{100, engine::Method::SplitOfThree, 0, false}}) {
        EXPECT_EQ(read(rules::writeGameFile(run)), SavedGame(run));
    }
}

TEST(GameFile, WrittenByHandWithCommentsBlankLinesAndCarriageReturns) {
    // A byte-order mark, CRLF ends, a '#' note, a blank line, padding and a move list split over
    // two lines with extra spaces are all accepted.
    const SavedGame game = read(
        "\xEF\xBB\xBFhanoi4 game 1\r\n# my puzzle\r\n\r\n  start 1:2 2:1 3: 4:  \r\nmoves 2-4\r\n"
        "moves 1-3   4-3\r\n");
    const auto& record = std::get<GameRecord>(game);
    EXPECT_EQ(record.start, positionFrom("1:2 2:1 3: 4:"));
    ASSERT_EQ(record.moves.size(), 3U);
    // After 2-4 carries disc 1 to peg 4 and 1-3 carries disc 2, the move 4-3 must carry disc 1.
    EXPECT_EQ(record.moves[2], (engine::Move{1, 4, 3}));
    EXPECT_EQ(record.shown, 3U) << "all moves are shown when 'shown' is left out";
}

// name labels the generated test, and says is a fragment that must appear in the described
// problem.
struct BadFile {
    const char* name;
    const char* text;
    GameFileError error;
    int line;
    const char* says;
};

class GameFileRefuses : public ::testing::TestWithParam<BadFile> {};

TEST_P(GameFileRefuses, NamingTheLineAndWhatIsWrong) {
    const BadFile& bad = GetParam();
    const auto result = rules::readGameFile(bad.text);
    ASSERT_TRUE(std::holds_alternative<GameFileProblem>(result));
    const auto& problem = std::get<GameFileProblem>(result);
    EXPECT_EQ(problem.error, bad.error);
    EXPECT_EQ(problem.line, bad.line);
    EXPECT_NE(rules::describe(problem).find(bad.says), std::string::npos)
        << rules::describe(problem);
    EXPECT_TRUE(rules::describe(problem).starts_with("line " + std::to_string(bad.line) + ": "));
}

const BadFile badFiles[] = {
    {"Empty", "", GameFileError::NotAGame, 1, "not a hanoi4 game"},
    {"Picture", "\x89PNG\r\n\x1a\n", GameFileError::NotAGame, 1, "not a hanoi4 game"},
    {"OtherHeader", "hanoi4 choices 1\nstart 1:1 2: 3: 4:\n", GameFileError::NotAGame, 1,
     "not a hanoi4 game"},
    {"LaterVersion", "hanoi4 game 2\nstart 1:1 2: 3: 4:\n", GameFileError::LaterVersion, 1,
     "later version"},
    {"NoStart", "hanoi4 game 1\n# nothing\n", GameFileError::Damaged, 2, "ends before"},
    {"UnknownWord", "hanoi4 game 1\nstart 1:1 2: 3: 4:\nundo 1\n", GameFileError::Damaged, 3,
     "'undo' is not a word"},
    {"MovesFirst", "hanoi4 game 1\nmoves 1-2\nstart 1:1 2: 3: 4:\n", GameFileError::Damaged, 2,
     "moves before the start"},
    {"TwoStarts", "hanoi4 game 1\nstart 1:1 2: 3: 4:\nrun 3 split\n", GameFileError::Damaged, 3,
     "second start"},
    {"MalformedPosition", "hanoi4 game 1\nstart 1:2,1 2:\n", GameFileError::Damaged, 2,
     "start position"},
    {"MalformedMove", "hanoi4 game 1\nstart 1:2,1 2: 3: 4:\nmoves 1-2 1to3\n",
     GameFileError::Damaged, 3, "'1to3' is not a move"},
    {"PegFive", "hanoi4 game 1\nstart 1:2,1 2: 3: 4:\nmoves 1-5\n", GameFileError::Damaged, 3,
     "'1-5' is not a move"},
    {"ShownPastTheMoves", "hanoi4 game 1\nstart 1:2,1 2: 3: 4:\nmoves 1-2\nshown 2\n",
     GameFileError::Damaged, 4, "from 0 to 1"},
    {"ShownTwice", "hanoi4 game 1\nstart 1:2,1 2: 3: 4:\nshown 0\nshown 0\n",
     GameFileError::Damaged, 4, "second 'shown'"},
    {"RunWithoutMethod", "hanoi4 game 1\nrun 5\n", GameFileError::Damaged, 2, "'split' or"},
    {"RunOfTooManyDiscs", "hanoi4 game 1\nrun 101 split\n", GameFileError::Damaged, 2, "1 to 100"},
    {"RunOfNoDiscs", "hanoi4 game 1\nrun 0 split\n", GameFileError::Damaged, 2, "1 to 100"},
    {"RunPastItsEnd", "hanoi4 game 1\nrun 3 split\nshown 6\n", GameFileError::Damaged, 3,
     "from 0 to 5"},
    {"ClosingBeforeTheEnd", "hanoi4 game 1\nrun 3 split\nshown 4 closing\n", GameFileError::Damaged,
     3, "'closing' only"},
    // The window writes "shown 5 closing"; the word is no item of its own.
    {"ClosingAlone", "hanoi4 game 1\nrun 3 split\nshown 5\nclosing\n", GameFileError::Damaged, 4,
     "'closing' goes at the end of the 'shown' line, as in 'shown 5 closing'"},
    {"ClosingBeforeTheRun", "hanoi4 game 1\nclosing\nrun 3 split\n", GameFileError::Damaged, 2,
     "as in 'shown MOVE closing'"},
    // A word from a file that is not text is written so that a terminal shows it as it is.
    {"ControlBytes", "hanoi4 game 1\nstart\x1b[2J\x07 1:1 2: 3: 4:\n", GameFileError::Damaged, 2,
     "'start\\x1B[2J\\x07' is not a word"},
    {"RunWithMoves", "hanoi4 game 1\nrun 3 split\nmoves 1-2\n", GameFileError::Damaged, 3,
     "no moves"},
    {"DiscTwice", "hanoi4 game 1\nstart 1:2,1 2:1 3: 4:\n", GameFileError::ImpossiblePosition, 2,
     "start position"},
    {"LargerOnSmaller", "hanoi4 game 1\n\nstart 1:1,2 2: 3: 4:\n",
     GameFileError::ImpossiblePosition, 3, "start position"},
    {"DiscMissing", "hanoi4 game 1\nstart 1:3,1 2: 3: 4:\n", GameFileError::ImpossiblePosition, 2,
     "start position"},
    {"LargerOnSmallerMove", "hanoi4 game 1\nstart 1:2,1 2: 3: 4:\nmoves 1-2\nmoves 1-2\n",
     GameFileError::IllegalMove, 4, "move 2 (1-2) puts a larger disc on a smaller one"},
    {"FromAnEmptyPeg", "hanoi4 game 1\nstart 1:2,1 2: 3: 4:\nmoves 3-1\n",
     GameFileError::IllegalMove, 3, "move 1 (3-1) takes from an empty peg"},
    {"SamePeg", "hanoi4 game 1\nstart 1:2,1 2: 3: 4:\nmoves 1-1\n", GameFileError::IllegalMove, 3,
     "puts it back"},
    {"AfterTheEnd", "hanoi4 game 1\nstart 1: 2: 3: 4:1\nmoves 4-1\n", GameFileError::IllegalMove, 3,
     "after the game has ended"},
};

// The generated test names come from each name field, so every name must be unique and usable as a
// test name.
INSTANTIATE_TEST_SUITE_P(Cases, GameFileRefuses, ::testing::ValuesIn(badFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// A position file is read as a game file is: a byte-order mark, Windows line ends, blank lines and
// notes after '#' do no harm, and the position may run over several lines.
TEST(GameFile, APositionFileIsReadAsAGameFileIs) {
    // The position is split over two lines, and a tab separates pegs 3 and 4.
    const auto read = rules::readPositionFile(
        "\xEF\xBB\xBF# My puzzle\r\n  1:6,5,4,3\r\n\r\n# the rest\r\n2:2 3:1\t4:\r\n");
    ASSERT_TRUE(std::holds_alternative<engine::Position>(read));
    EXPECT_EQ(std::get<engine::Position>(read), positionFrom("1:6,5,4,3 2:2 3:1 4:"));
    // A file holding only notes has no position and is reported as Malformed.
    const auto problem = std::get<engine::PositionProblem>(rules::readPositionFile("# none\n"));
    EXPECT_EQ(problem.error, engine::PositionError::Malformed);
}

TEST(GameFile, AnIllegalMoveIsNumberedFromTheFirst) {
    // Moves 1-2, 1-3 and 2-3 gather both discs on peg 3, so the fourth move, 1-2, takes from an
    // empty peg.
    const auto result =
        rules::readGameFile("hanoi4 game 1\nstart 1:2,1 2: 3: 4:\nmoves 1-2 1-3\nmoves 2-3 1-2\n");
    const auto& problem = std::get<GameFileProblem>(result);
    // The move is numbered across all moves lines, 4 and not 2 for its place on its own line.
    EXPECT_EQ(problem.move, 4);
    EXPECT_EQ(problem.line, 4);
}

}  // namespace
}  // namespace hanoi4
