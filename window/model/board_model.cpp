/*
 * Reading side of the board model and its writer's changes. BoardModelWriter, as a friend, sets
 * the model's private fields directly and then emits the model's own signals, so every view
 * reading BoardModel hears of each change. setPhase and setPlay signal only when the value
 * differs, while reset, beginRun and beginSolution always signal. lineText and lineLength agree on
 * the UTF-16 length that the views' places count in.
 */
#include "window/model/board_model.h"

#include <algorithm>

#include "board_model_writer.h"
#include "engine/random_access.h"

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
        // For example, a sequence led by 0xF0 counts 1 above and 1 here, and its three
        // continuation bytes count none: 2 units in all.
        length += code >= 0xF0 ? 1 : 0;
    }
    return length;
}

void BoardModelWriter::beginRun(std::int16_t discs, engine::Method method) {
    model_.method_ = method;
    // The run's length follows from the disc count and method alone, before any move is made.
    model_.lastMove_ = engine::totalMoves(discs, method);
    model_.solving_ = false;
    emit model_.runStarted();
}

void BoardModelWriter::beginSolution(std::int64_t moves) {
    model_.lastMove_ = moves;
    model_.solving_ = true;
    emit model_.runStarted();
}

// The signals go out in this order: runStarted with a zero lastMove, then phase and play only if
// they changed, and displayChanged last, once printout and position are empty.
void BoardModelWriter::reset() {
    model_.lastMove_ = 0;
    model_.solving_ = false;
    emit model_.runStarted();
    setPhase(BoardModel::Phase::Idle);
    setPlay({});
    model_.printout_.clear();
    model_.position_ = {};
    emit model_.displayChanged();
}

void BoardModelWriter::setPhase(BoardModel::Phase phase) {
    if (phase != model_.phase_) {
        model_.phase_ = phase;
        emit model_.phaseChanged(phase);
    }
}

void BoardModelWriter::setPlay(const BoardModel::Play& play) {
    if (play != model_.play_) {
        model_.play_ = play;
        emit model_.playChanged();
    }
}

void BoardModelWriter::publish(const engine::TowerState& state, bool closed) {
    BoardModel::Position& position = model_.position_;
    position.discs = state.discs;
    position.steps = state.steps;
    position.closed = closed;
    // Only the levels in use: a step copies a few hundred bytes rather than the whole grid.
    for (std::size_t peg = 0; peg < position.pegs.size(); ++peg) {
        // tower counts pegs from 1, so pegs[0] takes tower[1]; with 3 discs each peg copies 4
        // entries, its height and 3 levels.
        std::copy_n(state.tower[peg + 1].begin(), state.discs + 1, position.pegs[peg].begin());
    }
    emit model_.displayChanged();
}

}  // namespace hanoi4::window
