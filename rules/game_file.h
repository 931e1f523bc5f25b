#pragma once

// The program's own file of a game: a game by hand from any position, with its moves (those taken
// back included), or a run held at a move. Toolkit-free, so the reader is fuzzed on its own.
//
// The file is text, one item a line:
//
//     hanoi4 game 1
//     start 1:3,2,1 2: 3: 4:
//     moves 1-2 1-3 2-3
//     shown 2
//
// or, for a run of the program's methods:
//
//     hanoi4 game 1
//     run 10 split
//     shown 512
//
// The first line names the format and its version. `start` is a position in the text form of
// positions/position.h; `moves` lists moves as the peg taken from, a dash and the peg put on,
// and may be given on several lines; `shown` is how many of them the board shows (the rest are
// taken back, to be made again), all when it is left out. `run` gives the discs and the method,
// `split` or `fewest`, and `shown` the move the run is held at, followed on the same line by
// `closing` for its closing display ("shown 57 closing"). Blank lines and lines starting with '#'
// are passed over.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/random_access.h"
#include "engine/solver.h"
#include "positions/position.h"

namespace hanoi4::rules {

// The first line of every file, and what a file manager recognises it by.
inline constexpr std::string_view gameFileHeader = "hanoi4 game 1";
// The name a game file ends in.
inline constexpr std::string_view gameFileSuffix = ".hanoi4";

// A game by hand: where it started, every move made (those taken back included) and how many of
// them the board shows.
struct GameRecord {
    engine::Position start;
    std::vector<engine::Move> moves;
    std::size_t shown = 0;
    bool operator==(const GameRecord&) const = default;
};

// A run of the program's methods held at a display.
struct RunRecord {
    std::int16_t discs = 1;
    engine::Method method = engine::Method::SplitOfThree;
    std::int64_t shown = 0;
    // The closing display, which follows the last move's; only with shown the last move.
    bool closing = false;
    bool operator==(const RunRecord&) const = default;
};

using SavedGame = std::variant<GameRecord, RunRecord>;

enum class GameFileError {
    NotAGame,            // the first line is not the format's
    LaterVersion,        // the format of a later version of the program
    Damaged,             // a line the format does not have, or one missing or given twice
    ImpossiblePosition,  // the start names discs no position can hold
    IllegalMove,         // a move the rules do not allow from where it is made
};

// Why a text is not a game: the kind, the line (1 the first), and for an illegal move its number
// (1 the first). `detail` says more, in English, for a command line.
struct GameFileProblem {
    GameFileError error;
    int line = 0;
    std::int64_t move = 0;
    std::string detail{};
    bool operator==(const GameFileProblem&) const = default;
};

using GameOrProblem = std::variant<SavedGame, GameFileProblem>;

// Reads a file's text; the first problem met, line by line, is reported.
[[nodiscard]] GameOrProblem readGameFile(std::string_view text);
// The text readGameFile reads back as `saved`.
[[nodiscard]] std::string writeGameFile(const SavedGame& saved);
// Reads a position file: the text form of positions/position.h on one line or several, its lines
// read as a game file's are (a byte-order mark, blank lines and lines starting with '#' passed
// over).
[[nodiscard]] engine::PositionOrProblem readPositionFile(std::string_view text);
// A sentence in English naming the line and what is wrong there.
[[nodiscard]] std::string describe(const GameFileProblem& problem);

// The discs a saved game or run has.
[[nodiscard]] int discsOf(const SavedGame& saved) noexcept;

}  // namespace hanoi4::rules
