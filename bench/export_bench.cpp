// What an animated export costs beside drawing its frames: a GIF of the first 1,024 displays of a
// 30-disc run written whole (gif_export), against the floor of drawing those displays alone with
// the same view, on the same model, into a picture of the same size (gif_render). The goal: the
// export within 1.5 times its floor, measured in the same run.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QImage>
#include <QTemporaryDir>
#include <cstdint>
#include <stdexcept>

#include "window/export/board_export.h"
#include "window/export/board_picture.h"
#include "window/export/display_walk.h"

namespace {

using hanoi4::window::ExportRequest;

constexpr std::int16_t discs = 30;

void gifRender(benchmark::State& state) {
    const auto frames = state.range(0);
    hanoi4::window::ExportLook look = hanoi4::window::standardLook();
    // As the animation draws its letters.
    look.font.setStyleStrategy(QFont::NoAntialias);
    hanoi4::window::BoardPicture picture(hanoi4::window::ExportView::Discs, look, discs,
                                         hanoi4::engine::Method::SplitOfThree, 0);
    QImage frame(picture.size(), QImage::Format_RGB32);
    ExportRequest run;
    run.discs = discs;
    for (auto _ : state) {
        hanoi4::window::forEachDisplay(run, frames,
                                       [&](const hanoi4::engine::TowerState& tower, bool closed) {
                                           picture.show(tower, closed);
                                           picture.paintInto(frame);
                                           benchmark::DoNotOptimize(frame.constBits());
                                           return true;
                                       });
    }
    state.SetItemsProcessed(state.iterations() * frames);
}
BENCHMARK(gifRender)->Name("gif_render")->Arg(1024)->Unit(benchmark::kMillisecond);

void gifExport(benchmark::State& state) {
    QTemporaryDir folder;
    ExportRequest request;
    request.file = folder.filePath(QStringLiteral("run.gif"));
    request.discs = discs;
    request.count = state.range(0);
    for (auto _ : state) {
        if (hanoi4::window::exportBoard(request)) {
            throw std::runtime_error("the export was not written");
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(gifExport)->Name("gif_export")->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace
