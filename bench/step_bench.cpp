// What one displayed step costs on the real services: a real move, the printout, the repaint of
// what changed, the beep and the event pump (delay 0, no pause). Beside it, the floor: a bare
// widget that changes the same three lines of a five-disc board, repaints just those, beeps and
// pumps events. Then what browsing costs: a jump to any move of a 100-disc run against a board
// that repaints all it shows, and a step back against a step forward, in a run and far into a
// held solution of 100 discs, whose step back stays within 1.5 times step/100; one update of the
// progress line; and a step of the whole program's window, with either view showing, and with the
// method pane and the last move's highlight (_method); and a move by hand in the window with the
// game in progress kept (hand_move_kept) against the same not kept (hand_move), in a game of no
// moves yet and in one of a million. The board benchmarks also run with the picture showing
// (_discs) and in a large window (_large). Run on the platform QT_QPA_PLATFORM names;
// scripts/bench runs both.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>
#include <array>
#include <chrono>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bench/real_window.h"
#include "bench/step_window.h"
#include "engine/random_access.h"
#include "positions/position.h"
#include "rules/game_file.h"
#include "tests/support/model_stand_in.h"
#include "window/board/design.h"
#include "window/board/disc_view.h"
#include "window/board/surface_view.h"
#include "window/followers/method_pane.h"
#include "window/followers/progress_line.h"
#include "window/model/board_model.h"
#include "window/run/run_control.h"
#include "window/games/game_files.h"

namespace {

using hanoi4::bench::View;
using hanoi4::engine::Method;

constexpr int hundred = 100;
const std::int64_t hundredMoves = hanoi4::engine::totalMoves(hundred, Method::SplitOfThree);

// Moves of a 100-disc run drawn before timing, with a fixed seed so that every run of the
// benchmarks shows the same ones.
std::vector<std::int64_t> randomMoves(std::int64_t from, std::int64_t to, std::size_t count) {
    std::mt19937_64 random(20261213);
    std::uniform_int_distribution<std::int64_t> move(from, to);
    std::vector<std::int64_t> moves(count);
    for (std::int64_t& k : moves) {
        k = move(random);
    }
    return moves;
}

// Where a board benchmark's board is: which view shows, and how large the window is.
struct Board {
    View view;
    QSize size;
    // The method pane shown and the last move highlighted on the view.
    bool method = false;
};

// Shows the method pane and highlights the last move, as their menu entries do.
void showMethod(hanoi4::bench::RealWindow& window, Board board) {
    if (board.method) {
        window.choose(QStringLiteral("Show the method"));
        window.choose(QStringLiteral("Highlight the last move"));
    }
}

void step(benchmark::State& bench, Board board) {
    hanoi4::bench::StepWindow window(static_cast<int>(bench.range(0)), board.view, board.size);
    const hanoi4::bench::ServerTime server(bench);
    for (auto _ : bench) {
        window.step();
    }
}

// Random moves of a 100-disc run, one after another, each put on the board by `show`.
void jumps(benchmark::State& bench, Board board,
           void (hanoi4::bench::StepWindow::*show)(std::int64_t)) {
    hanoi4::bench::StepWindow window(hundred, board.view, board.size);
    const std::vector<std::int64_t> moves = randomMoves(0, hundredMoves, 4096);
    std::size_t next = 0;
    const hanoi4::bench::ServerTime server(bench);
    for (auto _ : bench) {
        (window.*show)(moves[next++ % moves.size()]);
    }
}

// A jump to a move as browsing makes it: the lookup, the printout and the repaint of what
// changed.
void go_to(benchmark::State& bench, Board board) {
    jumps(bench, board, &hanoi4::bench::StepWindow::showDisplay);
}

// The same lookups and printouts, each followed by a repaint of the whole visible board.
void full_floor(benchmark::State& bench, Board board) {
    jumps(bench, board, &hanoi4::bench::StepWindow::repaintWhole);
}

// One move back while the user browses a held 100-disc run: the lookup, the printout and the
// repaint of what changed, then the event pump that follows every key the user presses.
void step_back(benchmark::State& bench, Board board) {
    hanoi4::bench::StepWindow window(hundred, board.view, board.size);
    std::int64_t move = randomMoves(hundredMoves / 2, hundredMoves, 1).front();
    window.showDisplay(move);
    const hanoi4::bench::ServerTime server(bench);
    for (auto _ : bench) {
        window.showDisplay(--move);
        QCoreApplication::processEvents();
    }
}

// One move back in a held solution of 100 discs far into it, as the run's owner makes it for the
// key: a game's position handed over to the program and held, shown at move 300,000 of some
// 380,000, then a step back: the move back, the printout, the repaint of what changed and the
// event pump, as step_back has them for a run.
void solution_step_back(benchmark::State& bench, Board board) {
    QWidget window;
    auto* discCount = new QLineEdit(QStringLiteral("100"), &window);
    auto* delay = new QLineEdit(QStringLiteral("0"), &window);
    hanoi4::engine::TowerState state;
    hanoi4::window::RunControl run(state, {&window, discCount, delay}, [] {});
    window.resize(board.size);
    const QRect place(0, 0, hanoi4::window::designedBoardWidth, board.size.height());
    QWidget* view =
        board.view == View::Numbers
            ? static_cast<QWidget*>(new hanoi4::window::SurfaceView(run.model(), &window))
            : new hanoi4::window::DiscView(run.model(), &window);
    view->setGeometry(place);
    hanoi4::bench::waitUntilExposed(window);
    run.setSound(false);
    run.play(hundred);
    // A position the user would reach by some hundred thousand moves by hand, put straight into
    // the game's record: every disc on a peg drawn with a fixed seed.
    std::mt19937 random(20261214);
    std::uniform_int_distribution<int> peg(1, 4);
    std::vector<int> pegs(hundred);
    for (int& p : pegs) {
        p = peg(random);
    }
    hanoi4::engine::placePosition(state, hanoi4::engine::Position::fromPegs(pegs));
    QTimer::singleShot(0, &window, [&run] { run.hold(); });
    run.solveFromHere();
    std::int64_t move = 300'000;
    run.showDisplay(move, false);
    if (run.phase() != hanoi4::window::BoardModel::Phase::Held ||
        run.model().position().steps != move) {
        bench.SkipWithError("the solution was not held at move 300,000");
        return;
    }
    {
        const hanoi4::bench::ServerTime server(bench);
        for (auto _ : bench) {
            run.stepBy(-1);
            QCoreApplication::processEvents();
        }
    }
    if (run.model().position().steps != move - bench.iterations()) {
        bench.SkipWithError("a step back did not show the move before");
    }
}

// The same in the program's window: "Previous move" from the board's menu, as its key chooses
// it, with all that follows in the window: the progress line's text and accessible name, the
// menu's entries, and the event pump that paints the progress line.
void window_step_back(benchmark::State& bench, Board board) {
    hanoi4::bench::RealWindow window(board.view, board.size);
    showMethod(window, board);
    window.startHeld(hundred);
    window.goTo(randomMoves(hundredMoves / 2, hundredMoves, 1).front());
    QAction* previous = window.entry(QStringLiteral("Previous move"));
    const std::int64_t before = window.form().run().model().position().steps;
    {
        const hanoi4::bench::ServerTime server(bench);
        for (auto _ : bench) {
            previous->trigger();
            QCoreApplication::processEvents();
        }
    }
    if (window.form().run().model().position().steps != before - bench.iterations()) {
        bench.SkipWithError("a step back did not show the move before");
    }
}

// One step of the program's own window at delay 0, from one step's event pump to the next's:
// the move, the printout, the repaint of the view that shows, the beep, the wait, the event pump
// and the progress line's updates. A five-disc run ends after a few steps and is started again,
// so its figure holds the start and the end of a run too.
void window_step(benchmark::State& bench, Board board) {
    hanoi4::bench::RealWindow window(board.view, board.size);
    showMethod(window, board);
    window.setFields(static_cast<int>(bench.range(0)), 0);
    const hanoi4::bench::ServerTime server(bench);
    hanoi4::bench::PumpClock clock(bench, [&window] { window.choose(QStringLiteral("Hold")); });
    while (!clock.done()) {
        const std::int64_t before = clock.pumps();
        window.clickStart();
        if (clock.pumps() == before) {
            bench.SkipWithError("Start made no run");
            return;
        }
    }
    // A 100-disc run is held long before its end, after one pump for each display.
    if (bench.range(0) == hundred && clock.pumps() != window.form().run().state().steps + 1) {
        bench.SkipWithError("the clock did not count one pump a step");
    }
}

// A move by hand in the program's window, as the pegs' keys make it, with all that follows it: the
// printout, the repaint, the progress line, the beep, and the game in progress kept or not. The
// game has `range(0)` moves made already, disc 1 to and fro between pegs 1 and 2, and goes on so.
// A repetition lasts a few of the keeping's intervals, so that its figure holds their writes.
void hand_move(benchmark::State& bench, bool kept) {
    using hanoi4::window::RunControl;
    hanoi4::bench::RealWindow window(View::Numbers, hanoi4::bench::designedSize);
    hanoi4::window::Form1& form = window.form();
    form.files().setKeeping(kept);
    hanoi4::rules::GameRecord game{hanoi4::engine::Position::tower(5), {}, 0};
    game.moves.reserve(static_cast<std::size_t>(bench.range(0)));
    for (std::int64_t i = 0; i < bench.range(0); ++i) {
        game.moves.push_back(i % 2 == 0 ? hanoi4::engine::Move{1, 1, 2}
                                        : hanoi4::engine::Move{1, 2, 1});
    }
    game.shown = game.moves.size();
    if (!form.run().open(game)) {
        bench.SkipWithError("the game was not opened");
        return;
    }
    std::int16_t from = bench.range(0) % 2 == 0 ? 1 : 2;
    std::int16_t to = 3 - from;
    const std::int64_t before = form.run().state().steps;
    {
        const hanoi4::bench::ServerTime server(bench);
        for (auto _ : bench) {
            form.run().command(RunControl::Command::Move{from, to});
            std::swap(from, to);
            QCoreApplication::processEvents();
        }
    }
    if (form.run().state().steps != before + bench.iterations()) {
        bench.SkipWithError("a move by hand was not made");
    }
}

// Finds the progress line's own timer: the first one of its interval that fires.
class TimerCatcher final : public QObject {
public:
    QTimer* caught = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* timer = qobject_cast<QTimer*>(watched);
        if (event->type() == QEvent::Timer && timer != nullptr &&
            timer->intervalAsDuration() == hanoi4::window::ProgressLine::interval) {
            caught = timer;
        }
        return false;
    }
};

// One update of the progress line during a 100-disc run: its timer fires, the line takes the new
// text and accessible name, and the event pump after it paints it. The run has gone on since the
// last update, as it does between two updates.
void progress_tick(benchmark::State& bench) {
    QWidget window;
    hanoi4::window::BoardModel model;
    // Where and how large the program's window puts it.
    auto* line = new hanoi4::window::ProgressLine(model, &window);
    line->setGeometry(488, 384, 201, 76);
    window.resize(hanoi4::bench::designedSize);
    hanoi4::bench::waitUntilExposed(window);
    auto writer = hanoi4::testing::ModelStandIn::writerOf(model);
    writer.beginRun(hundred, Method::SplitOfThree);
    hanoi4::engine::TowerState state =
        hanoi4::engine::positionAfter(hundred, 0, Method::SplitOfThree);
    writer.publish(state, false);
    writer.setPhase(hanoi4::window::BoardModel::Phase::Running);

    TimerCatcher catcher;
    QCoreApplication::instance()->installEventFilter(&catcher);
    const QDeadlineTimer deadline(5000);
    while (catcher.caught == nullptr && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    QCoreApplication::instance()->removeEventFilter(&catcher);
    if (catcher.caught == nullptr) {
        bench.SkipWithError("the progress line's timer never fired");
        return;
    }
    QTimer& timer = *catcher.caught;
    const QString first = line->text();
    const hanoi4::bench::ServerTime server(bench);
    for (auto _ : bench) {
        state.steps += 7919;
        writer.publish(state, false);
        QTimerEvent fired(timer.timerId());
        QCoreApplication::sendEvent(&timer, &fired);
        QCoreApplication::processEvents();
    }
    if (line->text() == first) {
        bench.SkipWithError("the progress line did not follow the run");
    }
}

// The method pane's whole update as the user steps back over a held 100-disc run: the calls at
// the new display, the lines whose words changed, and the event pump that paints them.
void method_pane_update(benchmark::State& bench) {
    QWidget window;
    hanoi4::window::BoardModel model;
    // Where and how large the program's window puts it.
    auto* pane = new hanoi4::window::MethodPane(model, &window);
    pane->setGeometry(0, 465, 709, 125);
    window.resize(709, 590);
    hanoi4::bench::waitUntilExposed(window);
    auto writer = hanoi4::testing::ModelStandIn::writerOf(model);
    writer.beginRun(hundred, Method::SplitOfThree);
    writer.setPhase(hanoi4::window::BoardModel::Phase::Held);
    std::int64_t move = randomMoves(hundredMoves / 2, hundredMoves, 1).front();
    hanoi4::engine::TowerState state =
        hanoi4::engine::positionAfter(hundred, move, Method::SplitOfThree);
    writer.publish(state, false);
    // The move's line, the last.
    const auto moveLine = [pane] {
        return pane->model()->index(pane->model()->rowCount() - 1, 0).data().toString();
    };
    const QString first = moveLine();
    {
        const hanoi4::bench::ServerTime server(bench);
        for (auto _ : bench) {
            // The pane reads only the step count of the position.
            state.steps = --move;
            writer.publish(state, false);
            QCoreApplication::processEvents();
        }
    }
    if (moveLine() == first) {
        bench.SkipWithError("the pane did not follow the steps back");
    }
}

// A five-disc board drawn by hand, whose step line and two rows change at every step.
class BareBoard final : public QWidget {
public:
    BareBoard() {
        setAutoFillBackground(true);
        resize(488, 465);
        show();
    }

    void nextStep() {
        ++steps_;
        const bool odd = steps_ % 2 == 1;
        lines_[0] = QStringLiteral("Step:  %1 ").arg(steps_);
        lines_[4] = odd ? QStringLiteral(" 0   0   0   1  ") : QStringLiteral(" 4   0   0   0  ");
        lines_[5] = odd ? QStringLiteral(" 5   4   0   0  ") : QStringLiteral(" 5   0   0   1  ");
        const int height = fontMetrics().lineSpacing();
        QRegion changed;
        for (const int line : {0, 4, 5}) {
            changed += QRect(0, line * height, width(), height);
        }
        repaint(changed);
        QApplication::beep();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const int height = fontMetrics().lineSpacing();
        for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
            if (event->region().intersects(QRect(0, i * height, width(), height))) {
                painter.drawText(0, i * height + fontMetrics().ascent(), lines_[i]);
            }
        }
    }

private:
    long steps_ = 0;
    std::array<QString, 7> lines_{QStringLiteral("Step:  0 "),
                                  QStringLiteral(" 1   0   0   0  "),
                                  QStringLiteral(" 2   0   0   0  "),
                                  QStringLiteral(" 3   0   0   0  "),
                                  QStringLiteral(" 4   0   0   0  "),
                                  QStringLiteral(" 5   0   0   0  "),
                                  QString()};
};

void changed_floor(benchmark::State& bench) {
    BareBoard board;
    const hanoi4::bench::ServerTime server(bench);
    for (auto _ : bench) {
        board.nextStep();
    }
}

// Every benchmark here is shown in microseconds, and its processor time is that of all the
// program's threads, the one that reads the X server's events included.
template <class... Arguments>
benchmark::internal::Benchmark* add(const std::string& name, Arguments&&... arguments) {
    return benchmark::RegisterBenchmark(name.c_str(), std::forward<Arguments>(arguments)...)
        ->Unit(benchmark::kMicrosecond)
        ->MeasureProcessCPUTime();
}

// Registers `function` for each board and disc count: at the designed size with the numbers
// showing under `name`, and with the picture, in a large window, or both, under the name with
// _discs, _large or _discs_large after it.
void addBoards(const std::string& name, void (*function)(benchmark::State&, Board),
               const std::vector<std::int64_t>& discs, bool large = true) {
    const struct {
        const char* suffix;
        Board board;
    } boards[] = {
        {"", {View::Numbers, hanoi4::bench::designedSize}},
        {"_discs", {View::Discs, hanoi4::bench::designedSize}},
        {"_large", {View::Numbers, hanoi4::bench::largeSize}},
        {"_discs_large", {View::Discs, hanoi4::bench::largeSize}},
    };
    for (const auto& [suffix, board] : boards) {
        if (!large && board.size == hanoi4::bench::largeSize) {
            continue;
        }
        benchmark::internal::Benchmark* added = add(name + suffix, function, board);
        for (const std::int64_t count : discs) {
            added->Arg(count);
        }
    }
}

const bool registered = [] {
    add("step", step, Board{View::Numbers, hanoi4::bench::designedSize})->Arg(5)->Arg(40);
    addBoards("step", step, {hundred});
    add("step_discs", step, Board{View::Discs, hanoi4::bench::designedSize})->Arg(5);
    add("changed_floor", changed_floor);
    addBoards("go_to", go_to, {hundred});
    addBoards("full_floor", full_floor, {hundred});
    addBoards("step_back", step_back, {hundred});
    addBoards("window_step_back", window_step_back, {hundred}, false);
    addBoards("solution_step_back", solution_step_back, {hundred}, false);
    // The same with the method pane following and the last move highlighted: the pane's whole
    // update after a step back.
    add("window_step_back_method", window_step_back,
        Board{View::Numbers, hanoi4::bench::designedSize, true})
        ->Arg(hundred);
    add("progress_tick", progress_tick);
    add("method_pane_update", method_pane_update);
    // The window's own step, with the names the goals give it.
    for (const auto& [name, board, discs] : {
             std::tuple{"window_step_numbers", Board{View::Numbers, hanoi4::bench::designedSize},
                        std::vector<std::int64_t>{5, hundred}},
             std::tuple{"window_step_discs", Board{View::Discs, hanoi4::bench::designedSize},
                        std::vector<std::int64_t>{5, hundred}},
             std::tuple{"window_step_method",
                        Board{View::Numbers, hanoi4::bench::designedSize, true},
                        std::vector<std::int64_t>{hundred}},
             std::tuple{"window_step_method_discs",
                        Board{View::Discs, hanoi4::bench::designedSize, true},
                        std::vector<std::int64_t>{hundred}},
             std::tuple{"window_step_numbers_large", Board{View::Numbers, hanoi4::bench::largeSize},
                        std::vector<std::int64_t>{hundred}},
             std::tuple{"window_step_discs_large", Board{View::Discs, hanoi4::bench::largeSize},
                        std::vector<std::int64_t>{hundred}},
         }) {
        benchmark::internal::Benchmark* added = add(name, window_step, board);
        for (const std::int64_t count : discs) {
            added->Arg(count);
        }
    }
    // Long enough for the keeping's writes to come several times in each repetition.
    constexpr double keepsInARepetition = 4;
    const double repetition =
        keepsInARepetition *
        std::chrono::duration<double>(hanoi4::window::GameFiles::keepInterval).count();
    for (const auto& [name, kept] :
         {std::pair{"hand_move", false}, std::pair{"hand_move_kept", true}}) {
        add(name, hand_move, kept)->Arg(0)->Arg(1'000'000)->MinTime(repetition);
    }
    return true;
}();

}  // namespace
