#pragma once

#include <QLabel>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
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

// How far the board's run has got: the move shown of the run's moves, and while the run goes on
// the time left at the pace of the last few seconds. During a run it is brought up to date a few
// times a second rather than at every step; held or ended, at every display; and whenever a box
// opens over the window, such as the pause question, so that the line tells the move the board
// shows for as long as the box is open. Its accessible name is the progress and the latest move as
// one sentence, so that a move taken by hand is heard so.
class ProgressLine final : public QLabel {
    Q_OBJECT

public:
    using Clock = std::chrono::steady_clock;

    // `now` tells the time; tests pass their own clock.
    explicit ProgressLine(const BoardModel& model, QWidget* parent = nullptr,
                          std::function<Clock::time_point()> now = Clock::now);

    // How often the line follows a running run.
    static constexpr std::chrono::milliseconds interval{250};
    // The pace is that of this last stretch of the run.
    static constexpr std::chrono::seconds paceWindow{3};

    // A running run's progress as a fraction of its moves, for the task bar.
    [[nodiscard]] double fraction() const noexcept;

signals:
    // The line has followed a running run; sent no more often than `interval`.
    void progressed(double fraction);

protected:
    // Watches the application for boxes opening.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    // Shows the move the board shows now, name included, while a box keeps the run waiting.
    void catchUp();
    void tick();
    void phaseChanged();
    void followGame();
    void followSetUp();
    [[nodiscard]] std::optional<std::chrono::seconds> timeLeft() const;
    [[nodiscard]] QString sentence() const;

    const BoardModel& model_;
    std::function<Clock::time_point()> now_;
    // A child, so that tests and benchmarks can fire it at a time of their own.
    QTimer timer_{this};
    // Moves shown at recent ticks; a pause or a hold starts them afresh, so that their time does
    // not count in the pace.
    std::deque<std::pair<Clock::time_point, std::int64_t>> samples_;
    // When the last display came, and whether the line follows the next one whatever the pace.
    Clock::time_point displayedAt_{};
    bool showNextDisplay_ = false;
    // The last run was given up by Stop; a new run forgets it.
    bool stopped_ = false;
};

}  // namespace hanoi4::window
