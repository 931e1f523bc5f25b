// A view reads the board model: this must build, or the other checks here prove nothing.
#include "window/model/board_model.h"

int shownSteps(const hanoi4::window::BoardModel& model) {
    return static_cast<int>(model.position().steps);
}
