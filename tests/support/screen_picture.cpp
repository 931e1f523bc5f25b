/*
 * Pictures grabbed from the window system and pictures drawn afresh in a view's font are brought
 * to one pixel format and compared pixel by pixel. The first difference, or a size mismatch, is
 * reported to the test. Areas are given in widget pixels and scaled by the device pixel ratio, so
 * tests hold on scaled screens too.
 */
#include "tests/support/screen_picture.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace hanoi4::testing {

QImage onScreen(const QWidget& widget, const QRect& area) {
    const QWidget* window = widget.window();
    // grabWindow counts from the top-level window, so the area's corner is first mapped from the
    // widget into that window.
    const QPoint at = widget.mapTo(window, area.topLeft());
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), area.width(), area.height())
        .toImage();
}

QImage partOf(const QImage& picture, const QRect& area) {
    const qreal scale = picture.devicePixelRatio();
    // For example, at ratio 2 a 10x5 area at (3,4) becomes a 20x10 region at (6,8) of the
    // picture's own pixels.
    QImage part = picture.copy(
        QRect((QPointF(area.topLeft()) * scale).toPoint(), (QSizeF(area.size()) * scale).toSize()));
    part.setDevicePixelRatio(scale);
    return part;
}

QImage textLine(const QWidget& view, const QRect& place, const QString& text) {
    const QFontMetrics metrics = view.fontMetrics();
    // At the screen's scale, so that a scaled screen is held to its own sharpness.
    const qreal scale = view.devicePixelRatioF();
    QImage line((QSizeF(place.width(), metrics.lineSpacing()) * scale).toSize(),
                QImage::Format_ARGB32_Premultiplied);
    line.setDevicePixelRatio(scale);
    line.fill(view.palette().color(QPalette::Window));
    QPainter painter(&line);
    painter.setFont(view.font());
    painter.setPen(view.palette().color(QPalette::WindowText));
    // The y of drawText is the baseline, so drawing at the ascent puts the tops of the glyphs at
    // the top of the line.
    painter.drawText(0, metrics.ascent(), text);
    return line.convertToFormat(QImage::Format_RGB32);
}

::testing::AssertionResult samePicture(const QImage& shown, const QImage& expected) {
    // Both sides go to one format so that the comparison does not depend on the formats the
    // pictures arrived in.
    const QImage a = shown.convertToFormat(QImage::Format_RGB32);
    const QImage b = expected.convertToFormat(QImage::Format_RGB32);
    if (a.size() != b.size()) {
        return ::testing::AssertionFailure()
               << "sizes differ: " << a.width() << "x" << a.height() << " at "
               << shown.devicePixelRatio() << " and " << b.width() << "x" << b.height() << " at "
               << expected.devicePixelRatio();
    }
    // Rows are scanned top to bottom, so the reported difference is the first in reading order.
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return ::testing::AssertionFailure()
                       << "first difference at (" << x << ", " << y << "): " << std::hex
                       << a.pixel(x, y) << " instead of " << b.pixel(x, y);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace hanoi4::testing
