/*
 * Measures what a displayed step costs. ServerTime reads a second process's processor time, named
 * by HANOI4_BENCH_SERVER_PID, when it is built and again when it is destroyed, and reports the
 * difference per iteration as server_cpu. waitUntilExposed shows a widget and pumps events until
 * its native window is exposed. StepWindow builds both board views, the two fields and the display
 * and solver chain over one shared state, then records the method's first moves. step plays those
 * moves forward and back, while showDisplay and repaintWhole jump straight to any move.
 */
#include "bench/step_window.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWindow>
#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

#include "window/board/disc_view.h"
#include "window/board/surface_view.h"

namespace hanoi4::bench {
namespace {

// A cap on the recorded moves: step walks them forward and then back, so a bench never runs past
// the end of the list.
constexpr std::int64_t recordedMoves = 4096;
// The program's controls take this much of the window's right side; the board has the rest.
constexpr int controlsWidth = window::designedSize.width() - window::designedBoardWidth;

// The nanoseconds the process `pid` has run on a processor, from the scheduler's own count.
std::optional<std::int64_t> processorTime(const std::string& pid) {
    // The first field of schedstat is nanoseconds on a processor; if the file can't be opened or
    // read, the result is nullopt.
    std::ifstream stats("/proc/" + pid + "/schedstat");
    std::int64_t nanoseconds = 0;
    if (stats >> nanoseconds) {
        return nanoseconds;
    }
    return std::nullopt;
}

std::string serverPid() {
    return qEnvironmentVariable("HANOI4_BENCH_SERVER_PID").toStdString();
}

}  // namespace

ServerTime::ServerTime(benchmark::State& bench) : bench_(bench) {
    // With no pid set, start_ stays empty and the destructor adds no counter.
    if (const std::string pid = serverPid(); !pid.empty()) {
        start_ = processorTime(pid);
    }
}

ServerTime::~ServerTime() {
    // With zero iterations there is nothing to average over.
    if (!start_ || bench_.iterations() == 0) {
        return;
    }
    if (const auto end = processorTime(serverPid())) {
        // kAvgIterations divides by the iteration count, so the counter is the server's seconds
        // per iteration; 1e-9 turns nanoseconds into seconds.
        bench_.counters["server_cpu"] = benchmark::Counter(
            static_cast<double>(*end - *start_) * 1e-9, benchmark::Counter::kAvgIterations);
    }
}

void waitUntilExposed(QWidget& window) {
    window.show();
    const QDeadlineTimer deadline(5000);
    // windowHandle can be null until show has made the native window.
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
        if (deadline.hasExpired()) {
            // Gives up after five seconds of pumping.
            throw std::runtime_error("the window was never shown on the screen");
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCoreApplication::processEvents();
}

StepWindow::StepWindow(int discs, View view, QSize size)
    : numbers_(new window::SurfaceView(model_, &window_)),
      discs_(new window::DiscView(model_, &window_)),
      discCount_(new QLineEdit(QString::number(discs), &window_)),
      delay_(new QLineEdit(QStringLiteral("0"), &window_)),
      services_({&window_, discCount_, delay_}, *this, [] {}),
      display_(state_, services_),
      solver_(state_, display_),
      discCountValue_(discs) {
    const std::int64_t total = engine::totalMoves(discs, engine::Method::SplitOfThree);
    for (std::int64_t k = 1; k <= std::min(total, recordedMoves); ++k) {
        moves_.push_back(engine::moveAt(discs, k, engine::Method::SplitOfThree));
    }

    window_.resize(size);
    // The board takes the width left after the controls, so a large window widens only the board.
    const QRect board(0, 0, size.width() - controlsWidth, size.height());
    numbers_->setGeometry(board);
    discs_->setGeometry(board);
    (view == View::Discs ? static_cast<QWidget*>(numbers_) : discs_)->hide();
    discCount_->setGeometry(board.right() + 168, 168, 33, 25);
    delay_->setGeometry(board.right() + 168, 200, 33, 25);
    waitUntilExposed(window_);

    // The start position, as a run shows it first.
    writer_.beginRun(static_cast<std::int16_t>(discs), engine::Method::SplitOfThree);
    engine::setPositionAfter(state_, discs, 0, engine::Method::SplitOfThree);
    display_.cetak();
}

void StepWindow::setDelay(std::int16_t delay) {
    delay_->setText(QString::number(delay));
}

void StepWindow::step() {
    // With three recorded moves, steps apply 0, 1 and 2, then undo 2, 1 and 0 by swapping from and
    // to, then go forward again.
    if (!backwards_) {
        const engine::Move move = moves_[next_];
        solver_.checkedMove(move.from, move.to);
        if (++next_ == moves_.size()) {
            backwards_ = true;
        }
    } else {
        const engine::Move move = moves_[--next_];
        solver_.checkedMove(move.to, move.from);
        if (next_ == 0) {
            backwards_ = false;
        }
    }
}

void StepWindow::showDisplay(std::int64_t move) {
    // The position is computed straight from the move number, with no moves replayed.
    engine::setPositionAfter(state_, discCountValue_, move, engine::Method::SplitOfThree);
    display::printBoard(writer_.printout(), state_, display::stepLabel.text);
    writer_.publish(state_, false);
}

void StepWindow::repaintWhole(std::int64_t move) {
    engine::setPositionAfter(state_, discCountValue_, move, engine::Method::SplitOfThree);
    display::printBoard(writer_.printout(), state_, display::stepLabel.text);
    if (numbers_->isVisible()) {
        numbers_->viewport()->repaint();
    } else {
        discs_->repaint();
    }
}

}  // namespace hanoi4::bench
