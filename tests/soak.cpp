// Drives the real window through a long run and shows that memory does not grow with the steps.
// Prints the memory held after 10,000 and after 100,000 steps; fails if it grew by more than
// 1 MiB, if the board then shown is not the run's position, or if the program does not end with
// status 0. Held memory is the peak resident memory, or under AddressSanitizer, which holds freed
// blocks back and keeps pools of its own, the bytes the program has allocated and not freed.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "display/step_display.h"
#include "platform/text_surface.h"
#include "tests/support/private_config.h"
#include "window/shell/form1.h"

#ifdef __SANITIZE_ADDRESS__
// AddressSanitizer's count of the bytes allocated and not yet freed.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

constexpr std::int64_t firstMark = 10'000;
constexpr std::int64_t lastMark = 100'000;
constexpr long allowedGrowthKiB = 1024;

#ifdef __SANITIZE_ADDRESS__
constexpr const char* measure = "allocated memory";
long heldKiB() {
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
}
#else
constexpr const char* measure = "peak resident memory";
// Peak resident set size of this process, in KiB.
long heldKiB() {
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
#endif

// Whether the board shows the position the run is at, line for line.
bool showsItsPosition(const hanoi4::window::Form1& form) {
    hanoi4::platform::TextSurface expected;
    hanoi4::display::printBoard(expected, form.run().state());
    const std::string shown = form.run().model().printout().text();
    if (shown != expected.text()) {
        std::printf("the board shows\n%sinstead of\n%s", shown.c_str(), expected.text().c_str());
        return false;
    }
    return true;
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
    bool boardRight = false;
    // A zero timer fires at every event pump, that is once per step of the run.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const std::int64_t steps = form.run().state().steps;
        if (atFirst < 0 && steps >= firstMark) {
            atFirst = heldKiB();
            std::printf("%s after %lld steps: %ld KiB\n", measure, static_cast<long long>(steps),
                        atFirst);
        }
        if (atLast < 0 && steps >= lastMark) {
            atLast = heldKiB();
            std::printf("%s after %lld steps: %ld KiB\n", measure, static_cast<long long>(steps),
                        atLast);
            boardRight = showsItsPosition(form);
            std::fflush(stdout);
            exit->click();
        }
    });
    watch.start(0);
    QTimer::singleShot(0, start, &QPushButton::click);

    const int status = QApplication::exec();
    std::printf("exit status %d, growth %ld KiB\n", status, atLast - atFirst);
    if (status != 0 || atFirst < 0 || atLast < 0 || atLast - atFirst > allowedGrowthKiB ||
        !boardRight) {
        std::printf("FAILED\n");
        return 1;
    }
    return 0;
}
