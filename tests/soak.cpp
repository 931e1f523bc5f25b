// Drives the real window through a long run and shows that memory does not grow with the steps.
// Prints the peak resident memory after 10,000 and after 100,000 steps; fails if they differ by
// more than 1 MiB or the program does not end with status 0.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "tests/support/private_config.h"
#include "window/shell/form1.h"

namespace {

constexpr std::int64_t firstMark = 10'000;
constexpr std::int64_t lastMark = 100'000;
constexpr long allowedGrowthKiB = 1024;
#ifdef __SANITIZE_ADDRESS__
// AddressSanitizer holds freed blocks back and keeps its own pools, so resident memory tells
// nothing of the program's; there the long run only looks for memory errors.
constexpr bool judgeMemory = false;
#else
constexpr bool judgeMemory = true;
#endif

// Peak resident set size of this process, in KiB.
long peakResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    const hanoi4::testing::PrivateConfigHome configHome;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    hanoi4::window::Form1 form;
    form.show();
    form.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("50"));
    form.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("0"));
    auto* start = form.findChild<QPushButton*>(QStringLiteral("Command2"));
    auto* exit = form.findChild<QPushButton*>(QStringLiteral("Command1"));

    long atFirst = -1;
    long atLast = -1;
    // A zero timer fires at every event pump, that is once per step of the run.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const std::int64_t steps = form.run().state().steps;
        if (atFirst < 0 && steps >= firstMark) {
            atFirst = peakResidentKiB();
            std::printf("peak resident memory after %lld steps: %ld KiB\n",
                        static_cast<long long>(steps), atFirst);
        }
        if (atLast < 0 && steps >= lastMark) {
            atLast = peakResidentKiB();
            std::printf("peak resident memory after %lld steps: %ld KiB\n",
                        static_cast<long long>(steps), atLast);
            std::fflush(stdout);
            exit->click();
        }
    });
    watch.start(0);
    QTimer::singleShot(0, start, &QPushButton::click);

    const int status = QApplication::exec();
    std::printf("exit status %d, growth %ld KiB\n", status, atLast - atFirst);
    if (status != 0 || atFirst < 0 || atLast < 0 ||
        (judgeMemory && atLast - atFirst > allowedGrowthKiB)) {
        std::printf("FAILED\n");
        return 1;
    }
    return 0;
}
