#pragma once

#include <QLabel>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

namespace hanoi4::window {

class BoardModel;

// How far the board's run has got: the move shown of the run's moves, and while the run goes on
// the time left at the pace of the last few seconds. During a run it is brought up to date a few
// times a second rather than at every step; held or ended, at every display; and whenever a box
// opens over the window, such as the pause question, so that the line tells the move the board
// shows for as long as the box is open. Its accessible name is the progress and the latest move as
// one sentence, so that a move taken by hand is heard so.
class ProgressLine final : public QLabel {
    Q_OBJECT

public:
    using Clock = std::chrono::steady_clock;

    // `now` tells the time; tests pass their own clock.
    explicit ProgressLine(const BoardModel& model, QWidget* parent = nullptr,
                          std::function<Clock::time_point()> now = Clock::now);

    // How often the line follows a running run.
    static constexpr std::chrono::milliseconds interval{250};
    // The pace is that of this last stretch of the run.
    static constexpr std::chrono::seconds paceWindow{3};

    // A running run's progress as a fraction of its moves, for the task bar.
    [[nodiscard]] double fraction() const noexcept;

signals:
    // The line has followed a running run; sent no more often than `interval`.
    void progressed(double fraction);

protected:
    // Watches the application for boxes opening.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    // Shows the move the board shows now, name included, while a box keeps the run waiting.
    void catchUp();
    void tick();
    void phaseChanged();
    void followGame();
    void followSetUp();
    [[nodiscard]] std::optional<std::chrono::seconds> timeLeft() const;
    [[nodiscard]] QString sentence() const;

    const BoardModel& model_;
    std::function<Clock::time_point()> now_;
    // A child, so that tests and benchmarks can fire it at a time of their own.
    QTimer timer_{this};
    // Moves shown at recent ticks; a pause or a hold starts them afresh, so that their time does
    // not count in the pace.
    std::deque<std::pair<Clock::time_point, std::int64_t>> samples_;
    // When the last display came, and whether the line follows the next one whatever the pace.
    Clock::time_point displayedAt_{};
    bool showNextDisplay_ = false;
    // The last run was given up by Stop; a new run forgets it.
    bool stopped_ = false;
};

}  // namespace hanoi4::window
