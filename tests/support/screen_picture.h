#pragma once

// What the window system shows, read back from the screen, and the pictures it is compared with.

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QString>

class QWidget;

namespace hanoi4::testing {

// What the window system holds now for the part `area` of `widget`, without painting anything.
[[nodiscard]] QImage onScreen(const QWidget& widget, const QRect& area);

// `text` drawn in `view`'s font and colours on its background, from the left of a line as wide
// as `place`: a line of text as the window draws it, to compare with the screen's.
[[nodiscard]] QImage textLine(const QWidget& view, const QRect& place, const QString& text);

// The part of `picture` at `area`, given in the widget's own pixels, at the picture's scale.
[[nodiscard]] QImage partOf(const QImage& picture, const QRect& area);

// Equal pictures, or where the first difference lies.
[[nodiscard]] ::testing::AssertionResult samePicture(const QImage& shown, const QImage& expected);

}  // namespace hanoi4::testing
