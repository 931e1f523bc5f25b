#pragma once

#include <QListView>
#include <QRawFont>
#include <QRegion>
#include <QString>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "engine/solver.h"

namespace hanoi4::window {

class BoardModel;
class MethodLines;
class MethodLineDelegate;
struct LineShape;

// One line of the method pane in figures. Its words are made from them only when the line is
// shown or read, so that a step costs no more than the lines in view.
struct MethodLine {
    enum class Kind : std::uint8_t {
        // A call on four pegs: `pegs` as it was given them, `upper` discs set aside (0: a call
        // without parts), `part` 1 to 3 under way.
        FourPegs,
        // A call of the three-peg method: from, by way of, to.
        ThreePegs,
        // The move itself: disc `discs` from pegs[0] to pegs[1], which is move `made`.
        Move,
        // The closing display: `discs` discs are on peg 4.
        Complete,
        // A game by hand, `made` moves so far.
        Playing,
        // The program finishing a game: `made` of its `total` moves.
        Solving,
    };
    Kind kind = Kind::FourPegs;
    int discs = 0;
    std::array<int, 4> pegs{};
    int upper = 0;
    int part = 0;
    // The line says how many discs the call sets aside for the fewest moves.
    bool fewest = false;
    // How far the call has got: `made` of its `total` moves. For the move, its number and the
    // run's last move.
    std::int64_t made = 0;
    std::int64_t total = 0;
    // The displays just before and just after what the line names.
    std::int64_t before = 0;
    std::int64_t after = 0;
    // `after` is the run's closing display.
    bool closing = false;

    bool operator==(const MethodLine&) const = default;
    // The same words but for how far the line's call has got: the line never needs more room than
    // its words with every move made.
    [[nodiscard]] bool sameShape(const MethodLine& other) const noexcept;
};

// The lines of the display after move `steps` (0..totalMoves) of a run of `discs` discs (1..100)
// by `method`: the calls under way, outermost first, each with how far it has got, then the move
// itself; at display 0 the whole tower's call alone; at the closing display one line that says
// the run is complete.
[[nodiscard]] std::vector<MethodLine> methodLines(int discs, std::int64_t steps, bool closed,
                                                  engine::Method method);

// The words of a line, in the language of the program.
[[nodiscard]] QString lineText(const MethodLine& line);

// The method at work: a list of the calls under way at the display the board shows, one line
// each, which screen readers read line by line. A line too long for the pane's width wraps onto
// as many rows as it needs, so that none of its figures is ever cut. It follows the board's model
// as the views do: while held, browsing or ended at every display, during a run at the progress
// line's pace. A hidden pane skips the displays and catches up when it is shown again. Return or
// a double click on a line asks for the display after that call's last move, Shift+Return for the
// one before its first; the pane itself never changes the board.
class MethodPane final : public QListView {
    Q_OBJECT

public:
    explicit MethodPane(const BoardModel& model, QWidget* parent = nullptr);
    ~MethodPane() override;
    MethodPane(const MethodPane&) = delete;
    MethodPane& operator=(const MethodPane&) = delete;

    // How often the pane follows a running run: as often as the progress line.
    static constexpr std::chrono::milliseconds interval{250};

    // The lines shown.
    [[nodiscard]] const std::vector<MethodLine>& lines() const noexcept;

signals:
    // The user asks to see display `move`, the closing display when `closing`.
    void displayAsked(std::int64_t move, bool closing);

protected:
    void changeEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void doItemsLayout() override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    bool viewportEvent(QEvent* event) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = {}) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class MethodLineDelegate;

    void follow();
    void phaseChanged();
    // Shows the lines of the model's display now.
    void refresh();
    void showLines(std::vector<MethodLine> lines);
    void ask(int row, bool after);
    // How `line` is laid out at the pane's width, whatever its progress.
    [[nodiscard]] const LineShape& shapeOf(const MethodLine& line);
    // The pane's width, font or language has changed: every line is laid out again.
    void remeasure();
    // The width a line's text wraps at, and the room beside it.
    [[nodiscard]] int textWidth() const;
    [[nodiscard]] int textMargin() const;
    // The size of a line of `rows` rows of text.
    [[nodiscard]] QSize lineSize(int rows) const;
    // Where the figure of line `row`, which is at `place`, is drawn.
    [[nodiscard]] QRect figureRect(int row, const QRect& place);
    // Draws `count` flush right in `cell`, from `left` on.
    void drawCount(QPainter& painter, const QRectF& cell, const QString& count, qreal left) const;
    // What changed of line `row`, at `place`, since it was last shown.
    [[nodiscard]] QRect changedRect(int row, const QRect& place);
    void paintLine(QPainter& painter, const QStyleOptionViewItem& option, int row);

    const BoardModel& model_;
    MethodLines* lines_;
    QTimer timer_{this};
    // The lines laid out so far at `measuredWidth_`, by shapeKey.
    std::map<std::array<std::int64_t, 9>, std::unique_ptr<LineShape>> shapes_;
    int measuredWidth_ = -1;
    int margin_ = 0;
    // The pane's font, for drawing counts without shaping them.
    QRawFont glyphs_;
    qreal widestDigit_ = 0;
    qreal narrowestDigit_ = 0;
    // Of the rows the model last changed, those whose figure alone changed, and the count each
    // showed before.
    std::vector<bool> figureOnly_;
    std::vector<std::int64_t> shownMade_;
    // What the paint under way has to cover.
    QRegion exposed_;
    // The viewport's pixels on the screen are still those of its last paint there: nothing but
    // the steps shown since has changed what they should be. Qt keeps a widget's pixels until it
    // paints them again.
    bool onScreen_ = false;
    // A layout has asked to repaint the whole viewport.
    bool overdrawn_ = false;
    // What the steps since the last paint changed: these figures, and every row from `owedFrom_`
    // down, with the room below the last.
    QRegion owed_;
    int owedFrom_ = std::numeric_limits<int>::max();
    // A display has come that the pane has not shown yet; at first, whatever the model shows
    // when the pane is made, such as a held run's.
    bool stale_ = true;
    // A run has begun whose first display the pane shows as soon as it comes.
    bool newRun_ = false;
};

}  // namespace hanoi4::window
