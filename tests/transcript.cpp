// Prints every display of a run, byte for byte, for checking the printout end to end.
#include <cstdio>
#include <iostream>
#include <string>

#include "display/step_display.h"
#include "engine/solver.h"
#include "tests/support/recording_services.h"

namespace {

// Prints each display as it is shown instead of keeping it, so long runs need no memory.
class PrintingServices final : public hanoi4::testing::RecordingServices {
public:
    PrintingServices() { recording = false; }

private:
    void present(hanoi4::platform::Display) override {
        std::cout << shownText().text() << "----\n";
    }
};

}  // namespace

int main(int argc, char** argv) {
    const bool fewest = argc == 3 && std::string(argv[1]) == "--fewest";
    const std::string arg = argc == 2 || fewest ? argv[argc - 1] : "";
    const hanoi4::platform::Int16Reading count =
        hanoi4::platform::toInt16(std::u16string(arg.begin(), arg.end()));
    if (!count.ok() || !hanoi4::engine::isValidDiscCount(count.value())) {
        std::cerr << "usage: hanoi4-transcript [--fewest] DISCS\n"
                  << "DISCS must be a whole number from 1 to " << hanoi4::engine::maxDiscs << ".\n";
        return 2;
    }
    std::ios::sync_with_stdio(false);
    PrintingServices services;
    hanoi4::engine::TowerState state;
    hanoi4::display::StepDisplay display(state, services);
    hanoi4::engine::Solver(state, display)
        .run(count.value(),
             fewest ? hanoi4::engine::Method::FewestMoves : hanoi4::engine::Method::SplitOfThree);
    std::cout.flush();
    return std::cout ? 0 : 1;
}
