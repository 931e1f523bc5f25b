// The reader of game files checked against what any answer of its must satisfy.
#include "fuzz/game_file_check.h"

#include <algorithm>
#include <string_view>
#include <variant>

#include "rules/game_file.h"

namespace hanoi4::fuzz {

// A refusal is checked for the line it names and how it reads; a read game for its own
// consistency; and any read game must come back the same after writing and reading again.
std::string checkGameFile(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = rules::readGameFile(text);
    if (const auto* problem = std::get_if<rules::GameFileProblem>(&read)) {
        const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
        if (problem->line < 1 || problem->line > lines) {
            return "a refusal names line " + std::to_string(problem->line) + " of " +
                   std::to_string(lines);
        }
        if (!rules::describe(*problem).starts_with("line " + std::to_string(problem->line))) {
            return "a refusal that does not start with its line: " + rules::describe(*problem);
        }
        // What a file holds is quoted in a refusal, never sent to a terminal as it is.
        const std::string said = rules::describe(*problem);
        // Only bytes 0 to 31 are refused, whether char is signed or not; bytes above 0x7F never
        // count here.
        if (std::ranges::any_of(said, [](char c) { return c >= 0 && c < ' '; })) {
            return "a refusal that holds a control character: " + said;
        }
        return {};
    }
    const auto& saved = std::get<rules::SavedGame>(read);
    if (const auto* game = std::get_if<rules::GameRecord>(&saved)) {
        // The shown count may equal the number of moves but not exceed it.
        if (game->shown > game->moves.size()) {
            return "more moves shown than made";
        }
        engine::Position position = game->start;
        for (const engine::Move& move : game->moves) {
            // Each stored move must equal the move the position itself builds for the same two
            // pegs, so an illegal or inconsistent move is caught before it is applied.
            if (position.moveBetween(move.from, move.to) != move) {
                return "an illegal move was read";
            }
            position.apply(move);
        }
    } else {
        const auto& run = std::get<rules::RunRecord>(saved);
        // A run stores only its disc count, method and shown position, so the check is a valid
        // count and a shown position within 0..totalMoves for that method.
        if (!engine::isValidDiscCount(run.discs) || run.shown < 0 ||
            run.shown > engine::totalMoves(run.discs, run.method)) {
            return "a run outside its moves was read";
        }
    }
    // Writing and reading again must give an equal record, not merely one that reads.
    const auto again = rules::readGameFile(rules::writeGameFile(saved));
    if (!std::holds_alternative<rules::SavedGame>(again) ||
        std::get<rules::SavedGame>(again) != saved) {
        return "what was written is not read back the same";
    }
    return {};
}

}  // namespace hanoi4::fuzz
