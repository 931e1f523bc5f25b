#include "platform/surface_view.h"

#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace hanoi4::platform {
namespace {

QString fromLatin1(const std::string& line) {
    return QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
}

// What screen readers see of the view: a read-only, multi-line text they can read whole or line
// by line, whose characters they can locate on the screen.
class SurfaceAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit SurfaceAccessible(SurfaceView* view)
        : QAccessibleWidget(view, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            return view()->text();
        }
        return QAccessibleWidget::text(kind);
    }

    // Nothing can be selected and there is no caret: the text is only read.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}

    QString text(int startOffset, int endOffset) const override {
        return view()->text().mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override {
        qsizetype count = 0;
        for (const std::string& line : view()->surface().lines()) {
            count += static_cast<qsizetype>(line.size()) + 1;
        }
        return static_cast<int>(count);
    }

    QRect characterRect(int offset) const override {
        const Place place = placeOf(offset);
        if (!place.valid) {
            return {};
        }
        const QFontMetrics metrics = view()->fontMetrics();
        const QString line = fromLatin1(view()->surface().lines()[place.line]);
        const int x = metrics.horizontalAdvance(line.left(place.column));
        const int width = place.column < line.size()
                              ? metrics.horizontalAdvance(line.at(place.column))
                              : metrics.horizontalAdvance(QLatin1Char(' '));
        const int y = place.line * metrics.lineSpacing() - view()->verticalScrollBar()->value();
        return {view()->viewport()->mapToGlobal(QPoint(x, y)), QSize(width, metrics.height())};
    }

    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = view()->viewport()->mapFromGlobal(point);
        const QFontMetrics metrics = view()->fontMetrics();
        const auto lines = view()->surface().lines();
        const int lineIndex =
            (local.y() + view()->verticalScrollBar()->value()) / metrics.lineSpacing();
        if (local.x() < 0 || local.y() < 0 || lineIndex >= static_cast<int>(lines.size())) {
            return -1;
        }
        int offset = 0;
        for (int i = 0; i < lineIndex; ++i) {
            offset += static_cast<int>(lines[i].size()) + 1;
        }
        const QString line = fromLatin1(lines[lineIndex]);
        for (int column = 0; column < line.size(); ++column) {
            if (local.x() < metrics.horizontalAdvance(line.left(column + 1))) {
                return offset + column;
            }
        }
        return -1;
    }

    void scrollToSubstring(int startIndex, int) override {
        const Place place = placeOf(startIndex);
        if (place.valid) {
            view()->verticalScrollBar()->setValue(place.line * view()->fontMetrics().lineSpacing());
        }
    }

    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        // One font and colour for the whole text: one run without attributes of its own.
        *startOffset = offset < 0 ? -1 : 0;
        *endOffset = offset < 0 ? -1 : characterCount();
        return {};
    }

private:
    struct Place {
        bool valid = false;
        int line = 0;
        int column = 0;  // the line's length stands for its newline
    };

    SurfaceView* view() const { return static_cast<SurfaceView*>(widget()); }

    Place placeOf(int offset) const {
        if (offset < 0) {
            return {};
        }
        const auto lines = view()->surface().lines();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const int length = static_cast<int>(lines[i].size());
            if (offset <= length) {
                return {true, static_cast<int>(i), offset};
            }
            offset -= length + 1;
        }
        return {};
    }
};

QAccessibleInterface* accessibleSurface(const QString& className, QObject* object) {
    // The view declares no meta-object of its own, so Qt asks by its base class's name.
    if (className != QLatin1String("QAbstractScrollArea")) {
        return nullptr;
    }
    auto* view = dynamic_cast<SurfaceView*>(object);
    return view != nullptr ? new SurfaceAccessible(view) : nullptr;
}

}  // namespace

SurfaceView::SurfaceView(const TextSurface& surface, QWidget* parent)
    : QAbstractScrollArea(parent), surface_(surface) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleSurface);
        return true;
    }();
    (void)factoryInstalled;
}

void SurfaceView::refresh() {
    updateScrollRange();
    viewport()->repaint();
    // Describing the change builds strings at every step, so it waits for a listener.
    if (QAccessible::isActive()) {
        announceChange();
    }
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
    if (head == now.size() && head == announced_.size()) {
        return;
    }
    QAccessibleTextUpdateEvent event(this, static_cast<int>(head),
                                     announced_.mid(head, announced_.size() - head - tail),
                                     now.mid(head, now.size() - head - tail));
    QAccessible::updateAccessibility(&event);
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
