#include "window/run/run_control.h"

#include <QFile>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <utility>
#include <variant>

#include "display/step_display.h"
#include "engine/random_access.h"
#include "tables/position_solver.h"
#include "window/model/board_model_writer.h"

namespace hanoi4::window {
namespace {

// The move that leads from `before` to `after`, one move later: the peg that lost a disc, the
// peg that gained it, and the disc now on top there.
std::optional<engine::Move> moveBetween(const BoardModel::Position& before,
                                        const engine::TowerState& after) {
    if (after.steps != before.steps + 1) {
        return std::nullopt;
    }
    std::int16_t from = 0;
    std::int16_t to = 0;
    for (std::int16_t peg = 1; peg <= 4; ++peg) {
        const int change = after.tower[peg][0] - before.pegs[static_cast<std::size_t>(peg - 1)][0];
        from = change == -1 ? peg : from;
        to = change == 1 ? peg : to;
    }
    if (from == 0 || to == 0) {
        return std::nullopt;
    }
    return engine::Move{after.tower[to][after.tower[to][0]], from, to};
}

// Shows a solution's displays with the game's count going on: the record numbers its moves
// from the position the solution starts at, which the game reached after `before` moves.
class CountedOn final : public engine::StepHook {
public:
    CountedOn(engine::StepHook& shown, engine::TowerState& state,
              const engine::SolutionRecord& record, std::int64_t before) noexcept
        : shown_(shown), state_(state), record_(record), before_(before) {}

    void cetak() override {
        state_.steps = before_ + record_.cursor();
        shown_.cetak();
    }
    void finished() override { shown_.finished(); }

private:
    engine::StepHook& shown_;
    engine::TowerState& state_;
    const engine::SolutionRecord& record_;
    std::int64_t before_;
};

// One call for each kind of command.
template <class... Calls>
struct Overloaded : Calls... {
    using Calls::operator()...;
};

}  // namespace

RunControl::RunControl(engine::TowerState& state, QtWindowServices::Widgets widgets,
                       std::function<void()> quit, QObject* parent)
    : QObject(parent),
      state_(state),
      model_(this),
      writer_(std::make_unique<BoardModelWriter>(model_)),
      services_(widgets, *this, std::move(quit)) {
    // The larger tables are kept between starts in the user's cache ($XDG_CACHE_HOME, else
    // ~/.cache), so that only the first start waits for them.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!cache.isEmpty()) {
        tables_.setCache(engine::TableCache{
            std::filesystem::path(QFile::encodeName(cache).toStdString()) / "hanoi4"});
    }
    connect(&model_, &BoardModel::phaseChanged, this, &RunControl::abilitiesChanged);
    connect(&model_, &BoardModel::displayChanged, this, [this] {
        // A running run changes none of them until it stops.
        if (!running()) {
            emit abilitiesChanged();
        }
    });
}

RunControl::~RunControl() {
    // The worker gives up its build, or the reading or writing of its file, within a fraction of
    // a second, and tableBuilder_, the last member, is joined first as the members go.
    tableBuilder_.request_stop();
}

RunControl::Abilities RunControl::abilities() const noexcept {
    const BoardModel::Position& shown = model_.position();
    const bool atEnd = shown.closed || shown.steps >= model_.lastMove();
    Abilities can;
    // While a position is set up only its own keys act, and what ends it.
    if (settingUp()) {
        return can;
    }
    can.play = !running() && !ended();
    can.setUp = can.play;
    if (playing()) {
        can.undo = can.previous = madeShown_ > 0;
        can.redo = can.next = madeShown_ < made_.size();
        can.solve = can.hint = !model_.position().closed;
        return can;
    }
    can.hold = running();
    can.resume = phase() == Phase::Held || (phase() == Phase::Ended && !atEnd);
    can.previous = browsing() && (shown.steps > firstMove() || shown.closed);
    can.next = browsing() && !shown.closed;
    can.goTo = running() || browsing();
    can.stop = phase() == Phase::Held;
    return can;
}

platform::TextSurface& RunControl::printout() noexcept {
    return writer_->printout();
}

void RunControl::present(platform::Display display) {
    if (model_.solving()) {
        // A solution's moves follow no method that could tell them from the move number, so each
        // display of its run names its own; the last display, shown again, keeps its move.
        const BoardModel::Position& before = model_.position();
        BoardModel::Play play;
        play.made = state_.steps == before.steps ? model_.play().made : moveBetween(before, state_);
        writer_->setPlay(play);
    }
    writer_->publish(state_, display == platform::Display::Closing);
}

void RunControl::command(const Command& command) {
    using C = Command;
    std::visit(Overloaded{
                   [this](C::Hold) { hold(); },
                   [this](C::Resume) { resume(); },
                   [this](C::Stop) { stop(); },
                   [this](C::Step step) { stepBy(step.by); },
                   [this](C::Boundary boundary) { goToBoundary(boundary.forward); },
                   [this](C::Edge edge) {
                       edge.closing ? showDisplay(model_.lastMove(), true)
                                    : showDisplay(firstMove(), false);
                   },
                   [this](C::Jump jump) { showDisplay(jump.move, jump.closing); },
                   [this](C::Reach reach) {
                       holdThen([this, reach] { showDisplay(reach.move, reach.closing); });
                   },
                   [this](C::Pick pick) { pickPeg(pick.peg); },
                   [this](C::Drop) { dropPick(); },
                   [this](C::Move move) {
                       dropPick();
                       moveByHand(move.from, move.to);
                   },
                   [this](C::Undo) { undo(); },
                   [this](C::Redo) { redo(); },
                   [this](C::Solve) { solveFromHere(); },
                   [this](C::Hint) { hint(); },
                   [this](const C::SetUp& asked) { setUp(asked.discs); },
                   [this](const C::SetUpAs& asked) { setUpAs(asked.position); },
                   [this](C::Choose asked) { choose(asked.disc); },
                   [this](C::Place asked) { place(asked.peg); },
                   [this](C::FinishSetUp) { finishSetUp(); },
                   [this](C::CancelSetUp) { cancelSetUp(); },
               },
               command.what);
}

bool RunControl::mayStart() const noexcept {
    return !running() && !ended() && phase() != Phase::Held;
}

std::optional<rules::Refusal> RunControl::startAsked(const platform::Int16Reading& discs,
                                                     const platform::Int16Reading& delay,
                                                     const AskToGiveUp& ask) {
    // The event pump of a running step lets clicks through; one run at a time, and a held run
    // goes on only by Resume or is abandoned by Stop.
    if (!mayStart()) {
        return std::nullopt;
    }
    return admit(rules::checkStart(discs, delay), ask,
                 [this](std::int16_t count) { start(count, method_); });
}

std::optional<rules::Refusal> RunControl::playAsked(const platform::Int16Reading& discs,
                                                    const AskToGiveUp& ask) {
    if (!abilities().play) {
        return std::nullopt;
    }
    // A game is never waited on, so only its count is checked.
    return admit(rules::checkStart(discs, platform::Int16Reading(0)), ask,
                 [this](std::int16_t count) { play(count); });
}

std::optional<rules::Refusal> RunControl::admit(const rules::StartCheck& check,
                                                const AskToGiveUp& ask,
                                                const std::function<void(std::int16_t)>& begin) {
    if (const auto* refusal = std::get_if<rules::Refusal>(&check)) {
        return *refusal;
    }
    // The program may have ended while the question was open.
    if (gameHasMoves() && !(ask() && !ended())) {
        return std::nullopt;
    }
    begin(std::get<std::int16_t>(check));
    return std::nullopt;
}

bool RunControl::start(std::int16_t discs, engine::Method method) {
    if (!mayStart()) {
        return false;
    }
    if (settingUp()) {
        leaveSetUp(SetUpEnd::GivenUp);
    }
    writer_->beginRun(discs, method);
    solvedFrom_.reset();
    lastDelay_ = 0;
    runFrom(discs, 0);
    return true;
}

void RunControl::runFrom(std::int16_t discs, std::int64_t from) {
    holdAsked_ = false;
    writer_->setPhase(Phase::Running);
    display::StepDisplay display(state_, services_, lastDelay_, wait_);
    try {
        if (solvedFrom_) {
            // Goes on from the record's cursor, which is on the display shown after browsing.
            CountedOn counted(display, state_, solutionRecord(), solutionFrom_);
            engine::showRecord(state_, counted, solutionRecord(), from - solutionFrom_);
        } else {
            solution_.reset();
            engine::Solver(state_, display).run(discs, model_.method(), from);
        }
        writer_->setPhase(Phase::Ended);
        if (solvedFrom_) {
            // The solution has finished the game, which goes on with its moves as the game's.
            continueGame();
        }
    } catch (const display::RunHeld&) {
        writer_->setPhase(Phase::Held);
    } catch (const display::RunEnded&) {
        // The program has ended in the middle of the run; the event loop finishes next.
        writer_->setPhase(Phase::Idle);
    }
    holdAsked_ = false;
    lastDelay_ = display.currentDelay();
    if (auto then = std::exchange(whenHeld_, nullptr); then && phase() == Phase::Held) {
        // Called from the window's own event loop, now that the run has stopped.
        QTimer::singleShot(0, this, std::move(then));
    }
}

void RunControl::hold() noexcept {
    if (running()) {
        holdAsked_ = true;
    }
}

void RunControl::holdThen(std::function<void()> then) {
    if (ended()) {
        return;
    }
    if (running()) {
        hold();
        whenHeld_ = std::move(then);
    } else if (browsing()) {
        then();
    }
}

void RunControl::resume() {
    if (ended() || !abilities().resume) {
        return;
    }
    runFrom(model_.position().discs, model_.position().steps);
}

void RunControl::stop() {
    if (phase() == Phase::Held) {
        writer_->setPhase(Phase::Idle);
    }
}

void RunControl::showDisplay(std::int64_t move, bool closed) {
    const BoardModel::Position& shown = model_.position();
    if (!browsing() || ended() || move < firstMove() || move > model_.lastMove() ||
        (move == shown.steps && closed == shown.closed)) {
        return;
    }
    if (solvedFrom_) {
        BoardModel::Play play;
        play.made = placeSolutionDisplay(move);
        writer_->setPlay(play);
    } else {
        engine::setPositionAfter(state_, shown.discs, move, model_.method());
    }
    const display::BoardWords words = display::boardWords(services_);
    display::printBoard(writer_->printout(), state_, words.stepLabel);
    if (closed) {
        display::printClosingLine(writer_->printout(), words.closingLine);
    }
    writer_->publish(state_, closed);
}

void RunControl::stepBy(int direction) {
    if (playing()) {
        direction < 0 ? undo() : redo();
        return;
    }
    const BoardModel::Position& shown = model_.position();
    const std::int64_t last = model_.lastMove();
    if (direction > 0) {
        if (!shown.closed) {
            shown.steps >= last ? showDisplay(last, true) : showDisplay(shown.steps + 1, false);
        }
    } else if (direction < 0) {
        if (shown.closed) {
            showDisplay(last, false);
        } else if (shown.steps > firstMove()) {
            showDisplay(shown.steps - 1, false);
        }
    }
}

void RunControl::goToBoundary(bool forward) {
    const BoardModel::Position& shown = model_.position();
    const std::int64_t last = model_.lastMove();
    // A solution has no parts: its boundaries are its start and its end.
    if (solvedFrom_) {
        forward ? showDisplay(last, true) : showDisplay(firstMove(), false);
        return;
    }
    // The run's end is its closing display, which lies past the last move's.
    if (forward) {
        if (!shown.closed) {
            const std::int64_t next =
                engine::nextBoundary(shown.discs, shown.steps, model_.method());
            next >= last ? showDisplay(last, true) : showDisplay(next, false);
        }
    } else {
        const std::int64_t from = shown.closed ? last : shown.steps;
        showDisplay(engine::previousBoundary(shown.discs, from, model_.method()), false);
    }
}

void RunControl::end() {
    // Nothing will wait for a table any more.
    tableBuilder_.request_stop();
    services_.end();
}

bool RunControl::play(std::int16_t discs) {
    if (!abilities().play || !engine::isValidDiscCount(discs)) {
        return false;
    }
    // A game is display 0 of a run of its own, whose length no method fixes.
    writer_->beginRun(discs, engine::Method::FewestMoves);
    solvedFrom_.reset();
    engine::setPositionAfter(state_, discs, 0, engine::Method::FewestMoves);
    gameStart_ = engine::Position::tower(discs);
    prepareFewest(discs);
    made_.clear();
    madeShown_ = 0;
    writer_->setPhase(Phase::Playing);
    showGameDisplay(std::nullopt);
    return true;
}

void RunControl::pickPeg(std::int16_t peg) {
    if (ended() || peg < 1 || peg > 4) {
        return;
    }
    // A held run that finishes a game hands the position shown back to the user.
    if (phase() == Phase::Held && model_.solving() && !model_.position().closed) {
        continueGame();
    }
    if (!playing()) {
        return;
    }
    BoardModel::Play play = model_.play();
    play.refused.reset();
    play.hint.reset();
    if (!play.picked) {
        // An empty peg is refused as it is picked, not once the user has chosen where to.
        if (const auto refusal = rules::checkTake(state_, peg)) {
            play.refused = BoardModel::Play::Refused{*refusal, peg, peg};
        } else {
            play.picked = peg;
        }
        writer_->setPlay(play);
    } else if (*play.picked == peg) {
        dropPick();
    } else {
        moveByHand(*play.picked, peg);
    }
}

void RunControl::dropPick() {
    // Setting up marks the disc chosen as a pick, which only choosing another moves.
    if (settingUp()) {
        return;
    }
    BoardModel::Play play = model_.play();
    play.picked.reset();
    play.refused.reset();
    play.hint.reset();
    writer_->setPlay(play);
}

std::optional<rules::MoveRefusal> RunControl::moveByHand(std::int16_t from, std::int16_t to) {
    if (!playing() || ended() || model_.position().closed) {
        return std::nullopt;
    }
    if (const auto refusal = rules::checkHandMove(state_, from, to)) {
        BoardModel::Play play = model_.play();
        play.picked.reset();
        play.refused = BoardModel::Play::Refused{*refusal, from, to};
        writer_->setPlay(play);
        return refusal;
    }
    const engine::Move move{state_.tower[from][state_.tower[from][0]], from, to};
    rules::makeHandMove(state_, from, to);
    // A move after moves taken back starts a new line of play.
    made_.resize(madeShown_);
    made_.push_back(move);
    madeShown_ = made_.size();
    showGameDisplay(move);
    return std::nullopt;
}

void RunControl::undo() {
    if (!playing() || ended() || madeShown_ == 0) {
        return;
    }
    const engine::Move move = made_[--madeShown_];
    rules::undoHandMove(state_, move.from, move.to);
    showGameDisplay(madeShown_ > 0 ? std::optional(made_[madeShown_ - 1]) : std::nullopt);
}

void RunControl::redo() {
    if (!playing() || ended() || madeShown_ == made_.size()) {
        return;
    }
    const engine::Move move = made_[madeShown_++];
    rules::makeHandMove(state_, move.from, move.to);
    showGameDisplay(move);
}

void RunControl::showGameDisplay(std::optional<engine::Move> made) {
    const display::BoardWords words = display::boardWords(services_);
    const bool done = rules::allOnLastPeg(state_);
    display::printBoard(writer_->printout(), state_, words.stepLabel);
    if (done) {
        display::printClosingLine(writer_->printout(), words.closingLine);
    }
    BoardModel::Play play;
    play.made = made;
    play.fewestFromHere = fewestFromHere();
    if (done) {
        play.fewestFromStart = fewestFromStart();
    }
    writer_->setPlay(play);
    writer_->publish(state_, done);
    services_.beep();
}

std::optional<rules::SavedGame> RunControl::saved() {
    if (ended() || running() || phase() == Phase::Idle || settingUp()) {
        return std::nullopt;
    }
    if (playing() || solvedFrom_) {
        if (!gameStart_) {
            return std::nullopt;
        }
        rules::GameRecord game{*gameStart_, made_, madeShown_};
        if (solvedFrom_) {
            // The solution's moves up to the display shown follow the user's, as when the game
            // goes on from there; those taken back before it started are given up.
            game.moves.resize(madeShown_);
            engine::SolutionRecord& record = solutionRecord();
            const std::int64_t shown = record.cursor();
            record.moveTo(0);
            while (record.cursor() < shown) {
                game.moves.push_back(*record.next());
            }
            game.shown = game.moves.size();
        }
        return game;
    }
    const BoardModel::Position& shown = model_.position();
    return rules::RunRecord{shown.discs, model_.method(), shown.steps, shown.closed};
}

bool RunControl::open(const rules::SavedGame& saved) {
    if (running() || ended()) {
        return false;
    }
    if (settingUp()) {
        leaveSetUp(SetUpEnd::GivenUp);
    }
    if (const auto* game = std::get_if<rules::GameRecord>(&saved)) {
        openGame(*game);
        return true;
    }
    solvedFrom_.reset();
    solution_.reset();
    lastDelay_ = 0;
    const auto& run = std::get<rules::RunRecord>(saved);
    writer_->beginRun(run.discs, run.method);
    engine::setPositionAfter(state_, run.discs, run.shown, run.method);
    const display::BoardWords words = display::boardWords(services_);
    display::printBoard(writer_->printout(), state_, words.stepLabel);
    if (run.closing) {
        display::printClosingLine(writer_->printout(), words.closingLine);
    }
    writer_->publish(state_, run.closing);
    writer_->setPhase(run.closing ? Phase::Ended : Phase::Held);
    return true;
}

void RunControl::openGame(const rules::GameRecord& game) {
    solvedFrom_.reset();
    solution_.reset();
    lastDelay_ = 0;
    const auto discs = static_cast<std::int16_t>(game.start.discs());
    writer_->beginRun(discs, engine::Method::FewestMoves);
    state_ = engine::towerStateOf(game.start);
    gameStart_ = game.start;
    made_ = game.moves;
    madeShown_ = std::min(game.shown, made_.size());
    for (std::size_t i = 0; i < madeShown_; ++i) {
        rules::makeHandMove(state_, made_[i].from, made_[i].to);
    }
    prepareFewest(discs);
    writer_->setPhase(Phase::Playing);
    showGameDisplay(madeShown_ > 0 ? std::optional(made_[madeShown_ - 1]) : std::nullopt);
}

bool RunControl::clear() {
    if (running() || ended()) {
        return false;
    }
    if (settingUp()) {
        leaveSetUp(SetUpEnd::GivenUp);
    }
    solvedFrom_.reset();
    solution_.reset();
    made_.clear();
    madeShown_ = 0;
    gameStart_.reset();
    state_ = engine::TowerState{};
    writer_->reset();
    return true;
}

std::optional<std::int64_t> RunControl::fewestFromHere() const {
    return fewestFrom(state_, true);
}

std::optional<std::int64_t> RunControl::fewestFromStart() const {
    if (!gameStart_) {
        return std::nullopt;
    }
    return fewestFrom(engine::towerStateOf(*gameStart_), false);
}

std::optional<std::int64_t> RunControl::fewestFrom(const engine::TowerState& at, bool bound) const {
    if (rules::allOnLastPeg(at)) {
        return 0;
    }
    if (fewestFromHere_) {
        return fewestFromHere_(at);
    }
    // Only a table already built answers: the event thread never waits for one.
    if (tables_.ready(at.discs)) {
        const auto position = engine::positionOf(at);
        if (const auto* here = std::get_if<engine::Position>(&position)) {
            return engine::fewestMovesIfBuilt(tables_, *here);
        }
    }
    // A whole tower's is the method's count: no tower of four pegs moves in fewer.
    if (at.tower[1][0] == at.discs || at.tower[2][0] == at.discs || at.tower[3][0] == at.discs) {
        return engine::fewestMoves(at.discs);
    }
    // Above the exact range, the count of the moves Solve from here would make: the progress
    // line tells it as at most that many.
    if (bound && at.discs > engine::exactRange) {
        const auto position = engine::positionOf(at);
        if (const auto* here = std::get_if<engine::Position>(&position)) {
            return engine::solutionLengthIfBuilt(tables_, *here);
        }
    }
    return std::nullopt;
}

void RunControl::setUp(std::int16_t discs) {
    if (!abilities().setUp || !engine::isValidDiscCount(discs)) {
        return;
    }
    // The position shown is where setting up starts, when it has the count asked for.
    const auto shown = engine::positionOf(state_);
    const auto* here = std::get_if<engine::Position>(&shown);
    const bool fromShown = here != nullptr && here->discs() == discs && model_.position().discs > 0;
    showSetUp(fromShown ? *here : engine::Position::tower(discs), 1);
}

void RunControl::setUpAs(const engine::Position& position) {
    if (running() || ended()) {
        return;
    }
    showSetUp(position, 1);
}

void RunControl::showSetUp(const engine::Position& position, int chosen) {
    const auto discs = static_cast<std::int16_t>(position.discs());
    if (!settingUp()) {
        const BoardModel::Position& shown = model_.position();
        beforeSetUp_ = BeforeSetUp{state_,          model_.printout(), phase(),
                                   model_.method(), model_.lastMove(), model_.solving(),
                                   shown.closed,    model_.play()};
    }
    if (!settingUp() || discs != model_.position().discs) {
        writer_->beginRun(discs, engine::Method::FewestMoves);
    }
    writer_->setPhase(Phase::SettingUp);
    state_ = engine::towerStateOf(position);
    const display::BoardWords words = display::boardWords(services_);
    display::printBoard(writer_->printout(), state_, words.stepLabel);
    BoardModel::Play play;
    play.chosen = static_cast<std::int16_t>(std::clamp(chosen, 1, position.discs()));
    play.picked = static_cast<std::int16_t>(position.pegOf(*play.chosen));
    writer_->setPlay(play);
    // No beep: nothing has moved, and no game has begun.
    writer_->publish(state_, false);
}

void RunControl::choose(int disc) {
    if (!settingUp()) {
        return;
    }
    const auto position = std::get<engine::Position>(engine::positionOf(state_));
    BoardModel::Play play = model_.play();
    play.chosen = static_cast<std::int16_t>(std::clamp(disc, 1, position.discs()));
    play.picked = static_cast<std::int16_t>(position.pegOf(*play.chosen));
    writer_->setPlay(play);
}

void RunControl::place(std::int16_t peg) {
    if (!settingUp() || peg < 1 || peg > engine::pegCount) {
        return;
    }
    const auto position = std::get<engine::Position>(engine::positionOf(state_));
    const int chosen = model_.play().chosen.value_or(1);
    std::vector<int> pegs;
    for (int disc = 1; disc <= position.discs(); ++disc) {
        pegs.push_back(disc == chosen ? peg : position.pegOf(disc));
    }
    showSetUp(engine::Position::fromPegs(pegs), chosen);
}

void RunControl::finishSetUp() {
    if (!settingUp()) {
        return;
    }
    const auto start = std::get<engine::Position>(engine::positionOf(state_));
    leaveSetUp(SetUpEnd::GameStarted);
    openGame(rules::GameRecord{start, {}, 0});
}

void RunControl::cancelSetUp() {
    if (!settingUp()) {
        return;
    }
    const BeforeSetUp before = *beforeSetUp_;
    leaveSetUp(SetUpEnd::PutBack);
    state_ = before.state;
    if (before.state.discs == 0) {
        writer_->reset();  // a first start's empty board
        return;
    }
    writer_->beginRun(before.state.discs, before.method);
    if (before.solving) {
        writer_->beginSolution(before.lastMove);
    }
    writer_->printout() = before.printout;
    BoardModel::Play play = before.play;
    // A table built meanwhile tells the game more; what waited for one was given up.
    play.workingOut.reset();
    if (before.phase == Phase::Playing && !before.closed) {
        play.fewestFromHere = fewestFromHere();
    }
    writer_->setPlay(play);
    writer_->setPhase(before.phase);
    writer_->publish(state_, before.closed);
}

void RunControl::leaveSetUp(SetUpEnd how) {
    beforeSetUp_.reset();
    emit setUpEnded(how);
}

}  // namespace hanoi4::window

namespace hanoi4::window {

namespace {

// Tables up to this many discs take a few milliseconds, less than a frame: they are built where
// they are needed, so that a game's first hint never has to wait for a worker to start.
constexpr int quickDiscs = 8;

}  // namespace

int RunControl::tableDiscs() const noexcept {
    return engine::tableDiscsFor(state_.discs);
}

void RunControl::prepareFewest(std::int16_t discs) {
    const int needed = engine::tableDiscsFor(discs);
    if (tables_.ready(needed) || ended()) {
        return;
    }
    if (needed <= quickDiscs) {
        (void)tables_.build(needed);
        return;
    }
    // One build at a time; tableBuilt() starts the next one the game needs.
    if (tableBuilder_.joinable()) {
        return;
    }
    tableBuilder_ = std::jthread([this, needed](std::stop_token stop) {
        if (tables_.build(needed, stop) == engine::ExactTables::BuildResult::Cancelled) {
            return;  // the owner is going, or the program has ended
        }
        // Told on the event thread, where the game lives; dropped if this object has gone.
        QMetaObject::invokeMethod(this, &RunControl::tableBuilt, Qt::QueuedConnection);
    });
}

void RunControl::tableBuilt() {
    // Posting this call was the worker's last act, so the join only reaps a finished thread.
    tableBuilder_.join();
    if (ended()) {
        return;
    }
    const bool game = playing() && !model_.position().closed;
    // What waited is dropped when the game has moved on: a new display clears the words.
    const Waiting waiting = std::exchange(waiting_, Waiting::Nothing);
    const bool stillAsked = game && model_.play().workingOut.has_value();
    if (!tables_.ready(tableDiscs()) && playing()) {
        // The game shown now needs another count's table: the wait goes on for it.
        waiting_ = stillAsked ? waiting : Waiting::Nothing;
        prepareFewest(state_.discs);
        return;
    }
    buildProgress_.stop();
    if (game) {
        BoardModel::Play play = model_.play();
        play.fewestFromHere = fewestFromHere();
        play.workingOut.reset();
        writer_->setPlay(play);
    }
    if (stillAsked && waiting == Waiting::Hint) {
        hint();
    } else if (stillAsked && waiting == Waiting::Solution) {
        solveFromHere();
    }
}

void RunControl::waitForTable(Waiting waiting) {
    waiting_ = waiting;
    prepareFewest(state_.discs);
    if (buildProgress_.interval() == 0) {
        // Often enough to be seen moving, seldom enough not to keep screen readers busy.
        buildProgress_.setInterval(250);
        connect(&buildProgress_, &QTimer::timeout, this, &RunControl::showBuildProgress);
    }
    BoardModel::Play play = model_.play();
    play.hint.reset();
    play.refused.reset();
    play.workingOut = buildPercent();
    writer_->setPlay(play);
    buildProgress_.start();
}

int RunControl::buildPercent() const noexcept {
    return static_cast<int>(tables_.progress(tableDiscs()) * 100);
}

void RunControl::showBuildProgress() {
    // The words go with the next display of the game, or with the game: then nothing waits.
    if (!playing() || !model_.play().workingOut) {
        waiting_ = Waiting::Nothing;
        buildProgress_.stop();
        return;
    }
    BoardModel::Play play = model_.play();
    play.workingOut = buildPercent();
    if (play != model_.play()) {
        writer_->setPlay(play);
    }
}

bool RunControl::solveFromHere() {
    if (!playing() || ended() || model_.position().closed) {
        return false;
    }
    const auto position = engine::positionOf(state_);
    const auto* from = std::get_if<engine::Position>(&position);
    if (from == nullptr) {
        return false;
    }
    if (!tables_.ready(tableDiscs())) {
        waitForTable(Waiting::Solution);
        return true;
    }
    solvedFrom_ = *from;
    // The solution goes on from the game's moves, and the moves taken back are given up.
    made_.resize(madeShown_);
    solutionFrom_ = state_.steps;
    writer_->beginSolution(solutionFrom_ + engine::solve(tables_, *from).length());
    lastDelay_ = 0;
    runFrom(state_.discs, solutionFrom_);
    return true;
}

void RunControl::continueGame() {
    // The solution's moves up to the display shown follow the user's, to be taken back alike.
    engine::SolutionRecord& record = solutionRecord();
    const std::int64_t shown = record.cursor();
    record.moveTo(0);
    while (record.cursor() < shown) {
        made_.push_back(*record.next());
    }
    madeShown_ = made_.size();
    const std::int16_t discs = state_.discs;
    writer_->beginRun(discs, engine::Method::FewestMoves);
    solvedFrom_.reset();
    writer_->setPhase(Phase::Playing);
    BoardModel::Play play;
    if (!made_.empty()) {
        play.made = made_.back();
    }
    play.fewestFromHere = fewestFromHere();
    if (model_.position().closed) {
        play.fewestFromStart = fewestFromStart();
    }
    writer_->setPlay(play);
    prepareFewest(discs);
}

void RunControl::hint() {
    if (!playing() || ended() || model_.position().closed) {
        return;
    }
    if (!tables_.ready(tableDiscs())) {
        waitForTable(Waiting::Hint);
        return;
    }
    const auto position = engine::positionOf(state_);
    if (const auto* here = std::get_if<engine::Position>(&position)) {
        BoardModel::Play play = model_.play();
        play.hint = engine::hint(tables_, *here);
        play.refused.reset();
        play.workingOut.reset();
        writer_->setPlay(play);
    }
}

std::optional<engine::Move> RunControl::placeSolutionDisplay(std::int64_t move) {
    engine::SolutionRecord& record = solutionRecord();
    record.moveTo(move - solutionFrom_);
    engine::placePosition(state_, record.position());
    state_.steps = move;
    // The solution's start was reached by the game's last move, as its run shows it.
    if (record.cursor() == 0 && !made_.empty()) {
        return made_.back();
    }
    return record.lastMove();
}

engine::SolutionRecord& RunControl::solutionRecord() {
    // One record for as long as the same solution is shown: its run, holds, browsing and
    // resuming all go on from its cursor.
    if (!solution_ || solution_->start() != *solvedFrom_) {
        solution_.emplace(tables_, *solvedFrom_);
    }
    return *solution_;
}

}  // namespace hanoi4::window
