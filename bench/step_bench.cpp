// What one displayed step costs on the real services: a real move, the printout, the repaint of
// what changed, the beep and the event pump (delay 0, no pause). Beside it, the floor: a bare
// widget that changes the same three lines of a five-disc board, repaints just those, beeps and
// pumps events. Run on the platform QT_QPA_PLATFORM names; scripts/bench runs both.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <array>

#include "bench/step_window.h"

namespace {

void step(benchmark::State& bench) {
    hanoi4::bench::StepWindow window(static_cast<int>(bench.range(0)));
    for (auto _ : bench) {
        window.step();
    }
}

// A five-disc board drawn by hand, whose step line and two rows change at every step.
class BareBoard final : public QWidget {
public:
    BareBoard() {
        setAutoFillBackground(true);
        resize(488, 465);
        show();
    }

    void nextStep() {
        ++steps_;
        const bool odd = steps_ % 2 == 1;
        lines_[0] = QStringLiteral("Step:  %1 ").arg(steps_);
        lines_[4] = odd ? QStringLiteral(" 0   0   0   1  ") : QStringLiteral(" 4   0   0   0  ");
        lines_[5] = odd ? QStringLiteral(" 5   4   0   0  ") : QStringLiteral(" 5   0   0   1  ");
        const int height = fontMetrics().lineSpacing();
        QRegion changed;
        for (const int line : {0, 4, 5}) {
            changed += QRect(0, line * height, width(), height);
        }
        repaint(changed);
        QApplication::beep();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const int height = fontMetrics().lineSpacing();
        for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
            if (event->region().intersects(QRect(0, i * height, width(), height))) {
                painter.drawText(0, i * height + fontMetrics().ascent(), lines_[i]);
            }
        }
    }

private:
    long steps_ = 0;
    std::array<QString, 7> lines_{QStringLiteral("Step:  0 "),
                                  QStringLiteral(" 1   0   0   0  "),
                                  QStringLiteral(" 2   0   0   0  "),
                                  QStringLiteral(" 3   0   0   0  "),
                                  QStringLiteral(" 4   0   0   0  "),
                                  QStringLiteral(" 5   0   0   0  "),
                                  QString()};
};

void changed_floor(benchmark::State& bench) {
    BareBoard board;
    for (auto _ : bench) {
        board.nextStep();
    }
}

}  // namespace

BENCHMARK(step)->Arg(5)->Arg(40)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(changed_floor)->Unit(benchmark::kMicrosecond);
