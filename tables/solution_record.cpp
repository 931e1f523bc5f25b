/*
 * Keeps each move a Solution gives as one byte, and a copy of the position every
 * checkpointInterval moves, so that a cursor can go back and forth without working moves out
 * again. workOutNext pulls the next move from the Solution and records it. forward and back replay
 * one kept byte against position_, with the disc found by moveBetween. moveTo first works the
 * solution out as far as the target, then jumps to the nearest checkpoint if that is nearer than
 * the cursor, then steps. next works a move out only when the cursor stands at the end of what is
 * kept.
 */
#include "tables/solution_record.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace hanoi4::engine {
namespace {

// Pegs 1..4 become 0..3 in two bits each: from 2 to 4 packs as (1 << 2) | 3 = 7, and fromPeg(7) =
// 2, toPeg(7) = 4.
std::uint8_t packed(const Move& move) noexcept {
    return static_cast<std::uint8_t>(((move.from - 1) << 2) | (move.to - 1));
}

int fromPeg(std::uint8_t move) noexcept {
    return (move >> 2) + 1;
}

int toPeg(std::uint8_t move) noexcept {
    return (move & 3) + 1;
}

}  // namespace

SolutionRecord::SolutionRecord(ExactTables& tables, const Position& start)
    : solution_(solve(tables, start)),
      length_(solution_.length()),
      checkpoints_{start},
      position_(start) {}

std::size_t SolutionRecord::bytes() const noexcept {
    return moves_.capacity() * sizeof(std::uint8_t) + checkpoints_.capacity() * sizeof(Position);
}

std::optional<Move> SolutionRecord::lastMove() const noexcept {
    if (cursor_ == 0) {
        return std::nullopt;
    }
    // The disc is not kept: after the move it is the top disc of the peg reached.
    const std::uint8_t move = moves_[static_cast<std::size_t>(cursor_ - 1)];
    const int to = toPeg(move);
    return Move{static_cast<std::int16_t>(position_.top(to)),
                static_cast<std::int16_t>(fromPeg(move)), static_cast<std::int16_t>(to)};
}

bool SolutionRecord::workOutNext() {
    const std::optional<Move> move = solution_.next();
    if (!move) {
        return false;
    }
    moves_.push_back(packed(*move));
    // made() counts the moves given, so the position after move 1024 lands at index 1, behind the
    // start the constructor put at index 0.
    if (solution_.made() % checkpointInterval == 0) {
        checkpoints_.push_back(solution_.position());
    }
    return true;
}

void SolutionRecord::forward() {
    const std::uint8_t move = moves_[static_cast<std::size_t>(cursor_)];
    // The kept pegs name a legal move here, so the disc is the one moveBetween finds.
    position_.apply(*position_.moveBetween(fromPeg(move), toPeg(move)));
    ++cursor_;
}

void SolutionRecord::back() {
    // The decrement comes first, so cursor_ − 1 is the move that led here; it is undone by going
    // from the peg reached back to the peg left.
    const std::uint8_t move = moves_[static_cast<std::size_t>(--cursor_)];
    position_.apply(*position_.moveBetween(toPeg(move), fromPeg(move)));
}

void SolutionRecord::moveTo(std::int64_t move) {
    if (move < 0 || move > length_) {
        throw std::out_of_range("a solution of " + std::to_string(length_) + " moves has no move " +
                                std::to_string(move));
    }
    // forward reads moves_ up to the target, so each of those moves must be kept first.
    while (kept() < move) {
        if (!workOutNext()) {
            throw std::out_of_range("the solution ended after " + std::to_string(kept()) +
                                    " moves, before move " + std::to_string(move));
        }
    }
    // The nearest checkpoint kept, when it lies nearer than the cursor.
    const auto nearest = std::min((move + checkpointInterval / 2) / checkpointInterval,
                                  static_cast<std::int64_t>(checkpoints_.size()) - 1);
    // Rounds to the nearest multiple, capped at the last kept checkpoint. With move 2000 and 2000
    // moves kept, (2000 + 512) / 1024 = 2, but only checkpoints 0 and 1 exist, so at = 1024.
    const std::int64_t at = nearest * checkpointInterval;
    if (std::llabs(move - at) < std::llabs(move - cursor_)) {
        position_ = checkpoints_[static_cast<std::size_t>(nearest)];
        cursor_ = at;
    }
    while (cursor_ < move) {
        forward();
    }
    while (cursor_ > move) {
        back();
    }
}

std::optional<Move> SolutionRecord::next() {
    // A move is worked out only at the end of what is kept; otherwise the kept one is replayed.
    if (cursor_ == kept() && !workOutNext()) {
        return std::nullopt;
    }
    forward();
    return lastMove();
}

void showRecord(TowerState& state, StepHook& hook, SolutionRecord& record, std::int64_t from) {
    // Throws before anything is placed or shown.
    record.moveTo(from);
    placePosition(state, record.position());
    state.steps = from;
    hook.cetak();
    Solver solver(state, hook);
    // Each move comes through the record, so its cursor stays on the display shown.
    while (const auto move = record.next()) {
        solver.checkedMove(move->from, move->to);
    }
    hook.cetak();
    hook.finished();
}

}  // namespace hanoi4::engine
