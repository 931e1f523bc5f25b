#include "platform/surface_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace hanoi4::platform {

SurfaceView::SurfaceView(const TextSurface& surface, QWidget* parent)
    : QAbstractScrollArea(parent), surface_(surface) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);
}

void SurfaceView::refresh() {
    updateScrollRange();
    viewport()->repaint();
}

void SurfaceView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics = fontMetrics();
    const int lineHeight = metrics.lineSpacing();
    const int offset = verticalScrollBar()->value();
    const auto lines = surface_.lines();
    // Only the lines that meet the exposed area are drawn; a tall board may have a hundred.
    const auto first =
        static_cast<std::size_t>(std::max(0, (event->rect().top() + offset) / lineHeight));
    const auto last =
        static_cast<std::size_t>(std::max(0, (event->rect().bottom() + offset) / lineHeight));
    for (std::size_t i = first; i <= last && i < lines.size(); ++i) {
        const int baseline = static_cast<int>(i) * lineHeight - offset + metrics.ascent();
        painter.drawText(
            0, baseline,
            QString::fromLatin1(lines[i].data(), static_cast<qsizetype>(lines[i].size())));
    }
}

void SurfaceView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
}

void SurfaceView::updateScrollRange() {
    const int lineHeight = fontMetrics().lineSpacing();
    const int textHeight = static_cast<int>(surface_.lineCount()) * lineHeight;
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(lineHeight);
    bar->setPageStep(viewport()->height());
    bar->setRange(0, std::max(0, textHeight - viewport()->height()));
}

}  // namespace hanoi4::platform
