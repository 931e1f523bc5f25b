#pragma once

#include <QLineEdit>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "display/step_display.h"
#include "engine/solver.h"
#include "engine/tower_state.h"
#include "window/qt_window_services.h"
#include "window/surface_view.h"

namespace hanoi4::bench {

// The part of the window that a step touches, on the real services: the board and the two
// fields, the board as wide as the window's. A tower of `discs` discs starts on peg 1, and every
// step() is a real, legal move of the solver's, shown as a run shows it.
class StepWindow {
public:
    explicit StepWindow(int discs);

    // Moves the next disc and shows the step: printout, repaint, beep, wait and event pump.
    void step();
    // The delay the steps read from their field.
    void setDelay(std::int16_t delay);

    [[nodiscard]] const window::SurfaceView& board() const noexcept { return *board_; }

private:
    using Move = std::pair<std::int16_t, std::int16_t>;

    QWidget window_;
    window::BoardModel model_;
    window::SurfaceView* board_;
    QLineEdit* discs_;
    QLineEdit* delay_;
    window::QtWindowServices services_;
    engine::TowerState state_;
    display::StepDisplay display_;
    engine::Solver solver_;
    // The solver's first moves; the steps go through them and back again, for ever.
    std::vector<Move> moves_;
    std::size_t next_ = 0;
    bool backwards_ = false;
};

}  // namespace hanoi4::bench
