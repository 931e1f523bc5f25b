// The main of the benchmarks that show windows: on Qt's offscreen platform unless another is
// asked for, so that they run without a display, and with settings of their own.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "tests/support/private_config.h"

int main(int argc, char** argv) {
    const hanoi4::testing::PrivateConfigHome configHome;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
