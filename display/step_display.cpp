#include "display/step_display.h"

#include "platform/conversions.h"

namespace hanoi4::display {

using platform::Mark;
using platform::PrintItem;

namespace {

// Library code run by the event pump (the C library's AVX-512 string routines, say) may leave the
// upper halves of the vector registers in use. Until they are cleared, every SSE instruction of
// the wait pays for merging with them, which made waits several times longer and uneven.
// VZEROUPPER clears them; processors without AVX have no such state and no such instruction.
void clearUpperVectorState() noexcept {
#if defined(__x86_64__) || defined(__i386__)
    if (__builtin_cpu_supports("avx")) {
        asm volatile("vzeroupper" ::: "memory");
    }
#endif
}

}  // namespace

void wait(std::int16_t d) noexcept {
    clearUpperVectorState();
    // Volatile operands and result make every round do the multiplication and the division.
    volatile double factor = 5.32;
    volatile double multiplier = 3.32;
    volatile double divisor = 20.4;
    volatile double scratch = 0.0;
    waitRounds(d, [&] { scratch = factor * multiplier / divisor; });
    (void)scratch;
}

BoardWords boardWords(const platform::Translator& translator) {
    return {translator.translate(stepLabel), translator.translate(closingLine)};
}

void printBoard(platform::TextSurface& surface, const engine::TowerState& state,
                std::string_view label) {
    surface.clear();
    surface.print({PrintItem{label, Mark::Then}, PrintItem{state.steps, Mark::LineBreak}});
    for (int level = state.discs; level >= 1; --level) {
        for (int peg = 1; peg <= state.pegs; ++peg) {
            surface.print(
                {PrintItem{state.tower[peg][level], Mark::Then}, PrintItem{" ", Mark::Stay}});
        }
        surface.print({});
    }
    surface.print(PrintItem{"", Mark::LineBreak});
}

void printClosingLine(platform::TextSurface& surface, std::string_view line) {
    surface.print(PrintItem{line, Mark::LineBreak});
}

void StepDisplay::cetak() {
    services_.show(
        [this](platform::TextSurface& surface) { printBoard(surface, state_, words_.stepLabel); });
    tdelay();
    services_.pumpEvents();
    stopIfEnded();
    // Holding asks nothing: a pause asked for meanwhile waits for the run to go on.
    stopIfHeld();
    if (state_.pausing) {
        askToContinue();
    }
}

void StepDisplay::finished() {
    services_.show(
        [this](platform::TextSurface& surface) { printClosingLine(surface, words_.closingLine); },
        platform::Display::Closing);
}

void StepDisplay::tdelay() {
    services_.beep();
    if (const platform::Int16Reading delay = services_.readField(platform::Field::Delay);
        delay.ok()) {
        lastDelay_ = delay.value();
    }
    wait_(lastDelay_);
}

void StepDisplay::askToContinue() {
    const auto answer = services_.confirm(services_.translate(pauseQuestion), "");
    stopIfEnded();  // the window may have been closed while the question was open
    if (answer != platform::WindowServices::Answer::Ok) {
        services_.end();
        throw RunEnded{};
    }
    state_.pausing = false;
}

void StepDisplay::stopIfHeld() const {
    if (services_.holding()) {
        throw RunHeld{};
    }
}

void StepDisplay::stopIfEnded() const {
    if (services_.ended()) {
        throw RunEnded{};
    }
}

}  // namespace hanoi4::display
