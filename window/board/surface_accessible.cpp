/*
 * Gives screen readers the board's text view as a read-only, multi-line text. BoardTextAccessible
 * reports the EditableText role and hands Qt its text interface. It derives the value, substrings,
 * length and one attribute run from allText(). SurfaceAccessible supplies that text from
 * SurfaceView and passes selection and caret calls on to the view. It also maps between viewport
 * and screen coordinates. The factory builds it only for SurfaceView objects, once
 * installAccessibleSurface() has registered it.
 */
#include "window/board/surface_accessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QScrollBar>
#include <cstddef>
#include <string>

#include "window/board/surface_view.h"
#include "window/model/board_model.h"

namespace hanoi4::window {

using platform::TextSurface;

BoardTextAccessible::BoardTextAccessible(QWidget* board)
    : QAccessibleWidget(board, QAccessible::EditableText) {}

void* BoardTextAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Qt asks for the text interface through this cast; without it, readers see no text to read by
    // line or character.
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State BoardTextAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    return state;
}

QString BoardTextAccessible::text(QAccessible::Text kind) const {
    return kind == QAccessible::Value ? allText() : QAccessibleWidget::text(kind);
}

QString BoardTextAccessible::text(int startOffset, int endOffset) const {
    return allText().mid(startOffset, endOffset - startOffset);
}

// Every line of the view's text ends in a newline, so each line counts its length plus one.
int BoardTextAccessible::characterCount() const {
    return static_cast<int>(allText().size());
}

QString BoardTextAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One font and colour for the whole text: one run without attributes of its own.
    *startOffset = offset < 0 ? -1 : 0;
    *endOffset = offset < 0 ? -1 : characterCount();
    return {};
}

namespace {

// What screen readers see of the view: a read-only, multi-line text they can read whole or line
// by line, whose characters they can locate on the screen.
class SurfaceAccessible final : public BoardTextAccessible {
public:
    explicit SurfaceAccessible(SurfaceView* view) : BoardTextAccessible(view) {}

    // One selection at most, as the mouse makes it; the text cannot be edited.
    void selection(int index, int* startOffset, int* endOffset) const override {
        // The view keeps one selection at most, so only index 0 can name it, and only while the
        // selection is not empty.
        const bool any = index == 0 && selectionCount() == 1;
        *startOffset = any ? view()->selectionStart() : 0;
        *endOffset = any ? view()->selectionEnd() : 0;
    }
    int selectionCount() const override {
        return view()->selectionStart() != view()->selectionEnd() ? 1 : 0;
    }
    void addSelection(int startOffset, int endOffset) override {
        view()->setSelection(startOffset, endOffset);
    }
    void removeSelection(int) override { view()->setSelection(0, 0); }
    void setSelection(int, int startOffset, int endOffset) override {
        view()->setSelection(startOffset, endOffset);
    }
    int cursorPosition() const override { return view()->cursorPosition(); }
    void setCursorPosition(int position) override { view()->setSelection(position, position); }

    QRect characterRect(int offset) const override {
        // A null place means the offset lies beyond the text; a real one is moved from viewport
        // coordinates to the screen's.
        const QRect place = view()->characterRect(offset);
        return place.isNull()
                   ? QRect()
                   : QRect(view()->viewport()->mapToGlobal(place.topLeft()), place.size());
    }

    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = view()->viewport()->mapFromGlobal(point);
        const QFontMetrics metrics = view()->fontMetrics();
        const auto lines = view()->lines();
        const int lineIndex =
            (local.y() + view()->verticalScrollBar()->value()) / metrics.lineSpacing();
        if (local.x() < 0 || local.y() < 0 || lineIndex >= static_cast<int>(lines.size())) {
            return -1;
        }
        int offset = 0;
        // Each earlier line adds one for its newline, as characterCount() counts.
        for (int i = 0; i < lineIndex; ++i) {
            offset += lineLength(lines[i]) + 1;
        }
        const QString line = lineText(lines[lineIndex]);
        for (int column = 0; column < line.size(); ++column) {
            // This gives the character whose right edge lies past the point, the one under it, and
            // -1 right of the line's end.
            if (local.x() < metrics.horizontalAdvance(line.left(column + 1))) {
                return offset + column;
            }
        }
        return -1;
    }

    void scrollToSubstring(int startIndex, int) override {
        const QRect place = view()->characterRect(startIndex);
        if (!place.isNull()) {
            QScrollBar* bar = view()->verticalScrollBar();
            // The character's top is relative to the viewport, so adding it brings that line to
            // the view's top.
            bar->setValue(bar->value() + place.top());
        }
    }

private:
    QString allText() const override { return view()->text(); }

    SurfaceView* view() const { return static_cast<SurfaceView*>(widget()); }
};

}  // namespace

QAccessibleInterface* accessibleSurface(const QString& className, QObject* object) {
    // Other classes get no interface, so Qt tries its other factories for them.
    if (className != QLatin1String(SurfaceView::staticMetaObject.className())) {
        return nullptr;
    }
    return new SurfaceAccessible(qobject_cast<SurfaceView*>(object));
}

void installAccessibleSurface() {
    QAccessible::installFactory(accessibleSurface);
}

}  // namespace hanoi4::window
