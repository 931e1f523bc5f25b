#pragma once

#include <QColor>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

#include "engine/random_access.h"
#include "engine/tower_state.h"
#include "window/model/board_model.h"

class QMenu;
class QPainter;

namespace hanoi4::window {

// The board as a picture: the four pegs from left to right with their discs, the step line
// above and, once a run is over, the closing line below. Any count from 1 to 100 fits.
// It draws the model's position; screen readers get the model's printed text from it, as from
// the numbers.
class DiscView final : public QWidget {
    Q_OBJECT

public:
    explicit DiscView(const BoardModel& model, QWidget* parent = nullptr);

    [[nodiscard]] const BoardModel& model() const noexcept { return model_; }

    // Marks the last move: the disc just moved gets a dark outline, and an arrowhead in
    // lastMoveColour points up on the peg it left and down on the peg it went to. Off until set.
    void setHighlight(bool on);
    [[nodiscard]] bool highlight() const noexcept { return highlight_; }

    // Sizes 1, 2, 3 ... take hues far apart, so that neighbouring sizes never look alike, and
    // none of them is the blue of the background.
    [[nodiscard]] static QColor discColour(int size);

    // Where the parts of the picture lie for a board of `discs` discs.
    struct Layout {
        QRect stepLine;
        QRect closingLine;
        QRect base;
        int floor = 0;  // the top of the base, on which level 1 stands
        int rodTop = 0;
        int discHeight = 0;
        int columnWidth = 0;
        int narrowest = 0;
        int widest = 0;

        [[nodiscard]] int pegCentre(int peg) const;
        [[nodiscard]] QRect rod(int peg) const;
        // The level whose discs cover row `y`: 0 at the floor and below it, and above the
        // highest disc a level that no peg reaches.
        [[nodiscard]] int levelAt(int y) const;
        // The disc of `size` at `level` of `peg` when there are `discs` discs.
        [[nodiscard]] QRect disc(int peg, int level, int size, int discs) const;
        // Where the arrowhead that marks `peg` in the last move goes: at the rod's top, which no
        // stack reaches.
        [[nodiscard]] QRect marker(int peg) const;
    };
    [[nodiscard]] Layout layout(int discs) const;

signals:
    // A click on a peg's column, pressed and let go there: the peg, 1 to 4.
    void pegClicked(std::int16_t peg);
    // A press on one peg's column let go on another's: a disc dragged from `from` to `to`.
    void discDragged(std::int16_t from, std::int16_t to);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    using Position = BoardModel::Position;

    // Shows the model's position: while the view is on screen only what differs from the picture
    // shown before is repainted, at once, before the display goes on to its wait.
    void follow();
    [[nodiscard]] QRegion changedRegion(const Position& before, const Position& after) const;
    // What the mark of `move` covers on `position`.
    [[nodiscard]] QRegion markRegion(const Position& position,
                                     const std::optional<engine::Move>& move) const;
    void paintMark(QPainter& painter, const Layout& parts) const;
    // The marks of a game: the peg picked to take from, and the move a hint gives.
    [[nodiscard]] QRegion playRegion(const Position& position, const BoardModel::Play& play) const;
    void paintPlay(QPainter& painter, const Layout& parts) const;
    // The peg whose column holds `x`, 1 to 4.
    [[nodiscard]] std::int16_t pegAt(int x) const;

    const BoardModel& model_;
    // The position on the screen, kept to tell what a move changed.
    Position shown_;
    // A hidden view skips the displays and catches up when it is shown again.
    bool behind_ = false;
    bool highlight_ = false;
    // The move marked on the screen.
    std::optional<engine::Move> marked_;
    // The game's marks on the screen.
    BoardModel::Play played_;
    // The peg a press of the mouse began on.
    std::int16_t pressedPeg_ = 0;
    // The printout's words, in the language installed when the view was made.
    QString stepLabel_;
    QString closingLine_;
    // The board's menu, made at the first opening; it stays open while a run goes on.
    QMenu* menu_ = nullptr;
};

// Registers the picture's accessibility factory with Qt; called once at start-up, before any
// board is shown.
void installAccessibleDiscView();

}  // namespace hanoi4::window
