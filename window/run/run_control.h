#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "display/step_display.h"
#include "engine/random_access.h"
#include "engine/solver.h"
#include "engine/tower_state.h"
#include "platform/text_surface.h"
#include "positions/position.h"
#include "rules/game_file.h"
#include "rules/hand_move.h"
#include "rules/start_check.h"
#include "tables/exact_tables.h"
#include "tables/solution_record.h"
#include "window/model/board_model.h"
#include "window/run/qt_window_services.h"

namespace hanoi4::window {

class BoardModelWriter;

// The one owner of the window's run: it starts it, holds and resumes it, stops it, steps and
// jumps over it, and is the only writer of the board model that every view follows. The run's
// record is the window's `TowerState`, which the window's Pause handler also sets; everything
// else about the run is kept here.
//
// Every call is made on the event thread. start() and resume() return only when the run has
// ended, is held, or the program has ended, since a run's steps pump the window's events; the
// other calls may come from within that pump and take effect at its end. Every call after the
// program has ended does nothing.
class RunControl final : public QObject, private BoardWriter {
    Q_OBJECT

public:
    using Phase = BoardModel::Phase;

    // What the user can do with the run at the display shown.
    struct Abilities {
        bool hold = false;
        bool resume = false;
        bool previous = false;
        bool next = false;
        bool goTo = false;
        bool stop = false;
        bool play = false;
        bool undo = false;
        bool redo = false;
        bool solve = false;
        bool hint = false;
        // Begin setting up a position: not while setting up already.
        bool setUp = false;
        bool operator==(const Abilities&) const = default;
    };

    // What the user asks of the run or the game, the same whether by a key, a menu entry, the
    // mouse or the method pane.
    struct Command {
        // Holds a running run at the display shown.
        struct Hold {};
        struct Resume {};
        // Gives up a held run.
        struct Stop {};
        // One display forward (1) or back (-1); in a game, a move made again or taken back.
        struct Step {
            int by;
        };
        // The next or previous boundary of the run's parts.
        struct Boundary {
            bool forward;
        };
        // The run's first display, or its closing one.
        struct Edge {
            bool closing;
        };
        // Display `move` of a run the user browses.
        struct Jump {
            std::int64_t move;
            bool closing;
        };
        // Display `move`, holding a running run first.
        struct Reach {
            std::int64_t move;
            bool closing;
        };
        // A peg of a game picked, to take from or to put on.
        struct Pick {
            std::int16_t peg;
        };
        // The peg picked let go.
        struct Drop {};
        // The top disc of `from` put on `to` at once, as by a drag, whatever was picked.
        struct Move {
            std::int16_t from;
            std::int16_t to;
        };
        struct Undo {};
        struct Redo {};
        struct Solve {};
        struct Hint {};
        // Begins setting up a position of `discs` discs: from the position shown when it has as
        // many, else from the tower on peg 1.
        struct SetUp {
            std::int16_t discs;
        };
        // Sets up `position`, as a paste does, beginning to set up when not yet.
        struct SetUpAs {
            engine::Position position;
        };
        // While setting up: disc `disc` chosen, 1 the smallest, kept within the discs set up.
        struct Choose {
            int disc;
        };
        // While setting up: the disc chosen put on `peg`, where it takes its place by size.
        struct Place {
            std::int16_t peg;
        };
        // Ends setting up: a game starts from the position set up.
        struct FinishSetUp {};
        // Ends setting up: the board as it was before it began.
        struct CancelSetUp {};

        using What = std::variant<Hold, Resume, Stop, Step, Boundary, Edge, Jump, Reach, Pick, Drop,
                                  Move, Undo, Redo, Solve, Hint, SetUp, SetUpAs, Choose, Place,
                                  FinishSetUp, CancelSetUp>;
        // Implicit, so that each kind of command reads as one: command(Command::Hold{}).
        template <class Asked>
        requires std::is_constructible_v<What, Asked> Command(Asked asked)
            : what(asked) {}  // NOLINT(google-explicit-constructor)

        What what;
    };

    // Asks the user whether the game they play, with moves made, may be given up.
    using AskToGiveUp = std::function<bool()>;

    // How setting up a position ended: a game started from it (Return), the board put back as it
    // was (Escape), or given up for something else shown (a run started, a file opened).
    enum class SetUpEnd { GameStarted, PutBack, GivenUp };

    // `widgets` are the window and its two fields, which the services read; `quit` finishes the
    // event loop once the program has ended.
    RunControl(engine::TowerState& state, QtWindowServices::Widgets widgets,
               std::function<void()> quit, QObject* parent = nullptr);
    ~RunControl() override;
    RunControl(const RunControl&) = delete;
    RunControl& operator=(const RunControl&) = delete;

    [[nodiscard]] const BoardModel& model() const noexcept { return model_; }
    [[nodiscard]] const engine::TowerState& state() const noexcept { return state_; }
    [[nodiscard]] Phase phase() const noexcept { return model_.phase(); }
    [[nodiscard]] bool running() const noexcept { return phase() == Phase::Running; }
    // Held or ended: the user moves over the run's displays.
    [[nodiscard]] bool browsing() const noexcept {
        return phase() == Phase::Held || phase() == Phase::Ended;
    }
    // A position is being set up: the board shows it, and no game or run goes on.
    [[nodiscard]] bool settingUp() const noexcept { return phase() == Phase::SettingUp; }
    [[nodiscard]] bool ended() const noexcept { return services_.ended(); }
    [[nodiscard]] Abilities abilities() const noexcept;
    [[nodiscard]] const platform::Translator& translator() const noexcept { return services_; }

    // Does what the user asked; what cannot be done at the display shown does nothing.
    void command(const Command& command);

    // The method the next run takes; a run keeps the one it started with.
    [[nodiscard]] engine::Method method() const noexcept { return method_; }
    void setMethod(engine::Method method) {
        if (method != method_) {
            method_ = method;
            emit methodChanged(method);
        }
    }
    // Whether a new run may start: none goes on or is held, and the program goes on.
    [[nodiscard]] bool mayStart() const noexcept;
    // Start and Play by hand as the user asks for them, with the fields' readings: nothing while
    // they cannot be done, the field to correct when the readings are refused, and a game with
    // moves given up only when `ask` lets it go. Start runs by method(); a game has no delay.
    std::optional<rules::Refusal> startAsked(const platform::Int16Reading& discs,
                                             const platform::Int16Reading& delay,
                                             const AskToGiveUp& ask);
    std::optional<rules::Refusal> playAsked(const platform::Int16Reading& discs,
                                            const AskToGiveUp& ask);

    // Runs `discs` discs by `method` from display 0. Refused (false) while a run goes on or is
    // held, or once the program has ended; a held run goes on by resume() or is given up by
    // stop().
    bool start(std::int16_t discs, engine::Method method);
    // Holds the running run at the display shown, once the current event pump is over.
    void hold() noexcept;
    // Holds a running run and then calls `then` from the event loop; calls it at once when the
    // user is already browsing. Nothing is called when there is no run to browse.
    void holdThen(std::function<void()> then);
    // Goes on from the display shown, as the run would have, to the end or the next hold.
    void resume();
    // Gives up a held run; the board stays as shown until the next run.
    void stop();
    // One display forward or back; the closing display follows the last move's.
    void stepBy(int direction);
    // The next or previous boundary of the run's parts, the closing display after the last one.
    void goToBoundary(bool forward);
    // Display `move`, with the closing line when `closed`; refused unless browsing, or when
    // `move` is not one of the run's.
    void showDisplay(std::int64_t move, bool closed);
    // Ends the program, from any state.
    void end();

    // Playing by hand. play() sets up a tower of `discs` discs on peg 1 as display 0 of a game;
    // refused (false) during a run and once the program has ended. A held or ended run is given
    // up. The game's moves are displays like a run's, printed and beeped but never waited on.
    bool play(std::int16_t discs);
    [[nodiscard]] bool playing() const noexcept { return phase() == Phase::Playing; }
    // The user has made a move in the game shown, which a new run would throw away.
    [[nodiscard]] bool gameHasMoves() const noexcept { return playing() && !made_.empty(); }
    // While a game is played, what saved() would give of it, without a copy: its moves (those
    // taken back included), how many of them are shown, and where they start. A move replaces
    // the moves from the one shown on; nothing else changes them but another game.
    [[nodiscard]] const std::vector<engine::Move>& gameMoves() const noexcept { return made_; }
    [[nodiscard]] std::size_t gameShown() const noexcept { return madeShown_; }
    [[nodiscard]] const std::optional<engine::Position>& gameStart() const noexcept {
        return gameStart_;
    }
    // The first pick takes from peg `peg` (1..4), the second puts the disc on its peg; a pick of
    // the peg picked drops it.
    void pickPeg(std::int16_t peg);
    void dropPick();
    // Moves the top disc of `from` onto `to`; the reason, on the model too, when it is refused.
    std::optional<rules::MoveRefusal> moveByHand(std::int16_t from, std::int16_t to);
    // One move of the game back, or forward again over the moves taken back.
    void undo();
    void redo();
    // The fewest moves from a position of the game to the end, where they can be worked out;
    // without it, only the start's and the end's are known.
    using FewestFromHere = std::function<std::optional<std::int64_t>(const engine::TowerState&)>;
    void setFewestFromHere(FewestFromHere fewest) { fewestFromHere_ = std::move(fewest); }
    // Hands the game over to the program: a run from the position shown to every disc on peg 4,
    // by the fewest moves where they are known, printed, paced, held and browsed like any run.
    // Refused (false) unless a game is shown that is not finished. While the table of the fewest
    // moves is still being built, the game says so and the run starts once the table is ready,
    // unless the game has moved on by then.
    bool solveFromHere();
    // Marks the first move of the fewest from the position of the game shown, without making it;
    // like solveFromHere(), once the table is ready when it is still being built.
    void hint();

    // What a file keeps of the board shown: a game with its start, its moves (those taken back
    // included) and how many are shown, or a run held at the display shown; a solution is kept
    // as the game it finishes, with its moves up to the display shown. Nothing while a run goes
    // on, while a position is set up, before the first run or game, and once the program has
    // ended.
    [[nodiscard]] std::optional<rules::SavedGame> saved();
    // Shows a game or a run as saved: a game at its display shown, with the moves after it to
    // make again, or a run held at its display. Refused (false) while a run goes on and once the
    // program has ended; whatever was shown is given up, a position being set up too.
    bool open(const rules::SavedGame& saved);
    // Shows the board of a first start again, with no run or game; refused as open() is.
    bool clear();

    // Has the running run answer the window's events a while longer, as its services do
    // (QtWindowServices::answerLonger), for a part that follows the run and is handed this.
    void answerLonger(std::chrono::milliseconds longest, std::function<bool()> over = {}) {
        services_.answerLonger(longest, std::move(over));
    }
    // Off, no display beeps; the waits stay as they are.
    void setSound(bool on) noexcept { services_.setSound(on); }
    // What sounds each display's beep: the system's alert unless a test listens.
    void setBell(std::function<void()> bell) { services_.setBell(std::move(bell)); }
    // How each step of a run waits for the delay: busy rounds unless a test counts them.
    void setWait(display::StepDisplay::Wait wait) noexcept { wait_ = wait; }
    // Where the tables of the fewest moves stop each build as it starts, for a test to hold one;
    // set before the first game.
    void setTableGate(engine::ExactTables::Gate gate) { tables_.setGate(std::move(gate)); }
    // Where the tables are kept between starts, the user's cache folder unless a test names
    // another; set before the first game.
    void setTableCache(engine::TableCache cache) { tables_.setCache(std::move(cache)); }

signals:
    // The method the next run takes has changed.
    void methodChanged(hanoi4::engine::Method method);
    // What abilities() returns may have changed.
    void abilitiesChanged();
    // Setting up a position has ended, `how`; said before what ends it is shown.
    void setUpEnded(hanoi4::window::RunControl::SetUpEnd how);

private:
    // The services print each display here, and ask here whether the user holds the run.
    [[nodiscard]] platform::TextSurface& printout() noexcept override;
    void present(platform::Display display) override;
    [[nodiscard]] bool holdAsked() const noexcept override { return holdAsked_; }

    // What Start and Play by hand share once they may go ahead: the readings' check, and the
    // question before a game with moves is given up; `begin` starts what they start.
    std::optional<rules::Refusal> admit(const rules::StartCheck& check, const AskToGiveUp& ask,
                                        const std::function<void(std::int16_t)>& begin);
    void runFrom(std::int16_t discs, std::int64_t from);
    // Shows the game's position as a display, with a beep and no wait.
    void showGameDisplay(std::optional<engine::Move> made);
    // A game from `game`'s start, at its display shown: opened from a file, or set up.
    void openGame(const rules::GameRecord& game);
    [[nodiscard]] std::optional<std::int64_t> fewestFromHere() const;
    // The fewest from where the game started, where they are known exactly.
    [[nodiscard]] std::optional<std::int64_t> fewestFromStart() const;
    // The fewest moves from `at` to the end where they are known; above the exact range, when
    // `bound`, the moves Solve from here would make, which the progress line tells as at most.
    [[nodiscard]] std::optional<std::int64_t> fewestFrom(const engine::TowerState& at,
                                                         bool bound) const;

    // Setting up a position. Each change is a display of the position set up, with no beep, no
    // table of the fewest moves and no game until it ends.
    void setUp(std::int16_t discs);
    void setUpAs(const engine::Position& position);
    // Shows `position` being set up, with disc `chosen` chosen; begins setting up when not yet.
    void showSetUp(const engine::Position& position, int chosen);
    void choose(int disc);
    void place(std::int16_t peg);
    void finishSetUp();
    void cancelSetUp();
    // Ends setting up, as `how` tells; what ends it shows what comes next.
    void leaveSetUp(SetUpEnd how);
    // What the board showed before setting up began, for Escape to put back whole: a game with
    // its pick, a held run, a solution, a run given up, or a first start's empty board.
    struct BeforeSetUp {
        engine::TowerState state;
        platform::TextSurface printout;
        Phase phase;
        engine::Method method;
        std::int64_t lastMove;
        bool solving;
        bool closed;
        BoardModel::Play play;
    };
    std::optional<BeforeSetUp> beforeSetUp_;
    // Sets the state to display `move` of the solution run, and tells the move that led there.
    std::optional<engine::Move> placeSolutionDisplay(std::int64_t move);
    // A game has begun: its table is built, away from the event thread, even where the last
    // build of it failed.
    void prepareFewest();
    // Makes the display shown of the solution run the game's again, with the solution's moves
    // up to it counted and taken back as the user's are.
    void continueGame();
    // The first display the run shown has: a solution's is the game's position it starts from.
    [[nodiscard]] std::int64_t firstMove() const noexcept {
        return solvedFrom_ ? solutionFrom_ : 0;
    }

    engine::TowerState& state_;
    BoardModel model_;
    // Declared after the model it writes.
    std::unique_ptr<BoardModelWriter> writer_;
    QtWindowServices services_;
    // The user asked to hold the run, which takes effect when the step's event pump is over.
    bool holdAsked_ = false;
    // What to do once the run the user asked to hold has stopped.
    std::function<void()> whenHeld_;
    // The method the next run takes.
    engine::Method method_ = engine::Method::SplitOfThree;
    // The pace a resumed run keeps until the delay field holds a number.
    std::int16_t lastDelay_ = 0;
    // The game's moves, those taken back included, and how many of them the display shows.
    std::vector<engine::Move> made_;
    std::size_t madeShown_ = 0;
    // Where the game's moves start from: the tower on peg 1, or a position opened from a file.
    std::optional<engine::Position> gameStart_;
    FewestFromHere fewestFromHere_;
    // Where the run that solves a game started; none for a run of the program's methods.
    std::optional<engine::Position> solvedFrom_;
    // The moves the game had made where the solution started: its displays count on from them.
    std::int64_t solutionFrom_ = 0;
    // How a run's step waits for its delay.
    display::StepDisplay::Wait wait_ = display::wait;

    // What the user asked of a game that waits for the table being built.
    enum class Waiting { Nothing, Hint, Solution };
    // The table of the fewest moves that a game of the position shown needs.
    [[nodiscard]] int tableDiscs() const noexcept;
    // Tells the game that `waiting` waits for the table, with how far its build has got.
    void waitForTable(Waiting waiting);
    void showBuildProgress();
    // How much of that table's build is done, in per cent.
    [[nodiscard]] int buildPercent() const noexcept;

    // The builds follow the board shown: the table its game needs (none but a game's and its
    // solution's), built unless it is, and every other build asked to stop at once. Called
    // whenever the phase or the game changes. A build that failed is not tried again here: a
    // new game, Hint and Solve from here try it again.
    void followGame();
    // The count of the table the board shown needs, 0 for none.
    [[nodiscard]] int neededTable() const noexcept;
    // On the event thread, once build `id` has ended, as its worker's last act.
    void builderDone(std::uint64_t id, engine::ExactTables::BuildOutcome outcome);
    // A build that the board shown needs has ended: the game shows what it has come to.
    void tableBuilt(int discs, engine::ExactTables::BuildOutcome outcome);

    // Torn down in the reverse order: the workers first, joined once they have stopped on their
    // tokens (which the destructor requests), so that neither the tables they fill nor this
    // object, to which they post, goes while one runs.
    engine::ExactTables tables_;
    // The last build that failed, which followGame() does not start again.
    struct Failure {
        int discs;
        engine::ExactTables::BuildProblem why;
    };
    std::optional<Failure> failed_;
    Waiting waiting_ = Waiting::Nothing;
    // Shows how far the build has got while something waits for it.
    QTimer buildProgress_;
    // The moves of the solution shown as far as it has been run or browsed, and the display
    // shown; made at the solution's first display. It reads a table of tables_, declared before
    // it so that it goes first.
    std::optional<engine::SolutionRecord> solution_;
    engine::SolutionRecord& solutionRecord();
    // Each build of a table runs on a worker of its own, off the event thread. The one the board
    // needs runs beside those asked to stop, which take a few milliseconds to end: the event
    // thread never waits for them, and joins each once it has told builderDone() that it has
    // ended. Last, so that they are the first to go.
    struct Builder {
        std::uint64_t id;
        int discs;
        // Asked to stop: the board shown no longer needs it.
        bool stopping = false;
        std::jthread thread;
    };
    std::uint64_t lastBuilder_ = 0;
    std::list<Builder> builders_;
};

}  // namespace hanoi4::window
