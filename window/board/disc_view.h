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
#include "window/look/colour_scheme.h"
#include "window/model/board_model.h"

class QMenu;
class QPainter;
class QVariantAnimation;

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

    // Marks the last move: the disc just moved gets a thick outline in the scheme's marks
    // colour, and an arrowhead in its lastMove colour points up on the peg it left and down on
    // the peg it went to. Off until set.
    void setHighlight(bool on);
    [[nodiscard]] bool highlight() const noexcept { return highlight_; }

    // The colours the picture is drawn in; the standard scheme until set.
    void setColours(const ColourScheme& scheme);
    [[nodiscard]] const ColourScheme& colours() const noexcept { return colours_; }

    // Sizes 1, 2, 3 ... take hues far apart, so that neighbouring sizes never look alike, and
    // none of them is the blue of the background: the standard scheme's colours.
    [[nodiscard]] static QColor discColour(int size);

    // A move the user steps to, makes, takes back or makes again, and a hint's move, glide: the
    // disc lifts off its peg, travels over and settles on the other in glideTime. A run going at
    // its pace, and a jump, show each display at once. A key pressed during a glide finishes it
    // at once, and the display the key brings is shown at once too. On until set off.
    static constexpr int glideTime = 200;  // milliseconds
    void setGliding(bool on);
    [[nodiscard]] bool gliding() const noexcept { return gliding_; }
    // The next display is a jump, shown at once, whatever it changes; until the one after a
    // change, or until `still` is false.
    void holdStill(bool still) noexcept { holdStill_ = still; }
    // The glide under way, from 0 to 1, which a test can pause and set; named "Glide".
    [[nodiscard]] QVariantAnimation& glide() const noexcept { return *animation_; }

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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Position = BoardModel::Position;

    // A disc on its way: from a place to another, or, for a hint, its outline alone.
    struct Glide {
        int size = 0;
        int fromPeg = 0;
        int fromLevel = 0;
        int toPeg = 0;
        int toLevel = 0;
        bool hint = false;
    };
    // The glide of the display `after` shows after `before`, if it is one move the user asked
    // for one at a time.
    [[nodiscard]] std::optional<Glide> glideOf(const Position& before, const Position& after,
                                               const BoardModel::Play& play) const;
    // Where the gliding disc is at `progress`, 0 to 1, of its way.
    [[nodiscard]] QRect glidePlace(const Layout& parts, double progress) const;
    void startGlide(const Glide& glide);
    void finishGlide();
    // A disc with its edge, clipped to `part`.
    void paintDisc(QPainter& painter, const QRect& part, const QRect& disc,
                   const QColor& fill) const;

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
    ColourScheme colours_;
    std::array<QColor, engine::gridSize> discColours_{};
    bool gliding_ = true;
    bool holdStill_ = false;
    // A key pressed during a glide: the display it brings is shown at once.
    bool keyCut_ = false;
    std::optional<Glide> glide_;
    QVariantAnimation* animation_;
};

// Registers the picture's accessibility factory with Qt; called once at start-up, before any
// board is shown.
void installAccessibleDiscView();

}  // namespace hanoi4::window
