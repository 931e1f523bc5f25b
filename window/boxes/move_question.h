#pragma once
// The Go to move box, through which the user reaches a move of the run by its number. Event
// thread only.

#include <functional>

class QWidget;

namespace hanoi4::window {

class RunControl;

// Holds a running run, then asks for a move number and shows the display after it; a number that
// is not one of the run's moves is explained in a box of its own. `jumping` is told true just
// before the display is reached, and false once it is shown.
void goToMove(QWidget& window, RunControl& run, std::function<void(bool)> jumping = {});

}  // namespace hanoi4::window
