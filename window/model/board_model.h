#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/random_access.h"
#include "engine/solver.h"
#include "engine/tower_state.h"
#include "platform/text_surface.h"
#include "rules/hand_move.h"

namespace hanoi4::window {

class BoardModelWriter;

// What the board shows, for every view of it: the display as printed, the position it shows, and
// the run it belongs to. The views draw from it alone, and it tells them of every change. Only
// the owner of the run writes it, through a BoardModelWriter (board_model_writer.h), a header
// that only the run's library and the tests' stand-in can include.
class BoardModel final : public QObject {
    Q_OBJECT

public:
    // The part of a position that a display shows.
    struct Position {
        std::int16_t discs = 0;
        std::int64_t steps = 0;
        // The run's closing line stands below the board.
        bool closed = false;
        // Pegs 1 to 4 at index 0 to 3; level 0 holds the peg's height, as in the run's record.
        std::array<std::array<std::int16_t, engine::gridSize>, 4> pegs{};

        bool operator==(const Position&) const = default;
    };

    // Idle before the first run; Running while moves are made; Held when the user has stopped a
    // run to look around it; Ended once a run has printed its closing line; Playing while the
    // user moves the discs by hand; SettingUp while the user puts any disc on any peg, the
    // position shown being the one set up: no game yet, and no run.
    enum class Phase { Idle, Running, Held, Ended, Playing, SettingUp };

    // What a game by hand shows besides the position, and what setting up one shows.
    struct Play {
        // The peg the user has picked to take a disc from; while setting up, the peg of the disc
        // chosen.
        std::optional<std::int16_t> picked;
        // While setting up: the disc chosen, 1 the smallest, which the next peg asked for takes.
        std::optional<std::int16_t> chosen;
        // The move the user last tried, and why it was refused, until the next move or pick.
        struct Refused {
            rules::MoveRefusal why;
            std::int16_t from;
            std::int16_t to;
            bool operator==(const Refused&) const = default;
        };
        std::optional<Refused> refused;
        // The move the display shown made last, when it was made by a move.
        std::optional<engine::Move> made;
        // The move the user asked a hint for: the first of the fewest from the position shown
        // within the exact range, of the method that always finishes above it.
        std::optional<engine::Move> hint;
        // The fewest moves from the position shown to the end, where they are known.
        std::optional<std::int64_t> fewestFromHere;
        // At the game's end: the fewest moves from the position it started from, where they are
        // known exactly, for the game's moves to be measured against.
        std::optional<std::int64_t> fewestFromStart;
        // The user asked for a hint or a solution, which wait for the table of the fewest moves
        // being built: how much of it is done, in per cent.
        std::optional<int> workingOut;
        bool operator==(const Play&) const = default;
    };

    explicit BoardModel(QObject* parent = nullptr);

    // The text of the display shown.
    [[nodiscard]] const platform::TextSurface& printout() const noexcept { return printout_; }
    [[nodiscard]] const Position& position() const noexcept { return position_; }
    // The printed text, every line ended by a newline, as screen readers read it.
    [[nodiscard]] QString text() const;

    [[nodiscard]] Phase phase() const noexcept { return phase_; }
    [[nodiscard]] engine::Method method() const noexcept { return method_; }
    // The number of moves the run makes: its last display but the closing one.
    [[nodiscard]] std::int64_t lastMove() const noexcept { return lastMove_; }
    // The run takes a game's position to the end, by moves no method of the program's chose:
    // play().made tells the move of each display.
    [[nodiscard]] bool solving() const noexcept { return solving_; }
    // Meaningful while Playing or SettingUp.
    [[nodiscard]] const Play& play() const noexcept { return play_; }

signals:
    // A display has been published.
    void displayChanged();
    // A new run has begun.
    void runStarted();
    void phaseChanged(hanoi4::window::BoardModel::Phase phase);
    // What play() returns has changed.
    void playChanged();

private:
    friend class BoardModelWriter;

    platform::TextSurface printout_;
    Position position_;
    Phase phase_ = Phase::Idle;
    engine::Method method_ = engine::Method::SplitOfThree;
    std::int64_t lastMove_ = 0;
    bool solving_ = false;
    Play play_;
};

// A printed line as the views show it; the printout is UTF-8, as a language's words may need.
[[nodiscard]] QString lineText(const std::string& line);
// The length of lineText(line), counted without making it: the views' places count in it.
[[nodiscard]] int lineLength(const std::string& line) noexcept;

}  // namespace hanoi4::window
