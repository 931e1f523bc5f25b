#pragma once

// The window's colour schemes: the colours every view of the board, the window's controls and
// the focus ring draw with, and the contrast between two colours as WCAG 2.2 measures it.

#include <QColor>
#include <QPalette>
#include <array>

#include "engine/tower_state.h"

namespace hanoi4::window {

// The user's choice of colours. Desktop follows the desktop's light or dark preference, shown as
// Standard or Dark.
enum class Colours { Standard, Dark, HighContrast, Desktop };

struct ColourScheme {
    Colours name = Colours::Standard;
    // The window's and the board's background, and the text on it: labels, step line, numbers.
    QColor background;
    QColor text;
    // Selected text on the numbers, and its background.
    QColor selection;
    QColor selectedText;
    // The fields' and the buttons' insides and text; invalid where the system's stay.
    QColor field;
    QColor fieldText;
    QColor button;
    QColor buttonText;
    // The rods and the base the discs stand on.
    QColor rods;
    // The mark of the last move: the numbers' frame, the arrowheads' fill in the picture.
    QColor lastMove;
    // The outlines of the marks, the frame of the picked peg, and the fill of the arrowheads that
    // show a pick or a hint.
    QColor marks;
    QColor pickFill;
    // The outline round every disc, and how thick it is, in pixels.
    QColor discEdge;
    int edgeWidth = 1;
    // The ring round the focused control.
    QColor focus;
    // The discs' colours: hues far apart, each of this saturation, odd sizes at the first value
    // and even sizes at the second, so that neighbouring sizes never look alike.
    float discSaturation = 0.55F;
    float oddValue = 1.0F;
    float evenValue = 0.78F;
};

// The scheme shown for a choice; Desktop is shown as Dark where the desktop prefers dark, and as
// Standard otherwise.
[[nodiscard]] const ColourScheme& colourScheme(Colours shown, bool desktopPrefersDark = false);

// The colour of disc `size` (1 to 100) in `scheme`.
[[nodiscard]] QColor discColour(const ColourScheme& scheme, int size);
// Every size's colour, worked out once as red, green and blue: from a hue every fill would
// convert them again.
[[nodiscard]] std::array<QColor, engine::gridSize> discColours(const ColourScheme& scheme);

// `base` with the scheme's colours in every role the window's controls draw with.
[[nodiscard]] QPalette schemePalette(const ColourScheme& scheme, QPalette base);

// WCAG 2.2's relative luminance of an sRGB colour, 0 for black to 1 for white.
[[nodiscard]] double relativeLuminance(const QColor& colour);
// WCAG 2.2's contrast ratio of two colours, 1 to 21, whichever is lighter.
[[nodiscard]] double contrastRatio(const QColor& one, const QColor& other);

}  // namespace hanoi4::window
