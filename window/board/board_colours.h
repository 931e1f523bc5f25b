#pragma once

// The board's designed colours, which the window and the pictures made of the board both take.

#include <QColor>

namespace hanoi4::window {

// Qt offers no desktop colour, so the classic desktop blue stands in, with white text on it.
inline constexpr QColor desktopColour{0x3A, 0x6E, 0xA5};
inline constexpr QColor desktopText{0xFF, 0xFF, 0xFF};

}  // namespace hanoi4::window
