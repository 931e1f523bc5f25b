#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>

#include "bench/step_window.h"
#include "window/shell/form1.h"

class QAction;

namespace benchmark {
class State;
}

namespace hanoi4::bench {

// The program's own window, driven as a user drives it: the fields, the Start button and the
// entries of the board's menu.
class RealWindow {
public:
    // The window at `size` with `view` showing.
    RealWindow(View view, QSize size);

    // Types `discs` and `delay` into the fields.
    void setFields(int discs, int delay);
    // Clicks Start; returns once the run has ended or been held.
    void clickStart();
    // Chooses the entry of the board's menu named `entry`.
    void choose(const QString& entry);
    // Starts a run of `discs` discs at delay 0 and holds it at its first display.
    void startHeld(int discs);
    // Goes to `move` through "Go to move…", typing it into the question.
    void goTo(std::int64_t move);
    // The entry of the board's menu named `text`.
    [[nodiscard]] QAction* entry(const QString& text) const;

    [[nodiscard]] const window::Form1& form() const noexcept { return form_; }
    [[nodiscard]] window::Form1& form() noexcept { return form_; }

private:
    window::Form1 form_;
};

// Times a benchmark's iterations from inside a run: one iteration from the start of one step's
// event pump to the start of the next's, as the event dispatcher tells of each pump; that costs
// a direct call, well below what a step costs. Once the benchmark has enough, `stop` is called
// there to end the run.
class PumpClock final : public QObject {
public:
    PumpClock(benchmark::State& bench, std::function<void()> stop);

    [[nodiscard]] bool done() const noexcept { return done_; }
    // The pumps seen so far.
    [[nodiscard]] std::int64_t pumps() const noexcept { return pumps_; }

private:
    void pumped();

    benchmark::State& bench_;
    std::function<void()> stop_;
    bool done_ = false;
    std::int64_t pumps_ = 0;
};

}  // namespace hanoi4::bench
