// What one displayed step costs on the real services (printout, repaint, event pump; no wait and
// no pause), beside the bare cost of painting the same lines with QPainter.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QWidget>

#include "display/step_display.h"
#include "engine/tower_state.h"
#include "platform/qt_window_services.h"
#include "platform/surface_view.h"

namespace {

using hanoi4::engine::TowerState;

constexpr QSize surfaceSize{488, 465};

// All discs on peg 1, as at the start of a run.
TowerState startPosition(int discs) {
    TowerState state;
    state.pegs = 4;
    state.discs = static_cast<std::int16_t>(discs);
    state.tower[1][0] = state.discs;
    for (int level = 1; level <= discs; ++level) {
        state.tower[1][level] = static_cast<std::int16_t>(discs - level + 1);
    }
    return state;
}

// A window holding just what a step touches: the surface and the two fields, on the real services.
class StepWindow {
public:
    explicit StepWindow(int discs)
        : view_(new hanoi4::platform::SurfaceView(&window_)),
          discs_(new QLineEdit(QStringLiteral("5"), &window_)),
          delay_(new QLineEdit(QStringLiteral("0"), &window_)),
          services_({&window_, view_, discs_, delay_}, [] {}),
          state_(startPosition(discs)),
          display_(state_, services_) {
        discs_->setGeometry(656, 168, 33, 25);
        delay_->setGeometry(656, 200, 33, 25);
        view_->setGeometry(QRect(QPoint(0, 0), surfaceSize));
        window_.resize(709, 465);
        window_.show();
    }

    void step() { display_.cetak(); }
    const hanoi4::platform::TextSurface& surface() const { return view_->surface(); }
    const QWidget& view() const { return *view_; }

private:
    QWidget window_;
    hanoi4::platform::SurfaceView* view_;
    QLineEdit* discs_;
    QLineEdit* delay_;
    hanoi4::platform::QtWindowServices services_;
    TowerState state_;
    hanoi4::display::StepDisplay display_;
};

void step(benchmark::State& bench) {
    StepWindow ui(static_cast<int>(bench.range(0)));
    for (auto _ : bench) {
        ui.step();
    }
}

void paint_floor(benchmark::State& bench) {
    StepWindow ui(static_cast<int>(bench.range(0)));
    ui.step();  // prints the lines to paint
    QImage image(surfaceSize, QImage::Format_ARGB32_Premultiplied);
    const QFont font = ui.view().font();
    const QFontMetrics metrics(font);
    const QColor background = ui.view().palette().color(QPalette::Window);
    const QColor text = ui.view().palette().color(QPalette::WindowText);
    for (auto _ : bench) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), background);
        painter.setFont(font);
        painter.setPen(text);
        int baseline = metrics.ascent();
        for (const std::string& line : ui.surface().lines()) {
            painter.drawText(0, baseline,
                             QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())));
            baseline += metrics.lineSpacing();
        }
    }
}

}  // namespace

BENCHMARK(step)->Arg(5)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(paint_floor)->Arg(5)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
