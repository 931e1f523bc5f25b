#pragma once

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

#include "engine/tower_state.h"

namespace hanoi4::window {

class SurfaceView;

// The board as a picture: the four pegs from left to right with their discs, the step line
// above and, once a run is over, the closing line below. Any count from 1 to 100 fits.
// Screen readers get the printed board's text from it, as from the printout itself.
class DiscView final : public QWidget {
    Q_OBJECT

public:
    // `printout` is the printed board whose positions the picture shows.
    explicit DiscView(const SurfaceView& printout, QWidget* parent = nullptr);

    // The printed board's text, as screen readers get it from this view.
    [[nodiscard]] QString text() const;

    // Shows `state`, with the closing line when `closed`. While the view is on screen only what
    // differs from the picture shown before is repainted, at once, before the caller goes on.
    void showPosition(const engine::TowerState& state, bool closed);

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
        // The disc of `size` at `level` of `peg` when there are `discs` discs.
        [[nodiscard]] QRect disc(int peg, int level, int size, int discs) const;
    };
    [[nodiscard]] Layout layout(int discs) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The part of the position that the picture shows, kept to tell what a move changed.
    struct Shown {
        std::int16_t discs = 0;
        std::int64_t steps = 0;
        bool closed = false;
        // Pegs 1 to 4 at index 0 to 3; level 0 holds the height.
        std::array<std::array<std::int16_t, engine::gridSize>, 4> pegs{};
    };

    [[nodiscard]] QRegion changedRegion(const Shown& before, const Shown& after) const;
    void announceChange();

    // Guarded: the printout is a sibling and may be destroyed first when the window closes.
    QPointer<const SurfaceView> printout_;
    Shown shown_;
    // The text assistive technology was last told of, so that the next change can be described.
    QString announced_;
};

// Registers the picture's accessibility factory with Qt; called once at start-up, before any
// board is shown.
void installAccessibleDiscView();

}  // namespace hanoi4::window
