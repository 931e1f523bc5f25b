#pragma once
// The sentences of where a run or a game is: the progress line shows them, and screen readers hear
// them, in the words of one place so that what is heard is what is shown.

#include <QString>
#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/random_access.h"
#include "rules/hand_move.h"
#include "window/model/board_model.h"

namespace hanoi4::window {

// "Move 1,234 of 65,529 (1.9 %)"; the time left follows on a line of its own when it is known.
[[nodiscard]] QString progressText(std::int64_t move, std::int64_t last,
                                   std::optional<std::chrono::seconds> left);
// "about 3 min left", "about 6 years left".
[[nodiscard]] QString timeLeftText(std::chrono::seconds left);
// "Held at move 1,234 of 65,529".
[[nodiscard]] QString heldText(std::int64_t move, std::int64_t last);
// "Stopped at move 1,234 of 65,529", a run given up by Stop.
[[nodiscard]] QString stoppedText(std::int64_t move, std::int64_t last);
// "Move 7; fewest from here: 6 (13 in all)", how far a game by hand has got; "Move 7" where the
// fewest from here are not known; "Move 7; at most 6 from here (13 in all)" when the count is
// only a bound, above the exact range.
[[nodiscard]] QString gameText(std::int64_t move, std::optional<std::int64_t> fewestFromHere,
                               bool atMost = false);
// "Done in 15 moves; the fewest is 13", the end of a game whose start was `fewest` moves from
// the end; "Done in 15 moves" where those are not known.
[[nodiscard]] QString gameDoneText(std::int64_t moves, std::optional<std::int64_t> fewest);
// "Setting up: disc 2 chosen, on peg 3", while a position is set up.
[[nodiscard]] QString setUpText(std::int16_t disc, std::int16_t peg);
// "The fewest moves cannot be worked out: there is not enough memory.", a game whose table of
// the fewest moves could not be built, and why.
[[nodiscard]] QString cannotWorkOutText(BoardModel::Play::Unknown why);
// "Move 7: disc 1 from peg 2 to peg 4", as screen readers hear a move of a game.
[[nodiscard]] QString gameMoveSentence(std::int64_t move, engine::Move made);
// Why the move tried was refused: "There is no disc on peg 2." and the like; `top` are the top
// discs of the two pegs.
[[nodiscard]] QString refusalText(rules::MoveRefusal why, std::int16_t from, std::int16_t to,
                                  std::int16_t fromTop, std::int16_t toTop);
// "Move 1,234 of 65,529: disc 3 from peg 1 to peg 4", as screen readers hear a move.
[[nodiscard]] QString moveSentence(std::int64_t move, std::int64_t last, engine::Move made);

// A game by hand as the progress line shows it, and as screen readers hear it: the move just made
// as one sentence, the rest as shown.
struct GameLine {
    QString text;
    QString heard;
};
[[nodiscard]] GameLine gameLine(const BoardModel& model);

// What screen readers say of a run as it goes, short enough to be heard whole between two.
// "Run started: 65,529 moves".
[[nodiscard]] QString startSentence(std::int64_t last);
// "Move 1,234 of 65,529, about 3 min left"; without the time when it is not known.
[[nodiscard]] QString progressSentence(std::int64_t move, std::int64_t last,
                                       std::optional<std::chrono::seconds> left);
// "Going on from move 1,234 of 65,529".
[[nodiscard]] QString resumeSentence(std::int64_t move, std::int64_t last);
// Where the board now is, as one sentence: the move shown as moveSentence() says it, display 0
// as "Move 0 of 65,529: the start", the closing display as "The end: 65,529 moves made".
[[nodiscard]] QString displaySentence(const BoardModel& model);

}  // namespace hanoi4::window
