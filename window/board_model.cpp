#include "window/board_model.h"

#include <algorithm>

namespace hanoi4::window {

BoardModel::BoardModel(QObject* parent) : QObject(parent) {}

QString BoardModel::text() const {
    QString all;
    for (const std::string& line : printout_.lines()) {
        all += lineText(line);
        all += QLatin1Char('\n');
    }
    return all;
}

QString lineText(const std::string& line) {
    return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
}

int lineLength(const std::string& line) noexcept {
    int length = 0;
    for (const char byte : line) {
        const auto code = static_cast<unsigned char>(byte);
        // Every UTF-8 sequence but its continuation bytes starts one UTF-16 unit; one of four
        // bytes, beyond the basic plane, takes two.
        length += (code & 0xC0) != 0x80 ? 1 : 0;
        length += code >= 0xF0 ? 1 : 0;
    }
    return length;
}

std::int64_t movesOfRun(std::int16_t discs, engine::Method method) noexcept {
    return method == engine::Method::FewestMoves ? engine::fewestMoves(discs)
                                                 : engine::fourpegMoves(discs);
}

void BoardModel::beginRun(std::int16_t discs, engine::Method method) {
    method_ = method;
    lastMove_ = movesOfRun(discs, method);
    emit runStarted();
}

void BoardModel::setPhase(Phase phase) {
    if (phase != phase_) {
        phase_ = phase;
        emit phaseChanged(phase);
    }
}

void BoardModel::publish(const engine::TowerState& state, bool closed) {
    position_.discs = state.discs;
    position_.steps = state.steps;
    position_.closed = closed;
    // Only the levels in use: a step copies a few hundred bytes rather than the whole grid.
    for (std::size_t peg = 0; peg < position_.pegs.size(); ++peg) {
        std::copy_n(state.tower[peg + 1].begin(), state.discs + 1, position_.pegs[peg].begin());
    }
    emit displayChanged();
}

}  // namespace hanoi4::window
