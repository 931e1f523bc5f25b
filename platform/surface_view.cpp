/*
 * Paints a TextSurface's lines in a scroll area and tells screen readers what text changed.
 * refresh first sets the scroll range from the surface's line count and repaints at once. When
 * accessibility is active, it then compares the new text with the text last announced. paintEvent
 * draws only the lines that meet the exposed rectangle, shifted by the scroll bar's value, and
 * resizeEvent keeps the range matched to the viewport's height.
 */
#include "platform/surface_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "platform/surface_accessible.h"

namespace hanoi4::platform {

SurfaceView::SurfaceView(const TextSurface& surface, QWidget* parent)
    : QAbstractScrollArea(parent), surface_(surface) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);
    // The function-local static installs the accessibility factory once per process, however many
    // views are built.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleSurface);
        return true;
    }();
    (void)factoryInstalled;
}

void SurfaceView::refresh() {
    updateScrollRange();
    // repaint paints before returning instead of scheduling a later paint, so the board is drawn
    // as soon as it is printed.
    viewport()->repaint();
    // Describing the change builds strings at every step, so it waits for a listener.
    if (QAccessible::isActive()) {
        announceChange();
    }
}

QString fromLatin1(const std::string& line) {
    return QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
}

QString SurfaceView::text() const {
    QString all;
    for (const std::string& line : surface_.lines()) {
        all += fromLatin1(line);
        all += QLatin1Char('\n');
    }
    return all;
}

void SurfaceView::announceChange() {
    QString now = text();
    // Only what lies between the common beginning and the common end has changed.
    const qsizetype shorter = std::min(now.size(), announced_.size());
    qsizetype head = 0;
    while (head < shorter && now[head] == announced_[head]) {
        ++head;
    }
    qsizetype tail = 0;
    while (tail < shorter - head &&
           now[now.size() - 1 - tail] == announced_[announced_.size() - 1 - tail]) {
        ++tail;
    }
    // Identical text sends no event and leaves announced_ as it is.
    if (head == now.size() && head == announced_.size()) {
        return;
    }
    QAccessibleTextUpdateEvent event(this, static_cast<int>(head),
                                     announced_.mid(head, announced_.size() - head - tail),
                                     now.mid(head, now.size() - head - tail));
    QAccessible::updateAccessibility(&event);
    // Stored only after the event is sent, so the next comparison starts from what listeners were
    // last told.
    announced_ = std::move(now);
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
        // The line's top in the text, minus the scroll offset, plus the font's ascent gives the
        // baseline to draw at.
        const int baseline = static_cast<int>(i) * lineHeight - offset + metrics.ascent();
        painter.drawText(0, baseline, fromLatin1(lines[i]));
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
    // The range ends where the text's bottom meets the viewport's bottom, and is 0 when all the
    // text fits, so there is nothing to scroll.
    bar->setRange(0, std::max(0, textHeight - viewport()->height()));
}

}  // namespace hanoi4::platform
