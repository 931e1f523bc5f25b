#pragma once
// The Export box, through which the user takes the board away: a picture of the position shown,
// or an animation or a handout of a range of the run's moves, in the board's looks. Event thread
// only.

class QWidget;

namespace hanoi4::window {

class RunControl;

// Holds a running run, then asks for the file, the range, the view and an animation's pace, and
// writes the export; a refusal or a failed write is explained in a box of its own, and the Export
// box asks again. `board` is the view shown, whose colours, font and size the export takes.
void exportAsked(QWidget& window, RunControl& run, const QWidget& board, bool highlight);

}  // namespace hanoi4::window
