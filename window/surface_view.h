#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "platform/text_surface.h"

class QPainter;

namespace hanoi4::window {

using platform::TextSurface;

// The board: owns the text the program prints and draws it in the window's own font and colours,
// from the top-left corner, with a vertical scroll bar when the text is taller than the view.
// The text can be selected with the mouse and copied.
class SurfaceView final : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit SurfaceView(QWidget* parent = nullptr);

    // The text the program prints on; refresh() puts it on the screen.
    [[nodiscard]] TextSurface& surface() noexcept { return surface_; }
    [[nodiscard]] const TextSurface& surface() const noexcept { return surface_; }

    // Shows the surface's current text now, before returning: only the lines that differ from
    // what is on the screen are painted again. Keeps the reader's scroll position, and tells
    // assistive technology what changed when one is listening.
    void refresh();

    // The lines on the screen.
    [[nodiscard]] std::span<const std::string> lines() const noexcept {
        return {drawn_.data(), drawnCount_};
    }
    // The text on the screen, every line ended by a newline, as screen readers get it.
    [[nodiscard]] QString text() const;
    // The place of a point of the viewport in text(), the nearest place before it.
    [[nodiscard]] int offsetAt(QPoint point) const;

    // The selected part of text(), as [start, end) offsets that setSelection() takes in any order.
    [[nodiscard]] int selectionStart() const noexcept { return std::min(anchor_, cursor_); }
    [[nodiscard]] int selectionEnd() const noexcept { return std::max(anchor_, cursor_); }
    void setSelection(int anchor, int cursor);
    [[nodiscard]] QString selectedText() const;
    void selectAll();
    // Puts the selected text on the clipboard.
    void copy() const;

signals:
    // A display has been put on the screen.
    void shown();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    [[nodiscard]] QRect lineRect(std::size_t line) const;
    [[nodiscard]] int characterCount() const noexcept;
    void drawLine(QPainter& painter, std::size_t line, int lineStart) const;
    void updateScrollRange();
    void announceChange();

    TextSurface surface_;
    // The lines as last put on the screen; kept apart from the surface, which is cleared and
    // printed anew for every display, so that a display can repaint only what it changed.
    std::vector<std::string> drawn_;
    std::size_t drawnCount_ = 0;
    int anchor_ = 0;
    int cursor_ = 0;
    // The text assistive technology was last told of, so that the next change can be described.
    QString announced_;
};

// A line of the surface as Qt text; the surface only ever holds ASCII.
[[nodiscard]] QString fromLatin1(const std::string& line);

}  // namespace hanoi4::window
