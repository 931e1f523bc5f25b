// Prints the displays of a run, or of any part of one, byte for byte as the window shows them.
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "display/step_display.h"
#include "engine/random_access.h"
#include "engine/solver.h"
#include "platform/conversions.h"
#include "platform/text_surface.h"
#include "platform/window_services.h"
#include "positions/position.h"
#include "rules/game_file.h"
#include "rules/hand_move.h"
#include "tables/position_solver.h"

namespace {

using hanoi4::engine::Method;

constexpr std::string_view usage =
    "usage: hanoi4-transcript [--fewest] DISCS [--from MOVE] [--count DISPLAYS]\n"
    "       hanoi4-transcript --position TEXT [--solve] [--from MOVE] [--count DISPLAYS]\n"
    "       hanoi4-transcript --position TEXT --fewest-count\n"
    "       hanoi4-transcript --position-file FILE [--solve] [--from MOVE] [--count DISPLAYS]\n"
    "       hanoi4-transcript --position-file FILE --fewest-count\n"
    "       hanoi4-transcript --game FILE [--from MOVE] [--count DISPLAYS]\n"
    "       hanoi4-transcript --farthest DISCS\n";

// The help: the usage, what the tool does and its options with a line each, in the layout of
// hanoi4 --help.
std::string help() {
    const std::string exactRange = std::to_string(hanoi4::engine::exactRange);
    return std::string(usage) +
           "Prints the displays of a Tower of Hanoi run with four pegs, or of any part of\n"
           "one, as hanoi4 shows them, each followed by a line of four dashes.\n"
           "From a position of up to " +
           exactRange +
           " discs, the exact range, the moves are the fewest;\n"
           "above it they may not be.\n"
           "\n"
           "Options:\n"
           "  --position TEXT       Start from a position such as \"1:5,4,3 2: 3:2,1 4:\".\n"
           "  --position-file FILE  Start from the position written in FILE.\n"
           "  --game FILE           Print the displays of a game file of hanoi4 up to the\n"
           "                        one it shows.\n"
           "  --solve               With --position, print the moves to every disc on peg 4.\n"
           "  --fewest-count        With --position, print only the fewest moves to every\n"
           "                        disc on peg 4, within the exact range.\n"
           "  --farthest DISCS      Print how far the positions farthest from a tower of DISCS\n"
           "                        discs on peg 1 lie, how many there are and one of them,\n"
           "                        within the exact range.\n"
           "  --fewest              Move the tower in the fewest moves, not by the split of\n"
           "                        three.\n"
           "  --from MOVE           Start with the display after move MOVE.\n"
           "  --count DISPLAYS      Print at most DISPLAYS displays.\n"
           "  -h, --help            Show this help and exit.\n";
}

// "1 move", "0 moves": a count of moves as a person writes it.
std::string movesText(std::int64_t moves) {
    return std::to_string(moves) + (moves == 1 ? " move" : " moves");
}

// What the tool prints from a position.
enum class FromPosition { Solve, FewestCount };

// The exit status when the fewest moves from the position asked about are not known.
constexpr int beyondTheTable = 3;

// Whether a solution of `moves` moves, found by any method, is the fewest: none can be fewer than
// no move, nor than one where the discs are not all on peg 4 yet.
bool knownFewest(std::int64_t moves) {
    return moves <= 1;
}

// Prints each display as it is shown, each followed by a separator line, and ends the run once
// `limit` displays are out. Nothing waits, beeps or asks.
class PrintingServices final : public hanoi4::platform::WindowServices {
public:
    explicit PrintingServices(std::int64_t limit) : limit_(limit) {}

    void beep() override {}
    void pumpEvents() override {
        if (printed_ >= limit_) {
            end();
        }
    }
    Answer confirm(std::string_view, std::string_view) override { return Answer::Ok; }
    hanoi4::platform::Int16Reading readField(hanoi4::platform::Field) const override {
        return std::int16_t{0};  // no delay
    }
    void end() override { ended_ = true; }
    bool ended() const noexcept override { return ended_; }

private:
    hanoi4::platform::TextSurface& text() noexcept override { return surface_; }
    void present(hanoi4::platform::Display) override {
        std::cout << surface_.text() << "----\n";
        ++printed_;
    }

    hanoi4::platform::TextSurface surface_;
    std::int64_t limit_;
    std::int64_t printed_ = 0;
    bool ended_ = false;
};

struct Options {
    std::optional<hanoi4::rules::SavedGame> game;
    Method method = Method::SplitOfThree;
    std::optional<std::int64_t> discs;
    std::optional<hanoi4::engine::Position> position;
    std::optional<FromPosition> fromPosition;
    std::optional<int> farthest;
    bool fewestGiven = false;
    std::int64_t from = 0;
    std::int64_t count = std::numeric_limits<std::int64_t>::max();
};

// Thrown with the message for the user when the command line cannot be used.
struct Refused {
    std::string message;
};

using hanoi4::engine::quoted;

// A whole number of digits only; one too large for 64 bits reads as the largest.
std::int64_t wholeNumber(std::string_view what, std::string_view text) {
    const auto digitsOnly = [](std::string_view digits) {
        return !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (!digitsOnly(text)) {
        const bool negative = text.starts_with('-') && digitsOnly(text.substr(1));
        throw Refused{std::string(what) +
                      (negative ? " must not be negative" : " must be a whole number") + ", not " +
                      quoted(text)};
    }
    std::int64_t value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) {
        return std::numeric_limits<std::int64_t>::max();
    }
    return value;
}

// A number of discs as the window reads its count field, "+5" and surrounding spaces too, within
// 1..largest; a number past the field's range is refused rather than wrapped into it.
std::optional<int> discCount(std::string_view text, int largest) {
    const std::u16string wide(text.begin(), text.end());
    const hanoi4::platform::Int16Reading discs = hanoi4::platform::toInt16(wide);
    if (!discs.ok() || discs.value() < 1 || discs.value() > largest) {
        return std::nullopt;
    }
    return discs.value();
}

// The whole of the file at `path`, or a refusal naming it with the system's reason: one that
// does not exist, cannot be read, or is a folder.
std::string fileText(const char* path) {
    const auto because = [path](const char* what, int error) {
        return Refused{std::string(what) + " " + quoted(path) + ": " + std::strerror(error)};
    };
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path, "rb"),
                                                               &std::fclose);
    if (!file) {
        throw because("cannot open", errno);
    }
    std::string text;
    char block[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, file.get())) > 0) {
        text.append(block, got);
    }
    if (std::ferror(file.get())) {
        throw because("cannot read", errno);
    }
    return text;
}

// The position written in a file, over one line or several.
hanoi4::engine::Position positionFromFile(const char* path) {
    const auto read = hanoi4::rules::readPositionFile(fileText(path));
    if (const auto* problem = std::get_if<hanoi4::engine::PositionProblem>(&read)) {
        throw Refused{"the position in " + quoted(path) +
                      " cannot be used: " + hanoi4::engine::describe(*problem)};
    }
    return std::get<hanoi4::engine::Position>(read);
}

// The game or run in a game file of the window's.
hanoi4::rules::SavedGame gameFromFile(const char* path) {
    const auto read = hanoi4::rules::readGameFile(fileText(path));
    if (const auto* problem = std::get_if<hanoi4::rules::GameFileProblem>(&read)) {
        throw Refused{quoted(path) + " cannot be used: " + hanoi4::rules::describe(*problem)};
    }
    return std::get<hanoi4::rules::SavedGame>(read);
}

// Prints `state` as a display of its own, with the closing line below it when `closing`.
void printDisplay(const hanoi4::engine::TowerState& state, bool closing) {
    hanoi4::platform::TextSurface surface;
    hanoi4::display::printBoard(surface, state);
    if (closing) {
        hanoi4::display::printClosingLine(surface);
    }
    std::cout << surface.text() << "----\n";
}

// A game file's displays from display `from`, at most `count` of them, as the window shows them: a
// game's from its start to the display it shows, with the closing line once every disc is on peg
// 4; a run's up to the display it is held at, as the run printed them, and an ended run's closing
// display after its last move's.
int printGame(const hanoi4::rules::SavedGame& saved, std::int64_t from, std::int64_t count) {
    std::ios::sync_with_stdio(false);
    if (const auto* run = std::get_if<hanoi4::rules::RunRecord>(&saved)) {
        const std::int64_t through = run->shown - from + 1;
        hanoi4::engine::TowerState state;
        if (count > 0) {
            PrintingServices services(std::min(count, through));
            hanoi4::display::StepDisplay display(state, services);
            try {
                hanoi4::engine::Solver(state, display).run(run->discs, run->method, from);
            } catch (const hanoi4::display::RunEnded&) {
                // The last display asked for is out.
            }
        }
        // The window shows the last move's display with the closing line below it, not the run's
        // repeat of that display first.
        if (run->closing && count > through) {
            printDisplay(state, true);
        }
    } else {
        const auto& game = std::get<hanoi4::rules::GameRecord>(saved);
        hanoi4::engine::TowerState state = hanoi4::engine::towerStateOf(game.start);
        const auto shown = static_cast<std::int64_t>(game.shown);
        for (std::int64_t display = 0; display <= shown && display - from < count; ++display) {
            if (display > 0) {
                const hanoi4::engine::Move& move =
                    game.moves[static_cast<std::size_t>(display - 1)];
                hanoi4::rules::makeHandMove(state, move.from, move.to);
            }
            if (display >= from) {
                printDisplay(state, state.tower[4][0] == state.discs);
            }
        }
    }
    std::cout.flush();
    return std::cout ? 0 : 1;
}

// The last display a game file's transcript can start at.
std::int64_t lastDisplayOf(const hanoi4::rules::SavedGame& saved) {
    if (const auto* run = std::get_if<hanoi4::rules::RunRecord>(&saved)) {
        return run->shown;
    }
    return static_cast<std::int64_t>(std::get<hanoi4::rules::GameRecord>(saved).shown);
}

Options readOptions(int argc, char** argv) {
    Options options;
    // The option that gave the position, which one of them gives once.
    std::string_view positionGiven;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const auto value = [&]() -> std::string_view {
            if (i + 1 == argc) {
                throw Refused{std::string(arg) + " needs a number after it"};
            }
            return argv[++i];
        };
        if (arg == "--fewest") {
            options.method = Method::FewestMoves;
            options.fewestGiven = true;
        } else if (arg == "--position" || arg == "--position-file") {
            if (!positionGiven.empty()) {
                throw Refused{positionGiven == arg
                                  ? "one position only"
                                  : "--position and --position-file cannot go together"};
            }
            positionGiven = arg;
            if (i + 1 == argc) {
                throw Refused{arg == "--position" ? "--position needs a position after it, such as "
                                                    "\"1:5,4,3 2: 3:2,1 4:\""
                                                  : "--position-file needs a file after it"};
            }
            if (arg == "--position-file") {
                options.position = positionFromFile(argv[++i]);
                continue;
            }
            const auto read = hanoi4::engine::parsePosition(argv[++i]);
            if (const auto* problem = std::get_if<hanoi4::engine::PositionProblem>(&read)) {
                throw Refused{"the position " + quoted(argv[i]) +
                              " cannot be used: " + hanoi4::engine::describe(*problem)};
            }
            options.position = std::get<hanoi4::engine::Position>(read);
        } else if (arg == "--game") {
            if (i + 1 == argc) {
                throw Refused{"--game needs a file after it"};
            }
            options.game = gameFromFile(argv[++i]);
        } else if (arg == "--solve" || arg == "--fewest-count") {
            const FromPosition asked =
                arg == "--solve" ? FromPosition::Solve : FromPosition::FewestCount;
            if (options.fromPosition && *options.fromPosition != asked) {
                throw Refused{"--solve and --fewest-count cannot go together"};
            }
            options.fromPosition = asked;
        } else if (arg == "--farthest") {
            const std::string_view text = value();
            options.farthest = discCount(text, hanoi4::engine::exactRange);
            if (!options.farthest) {
                throw Refused{"--farthest takes 1 to " +
                              std::to_string(hanoi4::engine::exactRange) +
                              " discs, the exact range, not " + quoted(text)};
            }
        } else if (arg == "--from") {
            options.from = wholeNumber("MOVE", value());
        } else if (arg == "--count") {
            options.count = wholeNumber("DISPLAYS", value());
        } else if (arg.starts_with("--")) {
            throw Refused{"unknown option " + quoted(arg)};
        } else if (options.discs) {
            throw Refused{"one number of discs only, not also " + quoted(arg)};
        } else {
            options.discs = discCount(arg, hanoi4::engine::maxDiscs);
            if (!options.discs) {
                throw Refused{"DISCS must be a whole number from 1 to " +
                              std::to_string(hanoi4::engine::maxDiscs) + ", not " + quoted(arg)};
            }
        }
    }
    if (options.farthest) {
        if (argc != 3) {
            throw Refused{"--farthest goes alone"};
        }
        return options;
    }
    if (options.game) {
        if (options.discs || options.position || options.fromPosition || options.fewestGiven) {
            throw Refused{"--game goes with --from and --count alone"};
        }
        if (options.from > lastDisplayOf(*options.game)) {
            throw Refused{"MOVE must be from 0 to " + std::to_string(lastDisplayOf(*options.game)) +
                          ", the display the game shows"};
        }
        return options;
    }
    if (options.position) {
        if (options.discs) {
            throw Refused{"a number of discs and --position cannot go together"};
        }
        if (options.fewestGiven) {
            throw Refused{"--fewest moves a whole tower; from a position, use --solve"};
        }
        return options;
    }
    if (options.fromPosition) {
        throw Refused{"--solve and --fewest-count need --position"};
    }
    if (!options.discs) {
        throw Refused{"the number of discs is missing"};
    }
    const std::int64_t last =
        hanoi4::engine::totalMoves(static_cast<int>(*options.discs), options.method);
    if (options.from > last) {
        throw Refused{
            "MOVE must be from 0 to " + std::to_string(last) + ", the last move of " +
            std::to_string(*options.discs) + " discs by " +
            (options.method == Method::SplitOfThree ? "the split of three" : "the fewest moves")};
    }
    return options;
}

// Where the tables of the fewest moves are kept between runs, as the window keeps them:
// $XDG_CACHE_HOME/hanoi4, else ~/.cache/hanoi4; none without either.
hanoi4::engine::TableCache tableCache() {
    std::filesystem::path folder;
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    if (cache != nullptr && std::filesystem::path(cache).is_absolute()) {
        folder = std::filesystem::path(cache) / "hanoi4";
    } else if (home != nullptr && std::filesystem::path(home).is_absolute()) {
        folder = std::filesystem::path(home) / ".cache" / "hanoi4";
    }
    return hanoi4::engine::TableCache{folder};
}

// The table of `discs` takes minutes the first time from 15 discs up: said, so that a wait is
// not taken for a hang.
void sayIfLong(const hanoi4::engine::TableCache& cache, int discs) {
    if (discs >= 15 && (cache.folder.empty() ||
                        !std::filesystem::exists(hanoi4::engine::tableFile(cache.folder, discs)))) {
        std::cerr << "hanoi4-transcript: working out the fewest moves of every position of "
                  << discs << " discs; this takes minutes once"
                  << (cache.folder.empty() ? "" : ", and is then kept in " + cache.folder.string())
                  << "\n";
    }
}

// The --farthest answer, a line each.
int printFarthest(hanoi4::engine::ExactTables& tables, int discs) {
    sayIfLong(tables.cache(), discs);
    const hanoi4::engine::Farthest farthest = hanoi4::engine::farthestFromTower(tables, discs, 1);
    std::cout << "tower: " << discs << (discs == 1 ? " disc" : " discs") << " on peg 1\n"
              << "farthest: " << movesText(farthest.moves) << "\n"
              << "positions that far: " << farthest.count << "\n"
              << "one of them: " << hanoi4::engine::formatPosition(farthest.example) << "\n";
    std::cout.flush();
    return std::cout ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") {
            std::cout << help();
            return 0;
        }
    }
    Options options;
    // The fewest moves, built here as they are needed; they outlast the solution that reads them.
    hanoi4::engine::ExactTables tables(tableCache());
    // Worked out before anything is printed, so that a move past its end is refused.
    std::optional<hanoi4::engine::Solution> solution;
    try {
        options = readOptions(argc, argv);
        if (options.position && hanoi4::engine::tableDiscsFor(*options.position) >= 15) {
            sayIfLong(tables.cache(), hanoi4::engine::tableDiscsFor(*options.position));
        }
        if (options.position && options.fromPosition != FromPosition::FewestCount) {
            solution = hanoi4::engine::solve(tables, *options.position);
            if (options.from > solution->length()) {
                throw Refused{"MOVE must be from 0 to " + std::to_string(solution->length()) +
                              ", the last move of the solution from this position"};
            }
        }
    } catch (const Refused& refused) {
        std::cerr << "hanoi4-transcript: " << refused.message << "\n" << usage;
        return 2;
    }
    if (options.farthest) {
        return printFarthest(tables, *options.farthest);
    }
    if (options.game) {
        return printGame(*options.game, options.from, options.count);
    }
    if (options.fromPosition == FromPosition::FewestCount) {
        auto fewest = hanoi4::engine::fewestMovesFrom(tables, *options.position);
        if (!fewest) {
            const std::int64_t method = hanoi4::engine::solve(tables, *options.position).length();
            if (!knownFewest(method)) {
                // The method's count bounds them: it is one way to finish.
                std::cerr << "hanoi4-transcript: the fewest moves are known for up to "
                          << hanoi4::engine::exactRange << " discs, and this position has "
                          << options.position->discs() << "; they are at most " << method << "\n";
                return beyondTheTable;
            }
            fewest = method;
        }
        std::cout << *fewest << "\n";
        std::cout.flush();
        return std::cout ? 0 : 1;
    }
    if (solution && !solution->isFewest() && !knownFewest(solution->length())) {
        std::cerr << "hanoi4-transcript: the fewest moves are known for up to "
                  << hanoi4::engine::exactRange << " discs, the exact range; these "
                  << movesText(solution->length()) << " may not be the fewest\n";
    }
    if (options.count == 0) {
        return 0;
    }
    std::ios::sync_with_stdio(false);
    PrintingServices services(options.count);
    hanoi4::engine::TowerState state;
    hanoi4::display::StepDisplay display(state, services);
    try {
        if (solution) {
            hanoi4::engine::showSolution(state, display, std::move(*solution), options.from);
        } else {
            hanoi4::engine::Solver(state, display)
                .run(static_cast<std::int16_t>(*options.discs), options.method, options.from);
        }
    } catch (const hanoi4::display::RunEnded&) {
        // The last display asked for is out.
    }
    std::cout.flush();
    return std::cout ? 0 : 1;
}
