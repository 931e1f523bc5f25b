#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/text_surface.h"
#include "window/board/design.h"
#include "window/look/colour_scheme.h"
#include "window/model/board_model.h"

class QKeyEvent;
class QMenu;
class QPainter;

namespace hanoi4::window {

using platform::TextSurface;

// The board as numbers: draws the model's printed text in the window's own font and colours, from
// the top-left corner, with a vertical scroll bar when the text is taller than the view. The text
// can be selected with the mouse or the keyboard and copied.
class SurfaceView final : public QAbstractScrollArea {
    Q_OBJECT

public:
    // Keeps room round the text for a focus ring drawn along the board's edge.
    static constexpr int textMargin = 3;

    explicit SurfaceView(const BoardModel& model, QWidget* parent = nullptr);

    [[nodiscard]] const BoardModel& model() const noexcept { return model_; }

    // The lines on the screen.
    [[nodiscard]] std::span<const std::string> lines() const noexcept {
        return {drawn_.data(), drawnCount_};
    }
    // The text on the screen, every line ended by a newline, as screen readers get it.
    [[nodiscard]] QString text() const;
    // The place of a point of the viewport in text(), the nearest place before it.
    [[nodiscard]] int offsetAt(QPoint point) const;
    // Where the character at `offset` of text() is drawn in the viewport, a line's newline
    // standing as a space after it; empty for an offset outside the text.
    [[nodiscard]] QRect characterRect(int offset) const;

    // The selected part of text(), as [start, end) offsets that setSelection() takes in any order.
    [[nodiscard]] int selectionStart() const noexcept { return std::min(anchor_, cursor_); }
    [[nodiscard]] int selectionEnd() const noexcept { return std::max(anchor_, cursor_); }
    // The caret: the end of the selection that moves, where the keys read from. Up and Down
    // move it to the start of the next row, Page Up and Page Down a screenful, Home and End to
    // the first and last row, with Shift extending the selection; it keeps its row and column
    // at each display.
    [[nodiscard]] int cursorPosition() const noexcept { return cursor_; }
    void setSelection(int anchor, int cursor);
    [[nodiscard]] QString selectedText() const;
    void selectAll();
    // Puts the selected text on the clipboard; with nothing selected the clipboard keeps its own.
    void copy() const;

    // The numbers are `zoom` points larger than the window's font, or smaller below 0, as text
    // views count their zoom; kept within minZoom..maxZoom (window/design.h).
    [[nodiscard]] int zoom() const noexcept { return zoom_; }
    void setZoom(int zoom);
    // While on, the numbers are drawn as large as lets every line fit the view, and never smaller
    // than the zoom makes them; the zoom itself stays as it is. For the whole screen.
    void setFilling(bool on);
    [[nodiscard]] bool filling() const noexcept { return filling_; }

    // Marks the last move: a frame in the scheme's lastMove colour round the two numbers it
    // changed. Off until set.
    void setHighlight(bool on);
    [[nodiscard]] bool highlight() const noexcept { return highlight_; }

    // The colours of the marks; the text and its selection take the window's palette, which the
    // scheme also sets. The standard scheme until set.
    void setColours(const ColourScheme& scheme);

signals:
    void zoomChanged(int zoom);
    // A click, not a drag, on a number of a row of the grid: the number's peg, 1 to 4.
    void pegClicked(std::int16_t peg);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The peg whose number in the grid lies at `offset` of text(), if that is in a row.
    [[nodiscard]] std::optional<std::int16_t> pegAt(int offset) const;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    [[nodiscard]] QRect lineRect(std::size_t line) const;
    // A number of the grid: its line and its peg's column.
    struct Cell {
        std::size_t line = 0;
        int peg = 0;
        bool operator==(const Cell&) const = default;
    };
    using Mark = std::optional<std::array<Cell, 2>>;
    // The cells the model's last move changed, when the highlight is on.
    [[nodiscard]] Mark markedCells() const;
    // The number of the peg picked in a game: its top disc.
    [[nodiscard]] std::optional<Cell> pickedCell() const;
    // Where the number of `cell` is drawn in the viewport, with a little room round it.
    [[nodiscard]] QRect cellRect(const Cell& cell) const;
    void drawMark(QPainter& painter, std::size_t line) const;
    // Where a menu `menuWidth` wide opened from the keyboard goes: below the selection, or below
    // the step line beside the grid.
    [[nodiscard]] QPoint menuPlace(int menuWidth) const;
    // Gives the selected text to the window system's selection, which a middle click pastes.
    void offerSelection() const;
    [[nodiscard]] int characterCount() const noexcept;
    // A place in the text as its row and column, which a display keeps.
    struct TextPlace {
        std::size_t row = 0;
        int column = 0;
    };
    [[nodiscard]] TextPlace placeOf(int offset) const noexcept;
    [[nodiscard]] int offsetOf(TextPlace place) const noexcept;
    // Moves the caret to the start of `row`, extending the selection when `extend`, shows the
    // row and tells screen readers, which read the row there.
    void moveCaretTo(std::size_t row, bool extend);
    // The row a caret key moves the caret to; none for any other key.
    [[nodiscard]] std::optional<std::size_t> caretRow(const QKeyEvent& event) const;
    void drawLine(QPainter& painter, std::size_t line, int lineStart) const;
    void updateScrollRange();
    // Sets the font the zoom, or the filling, asks for.
    void applyFont();
    // Shows the model's display now, before returning: only the lines that differ from what is on
    // the screen are painted again, and the reader's scroll position stays.
    void refresh();

    const BoardModel& model_;
    // The lines as last put on the screen; kept apart from the surface, which is cleared and
    // printed anew for every display, so that a display can repaint only what it changed.
    std::vector<std::string> drawn_;
    std::size_t drawnCount_ = 0;
    int anchor_ = 0;
    int cursor_ = 0;
    // A hidden view skips the displays and catches up when it is shown again.
    bool behind_ = false;
    int zoom_ = 0;
    bool filling_ = false;
    bool highlight_ = false;
    // The cells marked on the screen.
    Mark marked_;
    std::optional<Cell> picked_;
    ColourScheme colours_ = colourScheme(Colours::Standard);
    // The board's menu, made at the first opening; it stays open while a run goes on.
    QMenu* menu_ = nullptr;
};

}  // namespace hanoi4::window
