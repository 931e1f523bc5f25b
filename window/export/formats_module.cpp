// The module of the export formats that need a library of their own (see formats.h): SVG pictures
// through Qt's SVG generator and GIF animations through giflib.
#include <QPainter>
#include <QSvgGenerator>

#include "formats.h"
#include "gif_writer.h"

namespace hanoi4::window {
namespace {

std::unique_ptr<AnimationWriter> animation(QIODevice& out, QSize size, int pace) {
    return std::make_unique<GifWriter>(out, size, pace);
}

bool picture(QIODevice& out, QSize size, const QString& title,
             const std::function<void(QPainter&)>& paint) {
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(), size));
    svg.setTitle(title);
    QPainter painter;
    if (!painter.begin(&svg)) {
        return false;
    }
    paint(painter);
    return painter.end();
}

constexpr ExportFormats formats{animation, picture};

}  // namespace
}  // namespace hanoi4::window

extern "C" Q_DECL_EXPORT const hanoi4::window::ExportFormats* hanoi4ExportFormats() {
    return &hanoi4::window::formats;
}
