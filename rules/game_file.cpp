// Reads and writes the program's game files, reporting the first line that cannot be used.
#include "rules/game_file.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

namespace hanoi4::rules {
namespace {

// The header line must begin with these words, followed by nothing but the format number.
constexpr std::string_view headerWords = "hanoi4 game ";
// A file that states a format number above this is refused as LaterVersion, not as damaged.
constexpr int version = 1;
// A moves line the writer makes stays short enough to read in any editor.
constexpr std::size_t movesPerLine = 16;

// Only spaces and tabs separate words; any other character stays inside a word.
constexpr std::string_view spaces = " \t";
// A word that is not the format's is quoted up to this many characters.
constexpr std::size_t wordShown = 40;

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos) {
        return {};
    }
    // An all-blank text is handled above, because find_last_not_of would give npos there.
    return text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

// The next word of `text`, taken off its front.
std::string_view nextWord(std::string_view& text) {
    text = trimmed(text);
    // Without a space or tab the word runs to the end of the text. An empty text gives an empty
    // word and leaves the text empty.
    const auto end = std::min(text.find_first_of(spaces), text.size());
    const std::string_view word = text.substr(0, end);
    text = trimmed(text.substr(end));
    return word;
}

// A whole number of digits only, within 0..largest.
std::optional<std::int64_t> number(std::string_view text, std::int64_t largest) {
    // Only digits pass, so from_chars never sees a sign. "007" reads as 7.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports a number too large for int64 as an error instead of wrapping it.
    if (error != std::errc{} || end != text.data() + text.size() || value > largest) {
        return std::nullopt;
    }
    return value;
}

std::string_view methodWord(engine::Method method) {
    return method == engine::Method::SplitOfThree ? "split" : "fewest";
}

// The lines of a text as the program's files are read: a byte-order mark some editors put first
// is no part of the text, a line may end in CR LF, and spaces around a line do not count.
class Lines {
public:
    explicit Lines(std::string_view text) : rest_(text) {
        if (rest_.starts_with("\xEF\xBB\xBF")) {
            rest_.remove_prefix(3);
        }
    }

    // The next line, blank or not; none past the last. An empty text is one blank line.
    std::optional<std::string_view> next() {
        if (atEnd_) {
            return std::nullopt;
        }
        ++number_;
        const auto end = rest_.find('\n');
        std::string_view line = rest_.substr(0, end);
        rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
        // The line break ends the last line; it starts none.
        atEnd_ = rest_.empty();
        // The CR of a CR LF ending is taken off before trimming, so tabs or spaces before it are
        // trimmed too.
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        return trimmed(line);
    }

    // The next line that holds an item: blank lines and those starting with '#' are passed over.
    std::optional<std::string_view> nextItem() {
        for (auto line = next(); line; line = next()) {
            // A '#' counts only as the first character after trimming; inside a line it is part of
            // the line.
            if (!line->empty() && !line->starts_with('#')) {
                return line;
            }
        }
        return std::nullopt;
    }

    // The line given last, 1 the first.
    [[nodiscard]] int number() const noexcept { return number_; }

private:
    std::string_view rest_;
    bool atEnd_ = false;
    int number_ = 0;
};

class Reader {
public:
    explicit Reader(std::string_view text) : lines_(text) {}

    // Reading stops at the first problem, and every line problem is reported against the line
    // given last.
    GameOrProblem read() {
        if (auto problem = readHeader()) {
            return *problem;
        }
        while (auto line = nextLine()) {
            if (auto problem = readLine(*line)) {
                return *problem;
            }
        }
        return finish();
    }

private:
    std::optional<std::string_view> nextLine() {
        auto line = lines_.nextItem();
        // Kept at every line so that problem() can stamp the line number without being told it.
        line_ = lines_.number();
        return line;
    }

    GameFileProblem problem(GameFileError error, std::string detail) const {
        // The move field is 0; readMoves sets it itself for an illegal move.
        return {error, line_, 0, std::move(detail)};
    }

    std::optional<GameFileProblem> readHeader() {
        // The header is taken with next(), not nextItem(), so it must be the very first line: only
        // a byte-order mark may come before it, and no blank or '#' line.
        const std::string_view first = lines_.next().value_or(std::string_view{});
        line_ = lines_.number();
        if (!first.starts_with(headerWords)) {
            return problem(GameFileError::NotAGame, "this is not a hanoi4 game");
        }
        // Anything after the number, a second space included, fails the digits-only check and
        // reads as not a game. Zero is refused below the same way.
        const auto written = number(first.substr(headerWords.size()), 1'000'000);
        if (!written || *written == 0) {
            return problem(GameFileError::NotAGame, "this is not a hanoi4 game");
        }
        if (*written > version) {
            return problem(GameFileError::LaterVersion,
                           "the game was saved by a later version of hanoi4 (format " +
                               std::to_string(*written) + ")");
        }
        return std::nullopt;
    }

    std::optional<GameFileProblem> readLine(std::string_view line) {
        const std::string_view key = nextWord(line);
        if (key == "start" || key == "run") {
            // A file holds either one start position with its moves or one recorded run, never
            // both and never two of either.
            if (start_ || run_) {
                return problem(GameFileError::Damaged, "a second start of the game");
            }
            return key == "start" ? readStart(line) : readRun(line);
        }
        if (key == "moves") {
            if (!start_) {
                return problem(GameFileError::Damaged,
                               run_ ? "a run has no moves of its own" : "moves before the start");
            }
            return readMoves(line);
        }
        if (key == "shown") {
            if (shownLine_ != 0) {
                return problem(GameFileError::Damaged, "a second 'shown'");
            }
            // Only kept here, because its bound is the number of moves, which is known only once
            // every line has been read. The view points into the text given to readGameFile.
            shownLine_ = line_;
            shownText_ = line;
            return std::nullopt;
        }
        if (key == "closing") {
            const std::string last =
                run_ ? std::to_string(engine::totalMoves(run_->discs, run_->method)) : "MOVE";
            return problem(GameFileError::Damaged,
                           "'closing' goes at the end of the 'shown' line, as in 'shown " + last +
                               " closing'");
        }
        return problem(GameFileError::Damaged,
                       engine::quoted(key, wordShown) + " is not a word of the format");
    }

    std::optional<GameFileProblem> readStart(std::string_view line) {
        const auto read = engine::parsePosition(line);
        if (const auto* wrong = std::get_if<engine::PositionProblem>(&read)) {
            // A text that is not in the form counts as damage; one that is well formed but holds
            // no legal position is ImpossiblePosition.
            return problem(wrong->error == engine::PositionError::Malformed
                               ? GameFileError::Damaged
                               : GameFileError::ImpossiblePosition,
                           "the start position: " + engine::describe(*wrong));
        }
        start_ = std::get<engine::Position>(read);
        // position_ follows the game as moves are applied, while start_ keeps the position the
        // game began from.
        position_ = start_;
        return std::nullopt;
    }

    std::optional<GameFileProblem> readRun(std::string_view line) {
        const auto discs = number(nextWord(line), engine::maxDiscs);
        // number already bounds the count at maxDiscs; a count of 0 is refused here.
        if (!discs || *discs < 1) {
            return problem(GameFileError::Damaged,
                           "a run needs its discs, 1 to " + std::to_string(engine::maxDiscs));
        }
        const std::string_view method = nextWord(line);
        RunRecord run;
        run.discs = static_cast<std::int16_t>(*discs);
        if (method == methodWord(engine::Method::SplitOfThree)) {
            run.method = engine::Method::SplitOfThree;
        } else if (method == methodWord(engine::Method::FewestMoves)) {
            run.method = engine::Method::FewestMoves;
        } else {
            return problem(GameFileError::Damaged, "a run's method is 'split' or 'fewest'");
        }
        if (!line.empty()) {
            return problem(GameFileError::Damaged, "more than the discs and the method of a run");
        }
        run_ = run;
        return std::nullopt;
    }

    std::optional<GameFileProblem> readMoves(std::string_view line) {
        while (!line.empty()) {
            const std::string_view word = nextWord(line);
            const auto peg = [](char c) { return c >= '1' && c <= '4'; };
            // Only the exact form digit, '-', digit is read. "1-1" passes this check and is
            // refused as a move below.
            if (word.size() != 3 || !peg(word[0]) || word[1] != '-' || !peg(word[2])) {
                return problem(GameFileError::Damaged,
                               engine::quoted(word, wordShown) +
                                   " is not a move such as 1-2, a peg to take from and one to "
                                   "put on");
            }
            const int from = word[0] - '0';
            const int to = word[2] - '0';
            // The count runs across all moves lines, 1 the first move of the file.
            const std::int64_t count = static_cast<std::int64_t>(moves_.size()) + 1;
            // Once every disc is on peg 4 the game is over, and any further move is refused even
            // where it would be legal.
            const auto move = position_->allOn(4) ? std::nullopt : position_->moveBetween(from, to);
            if (!move) {
                GameFileProblem wrong = problem(
                    GameFileError::IllegalMove,
                    "move " + std::to_string(count) + " (" + std::string(word) + ") " +
                        (position_->allOn(4)         ? "comes after the game has ended"
                         : from == to                ? "takes a disc from a peg and puts it back"
                         : position_->top(from) == 0 ? "takes from an empty peg"
                                                     : "puts a larger disc on a smaller one"));
                wrong.move = count;
                return wrong;
            }
            // moveBetween has just given this move, so apply cannot throw here.
            position_->apply(*move);
            moves_.push_back(*move);
        }
        return std::nullopt;
    }

    GameOrProblem finish() {
        if (!start_ && !run_) {
            return problem(GameFileError::Damaged, "the file ends before the game's start");
        }
        const std::int64_t last = start_ ? static_cast<std::int64_t>(moves_.size())
                                         : engine::totalMoves(run_->discs, run_->method);
        std::int64_t shown = last;
        bool closing = false;
        if (shownLine_ != 0) {
            // A problem with the shown line is reported against that line, not against the last
            // line of the file.
            line_ = shownLine_;
            std::string_view rest = shownText_;
            const auto read = number(nextWord(rest), last);
            // 'closing' is read only for a run. For a game, any word left after the number fails
            // the check below.
            closing = !rest.empty() && run_ && nextWord(rest) == "closing";
            // 'closing' is accepted only together with the last display, as in "shown 31 closing"
            // for a run of 31 moves.
            if (!read || !rest.empty() || (closing && *read != last)) {
                return problem(GameFileError::Damaged,
                               "'shown' needs a number from 0 to " + std::to_string(last) +
                                   (run_ ? ", and 'closing' only after the last" : ""));
            }
            shown = *read;
        }
        if (run_) {
            run_->shown = shown;
            run_->closing = closing;
            return SavedGame(*run_);
        }
        // `shown` lies in 0..moves here, so the cast cannot go negative.
        return SavedGame(GameRecord{*start_, std::move(moves_), static_cast<std::size_t>(shown)});
    }

    Lines lines_;
    int line_ = 0;
    std::optional<engine::Position> start_;
    std::optional<engine::Position> position_;
    std::vector<engine::Move> moves_;
    std::optional<RunRecord> run_;
    int shownLine_ = 0;
    std::string_view shownText_;
};

}  // namespace

GameOrProblem readGameFile(std::string_view text) {
    return Reader(text).read();
}

engine::PositionOrProblem readPositionFile(std::string_view text) {
    Lines lines(text);
    std::string position;
    // Item lines are joined with spaces, so a position may spread over several lines with '#'
    // lines between. Any problem is reported by parsePosition and carries no line number.
    while (const auto line = lines.nextItem()) {
        position += *line;
        position += ' ';
    }
    return engine::parsePosition(position);
}

std::string writeGameFile(const SavedGame& saved) {
    std::string text(gameFileHeader);
    text += '\n';
    if (const auto* run = std::get_if<RunRecord>(&saved)) {
        // A run is written as two lines only, since its moves follow from its discs and method.
        text += "run " + std::to_string(run->discs) + " " + std::string(methodWord(run->method)) +
                "\nshown " + std::to_string(run->shown) + (run->closing ? " closing" : "") + "\n";
        return text;
    }
    const auto& game = std::get<GameRecord>(saved);
    text += "start " + engine::formatPosition(game.start) + "\n";
    // Each moves line holds at most movesPerLine moves; 40 moves make lines of 16, 16 and 8. A
    // game without moves gets no moves line.
    for (std::size_t i = 0; i < game.moves.size(); i += movesPerLine) {
        text += "moves";
        for (std::size_t j = i; j < std::min(i + movesPerLine, game.moves.size()); ++j) {
            text += ' ';
            // Pegs are 1..4, so one digit each, written in the same "1-2" form readMoves reads.
            text += static_cast<char>('0' + game.moves[j].from);
            text += '-';
            text += static_cast<char>('0' + game.moves[j].to);
        }
        text += '\n';
    }
    text += "shown " + std::to_string(game.shown) + "\n";
    return text;
}

std::string describe(const GameFileProblem& problem) {
    return "line " + std::to_string(problem.line) + ": " + problem.detail;
}

// Both kinds of record give the count: a run keeps its own, and a game takes it from its start
// position.
int discsOf(const SavedGame& saved) noexcept {
    if (const auto* run = std::get_if<RunRecord>(&saved)) {
        return run->discs;
    }
    return std::get<GameRecord>(saved).start.discs();
}

}  // namespace hanoi4::rules
