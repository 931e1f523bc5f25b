#pragma once

// Pictures, animations and handouts of a run or of a game played by hand to take away: the board
// drawn by its own views into a PNG or SVG picture, an animated GIF of a range of moves, or a PDF
// handout that lists the moves with the position drawn every few moves. The kind is taken from the
// file's suffix. Needs a QApplication, on any platform, offscreen included: nothing is shown.
// Event thread only.

#include <QFont>
#include <QPalette>
#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/random_access.h"
#include "engine/solver.h"
#include "positions/position.h"

namespace hanoi4::window {

enum class ExportKind { Png, Svg, Gif, Pdf };

// The kind a file of this name holds, by its suffix in any case; none for another suffix.
[[nodiscard]] std::optional<ExportKind> exportKindOf(const QString& file);
// A picture shows one position; the other kinds a range of displays.
[[nodiscard]] constexpr bool isPicture(ExportKind kind) noexcept {
    return kind == ExportKind::Png || kind == ExportKind::Svg;
}

// Which of the board's views draws the export.
enum class ExportView { Discs, Numbers };

// More frames than this make an animation too long to watch and a handout too long to read, and
// would take minutes to write.
inline constexpr std::int64_t maxExportFrames = 10'000;
// An animation's pace, in milliseconds a move: GIF counts in hundredths of a second, and viewers
// slow anything under two of them down to a tenth.
inline constexpr int defaultPace = 500;
inline constexpr int minPace = 20;
inline constexpr int maxPace = 10'000;
// A handout draws the position at the start of its range and after every this many moves.
inline constexpr int handoutEvery = 5;

// How the board looks in the export: the colours and font of the view, its size (the numbers'
// picture is as large as their text instead), and the last move's mark.
struct ExportLook {
    QPalette palette;
    QFont font;
    QSize size;
    bool highlight = false;
};
// The board as the window shows it at a first start, at its designed size.
[[nodiscard]] ExportLook standardLook();

// A game played by hand: its displays are its start (display 0) and the position after each of
// its moves, each legal where it is made.
struct ExportGame {
    engine::Position start;
    std::vector<engine::Move> moves;
};

struct ExportRequest {
    QString file;
    // The run: its discs and method, and the displays `from` (the position after that move) on.
    std::int16_t discs = 0;
    engine::Method method = engine::Method::SplitOfThree;
    std::int64_t from = 0;
    // How many displays at most; none: to the run's end, its closing display included, or to the
    // game's last move. A picture shows display `from` alone.
    std::optional<std::int64_t> count;
    ExportView view = ExportView::Discs;
    // Milliseconds a frame of an animation, minPace..maxPace.
    int pace = defaultPace;
    // A game by hand, whose displays stand in for the run's: `discs` and `method` are not read.
    std::optional<ExportGame> game;
    // How the board looks; none: standardLook().
    std::optional<ExportLook> look;
};

// Why an export was not written.
struct ExportProblem {
    enum class Why {
        UnknownKind,    // the file's suffix names no kind
        NoSuchMove,     // `from` is past the run's or the game's last move
        NoDisplays,     // a count of 0
        PictureOfMany,  // a picture asked for more than one display
        TooManyFrames,  // more than maxExportFrames
        BadPace,        // a pace outside minPace..maxPace
        WriteFailed,    // the file could not be written; `detail` says why
    };
    Why why;
    // The frames asked for (TooManyFrames), or the run's or the game's last move (NoSuchMove).
    std::int64_t number = 0;
    // The first display asked for.
    std::int64_t from = 0;
    QString detail;
    // The moves are a game's, not a run's.
    bool game = false;
};

// How the user narrows what they asked for: with the command line's options, or with the fields
// of the Export box.
enum class Narrowing { Options, Fields };
// The message that says what went wrong and what to do, in the user's language.
[[nodiscard]] QString explain(const ExportProblem& problem, const QString& file,
                              Narrowing narrowing);

// The last move of the run or the game the request exports.
[[nodiscard]] std::int64_t lastMoveOf(const ExportRequest& request);
// The frames (displays) the export would hold: 1 for a picture.
[[nodiscard]] std::int64_t exportFrames(const ExportRequest& request);
// What makes the request one that is refused, before anything is drawn.
[[nodiscard]] std::optional<ExportProblem> checkExport(const ExportRequest& request);
// Checks and writes the export. A refused or failed export leaves no file of that name behind,
// and the one that was there before, if any, as it was.
[[nodiscard]] std::optional<ExportProblem> exportBoard(const ExportRequest& request);

}  // namespace hanoi4::window
