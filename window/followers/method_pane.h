#pragma once

#include <QListWidget>
#include <QString>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/solver.h"

namespace hanoi4::window {

class BoardModel;

// One line of the method pane: the words a user and a screen reader read, and the displays just
// before and just after what it names.
struct MethodLine {
    QString text;
    std::int64_t before = 0;
    std::int64_t after = 0;
    // `after` is the run's closing display.
    bool closing = false;

    bool operator==(const MethodLine&) const = default;
};

// The lines of the display after move `steps` (0..totalMoves) of a run of `discs` discs (1..100)
// by `method`: the calls under way, outermost first, each with how far it has got, then the move
// itself; at display 0 the whole tower's call alone; at the closing display one line that says
// the run is complete.
[[nodiscard]] std::vector<MethodLine> methodLines(int discs, std::int64_t steps, bool closed,
                                                  engine::Method method);

// The method at work: a list of the calls under way at the display the board shows, one line
// each, which screen readers read line by line. It follows the board's model as the views do:
// while held, browsing or ended at every display, during a run at the progress line's pace. A
// hidden pane skips the displays and catches up when it is shown again. Return or a double click
// on a line asks for the display after that call's last move, Shift+Return for the one before its
// first; the pane itself never changes the board.
class MethodPane final : public QListWidget {
    Q_OBJECT

public:
    explicit MethodPane(const BoardModel& model, QWidget* parent = nullptr);

    // How often the pane follows a running run: as often as the progress line.
    static constexpr std::chrono::milliseconds interval{250};

    // The lines shown.
    [[nodiscard]] const std::vector<MethodLine>& lines() const noexcept { return lines_; }

signals:
    // The user asks to see display `move`, the closing display when `closing`.
    void displayAsked(std::int64_t move, bool closing);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void follow();
    void phaseChanged();
    // Shows the lines of the model's display now.
    void refresh();
    void ask(int row, bool after);

    const BoardModel& model_;
    QTimer timer_{this};
    std::vector<MethodLine> lines_;
    // A display has come that the pane has not shown yet.
    bool stale_ = false;
    // A run has begun whose first display the pane shows as soon as it comes.
    bool newRun_ = false;
};

}  // namespace hanoi4::window
