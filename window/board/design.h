#pragma once

// The window as it was designed, at 96 dots per inch, and how far its board zooms. The window,
// its kept choices, the benchmarks and the tests all read these, so that none can drift from
// another. Only QtCore is needed, for the choices are built without the widgets.

#include <QSize>

namespace hanoi4::window {

// The window's inside as designed (10635 × 6975 twips), and the board's part of it from the left
// edge (7320 twips); the controls take the rest.
inline constexpr QSize designedSize{709, 465};
inline constexpr int designedBoardWidth = 488;

// The board's numbers are `zoom` points larger than the window's font, or smaller below 0,
// counted as QPlainTextEdit::zoomIn counts its steps; the view keeps within these and the
// settings file holds no other.
inline constexpr int minZoom = -5;
inline constexpr int maxZoom = 20;
// Below this size in points the board's numbers cannot be read: zooming out stops there, unless
// the window's own font is smaller still, where it stops at no zoom.
inline constexpr double minBoardPointSize = 8.0;

}  // namespace hanoi4::window
