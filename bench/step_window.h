#pragma once

#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QSize>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "display/step_display.h"
#include "engine/random_access.h"
#include "engine/solver.h"
#include "engine/tower_state.h"
#include "tests/support/model_stand_in.h"
#include "window/board/design.h"
#include "window/model/board_model.h"
#include "window/run/qt_window_services.h"

namespace hanoi4::window {
class DiscView;
class SurfaceView;
}  // namespace hanoi4::window

namespace hanoi4::bench {

// Which view shows the board.
enum class View { Numbers, Discs };

// The window's designed size, and one as large as a maximised window on a common screen.
using window::designedSize;
inline constexpr QSize largeSize{1400, 1000};

// The part of the window that a step touches, on the real services: the board in both views, one
// of them showing, and the two fields. The board takes the window's width but the controls' part,
// as in the program's window. A tower of `discs` discs starts on peg 1, and every step() is a
// real, legal move of the run's, shown as a run shows it.
class StepWindow : private window::BoardWriter {
public:
    explicit StepWindow(int discs, View view = View::Numbers, QSize size = designedSize);

    // Moves the next disc and shows the step: printout, repaint, beep, wait and event pump.
    void step();
    // The delay the steps read from their field.
    void setDelay(std::int16_t delay);

    // Shows display `move` of the run as browsing does, with no beep and no wait: the lookup,
    // the printout, and the board's repaint of what differs from the display shown before.
    void showDisplay(std::int64_t move);
    // The lookup and printout of display `move`, then a repaint of the whole visible board, as a
    // window that keeps no record of what it shows must make. The board keeps drawing what it
    // showed before, which costs as much to draw.
    void repaintWhole(std::int64_t move);

private:
    // The services print and show each display here, as they do on the program's run.
    platform::TextSurface& printout() noexcept override { return writer_.printout(); }
    void present(platform::Display display) override {
        writer_.publish(state_, display == platform::Display::Closing);
    }
    [[nodiscard]] bool holdAsked() const noexcept override { return false; }

    QWidget window_;
    window::BoardModel model_;
    window::BoardModelWriter writer_ = testing::ModelStandIn::writerOf(model_);
    window::SurfaceView* numbers_;
    window::DiscView* discs_;
    QLineEdit* discCount_;
    QLineEdit* delay_;
    window::QtWindowServices services_;
    engine::TowerState state_;
    display::StepDisplay display_;
    engine::Solver solver_;
    int discCountValue_;
    // The run's first moves; the steps go through them and back again, for ever.
    std::vector<engine::Move> moves_;
    std::size_t next_ = 0;
    bool backwards_ = false;
};

// Waits until `window` is on the screen, so that what it paints is painted for real.
void waitUntilExposed(QWidget& window);

// The processor time that the X server spends for a benchmark, from construction to
// destruction, shared out over the benchmark's iterations as the counter "server_cpu" in seconds:
// on a busy machine the wall clock also counts the time the client and the server wait for a
// processor, and the processor time of both stays a steady measure of the work a step makes.
// scripts/bench names the server's process in HANOI4_BENCH_SERVER_PID; without it nothing is
// counted.
class ServerTime {
public:
    explicit ServerTime(benchmark::State& bench);
    ~ServerTime();
    ServerTime(const ServerTime&) = delete;
    ServerTime& operator=(const ServerTime&) = delete;

private:
    benchmark::State& bench_;
    std::optional<std::int64_t> start_;
};

}  // namespace hanoi4::bench
