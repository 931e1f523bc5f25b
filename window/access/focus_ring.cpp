/*
 * Keeps a ring round the focused control of one window: each focus change moves the ring's event
 * filter to the new control, or hides the ring when the focus is outside the window or on the
 * window itself. The control's moves and resizes place the ring again.
 */
#include "window/access/focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace hanoi4::window {

FocusRing::FocusRing(QWidget* window) : QFocusFrame(window) {
    setObjectName(QStringLiteral("FocusRing"));
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { follow(now); });
}

void FocusRing::setColour(const QColor& ring) {
    colour_ = ring;
    update();
}

void FocusRing::follow(QWidget* focused) {
    if (target_ != nullptr) {
        target_->removeEventFilter(this);
    }
    const bool ours =
        focused != nullptr && focused != parentWidget() && parentWidget()->isAncestorOf(focused);
    target_ = ours ? focused : nullptr;
    if (target_ == nullptr) {
        hide();
        return;
    }
    // The control may move or grow with the window while it keeps the focus.
    target_->installEventFilter(this);
    place();
}

// Works in the window's coordinates. Example: a 100x30 control at (10,10) with reach 3 gets a
// 106x36 ring at (7,7) if that fits the window and meets no other visible child; otherwise the
// ring takes the control's own 100x30 rectangle.
void FocusRing::place() {
    const QRect control(target_->mapTo(parentWidget(), QPoint(0, 0)), target_->size());
    const int reach = gap + thickness;
    const QRect outside = control.adjusted(-reach, -reach, reach, reach);
    bool room = parentWidget()->rect().contains(outside);
    for (const QObject* child : parentWidget()->children()) {
        const auto* other = qobject_cast<const QWidget*>(child);
        if (room && other != nullptr && other != this && other != target_ && other->isVisible()) {
            room = !other->geometry().intersects(outside);
        }
    }
    setGeometry(room ? outside : control);
    // Raised at each placing, so the ring stays above controls raised or added since the last one.
    raise();
    show();
    update();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == target_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        place();
    }
    // Returns false so the control still gets its own move and resize events.
    return false;
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect all = rect();
    painter.fillRect(all.left(), all.top(), all.width(), thickness, colour_);
    // bottom() and right() are a QRect's last pixels, hence the +1: for a height of 36 and a
    // thickness of 2 the lower band starts at row 34.
    painter.fillRect(all.left(), all.bottom() - thickness + 1, all.width(), thickness, colour_);
    painter.fillRect(all.left(), all.top(), thickness, all.height(), colour_);
    painter.fillRect(all.right() - thickness + 1, all.top(), thickness, all.height(), colour_);
}

}  // namespace hanoi4::window
