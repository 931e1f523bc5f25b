// What an export checks, and how each kind is written: through a file saved whole or not at all.
#include "board_export.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QLibrary>
#include <QPainter>
#include <QSaveFile>
#include <algorithm>

#include "board_picture.h"
#include "display_walk.h"
#include "engine/random_access.h"
#include "formats.h"
#include "handout.h"
#include "window/board/board_colours.h"
#include "window/board/design.h"
#include "window/words/tooltips.h"

namespace hanoi4::window {
namespace {

ExportProblem problem(ExportProblem::Why why, std::int64_t number = 0, std::int64_t from = 0) {
    return {why, number, from, {}};
}

ExportProblem writeFailed(const QString& why) {
    return {ExportProblem::Why::WriteFailed, 0, 0, why};
}

bool writePicture(QSaveFile& file, ExportKind kind, BoardPicture& picture, QString& error) {
    if (kind == ExportKind::Png) {
        QImage image(picture.size(), QImage::Format_RGB32);
        picture.paintInto(image);
        QImageWriter writer(&file, "png");
        if (!writer.write(image)) {
            error = writer.errorString();
            return false;
        }
        return true;
    }
    //: The title of an exported picture of the board.
    const QString title = QCoreApplication::translate("Export", "Tower of Hanoi with 4 pegs");
    const ExportFormats* formats = exportFormats(error);
    return formats != nullptr &&
           formats->picture(file, picture.size(), title,
                            [&picture](QPainter& painter) { picture.paint(painter); });
}

bool writeAnimation(QSaveFile& file, const ExportRequest& request, std::int64_t frames,
                    BoardPicture& picture, QString& error) {
    const ExportFormats* formats = exportFormats(error);
    if (formats == nullptr) {
        return false;
    }
    const std::unique_ptr<AnimationWriter> gif =
        formats->animation(file, picture.size(), request.pace);
    QImage frame(picture.size(), QImage::Format_RGB32);
    const bool written = forEachDisplay(request.discs, request.method, request.from, frames,
                                        [&](const engine::TowerState& state, bool closed) {
                                            picture.show(state, closed);
                                            picture.paintInto(frame);
                                            return gif->add(frame, picture.lastChange());
                                        });
    if (!written || !gif->finish()) {
        error = gif->error();
        return false;
    }
    return true;
}

}  // namespace

const ExportFormats* exportFormats(QString& error) {
    struct Loaded {
        const ExportFormats* formats = nullptr;
        QString error;
    };
    static const Loaded loaded = [] {
        // Never unloaded: the entries stay valid for the rest of the run.
        QLibrary module(QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                        QStringLiteral("/" HANOI4_FORMATS_MODULE)));
        const auto entry = reinterpret_cast<ExportFormatsEntry>(module.resolve(exportFormatsEntry));
        return entry != nullptr ? Loaded{entry(), {}} : Loaded{nullptr, module.errorString()};
    }();
    error = loaded.error;
    return loaded.formats;
}

std::optional<ExportKind> exportKindOf(const QString& file) {
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("png")) {
        return ExportKind::Png;
    }
    if (suffix == QLatin1String("svg")) {
        return ExportKind::Svg;
    }
    if (suffix == QLatin1String("gif")) {
        return ExportKind::Gif;
    }
    if (suffix == QLatin1String("pdf")) {
        return ExportKind::Pdf;
    }
    return std::nullopt;
}

ExportLook standardLook() {
    ExportLook look;
    look.palette = QApplication::palette();
    look.palette.setColor(QPalette::Window, desktopColour);
    look.palette.setColor(QPalette::WindowText, desktopText);
    look.font = QApplication::font();
    look.size = QSize(designedBoardWidth, designedSize.height());
    return look;
}

std::int64_t exportFrames(const ExportRequest& request) {
    const std::optional<ExportKind> kind = exportKindOf(request.file);
    if (request.position || (kind && isPicture(*kind))) {
        return 1;
    }
    const std::int64_t left = engine::totalMoves(request.discs, request.method) - request.from + 1;
    return std::max<std::int64_t>(0, std::min(left, request.count.value_or(left)));
}

std::optional<ExportProblem> checkExport(const ExportRequest& request) {
    using Why = ExportProblem::Why;
    const std::optional<ExportKind> kind = exportKindOf(request.file);
    if (!kind) {
        return problem(Why::UnknownKind);
    }
    if (request.pace < minPace || request.pace > maxPace) {
        return problem(Why::BadPace);
    }
    if (request.count && *request.count <= 0) {
        return problem(Why::NoDisplays);
    }
    if (isPicture(*kind) && request.count && *request.count != 1) {
        return problem(Why::PictureOfMany);
    }
    if (request.position) {
        if (!isPicture(*kind)) {
            return problem(Why::RangeOfAGame);
        }
        return std::nullopt;
    }
    const std::int64_t last = engine::totalMoves(request.discs, request.method);
    if (!engine::isValidDiscCount(request.discs) || request.from < 0 || request.from > last) {
        return problem(Why::NoSuchMove, last, request.from);
    }
    if (const std::int64_t frames = exportFrames(request); frames > maxExportFrames) {
        return problem(Why::TooManyFrames, frames, request.from);
    }
    return std::nullopt;
}

std::optional<ExportProblem> exportBoard(const ExportRequest& request) {
    if (std::optional<ExportProblem> problem = checkExport(request)) {
        return problem;
    }
    const ExportKind kind = *exportKindOf(request.file);
    // Written beside the file and put in its place only when whole.
    QSaveFile file(request.file);
    if (!file.open(QIODevice::WriteOnly)) {
        return writeFailed(file.errorString());
    }
    ExportLook look = request.look.value_or(standardLook());
    // A game's moves are its own: the mark of a run's move would be wrong on it.
    look.highlight = look.highlight && !request.position;
    if (kind == ExportKind::Gif) {
        // Smoothed letters bring in shades that a GIF's 256 colours would have to approximate.
        look.font.setStyleStrategy(QFont::NoAntialias);
    }
    const std::int16_t discs = request.position ? request.position->discs : request.discs;
    BoardPicture picture(request.view, look, discs, request.method);
    const std::int64_t frames = exportFrames(request);
    QString error;
    bool written = false;
    switch (kind) {
        case ExportKind::Png:
        case ExportKind::Svg:
            if (request.position) {
                picture.show(*request.position);
            } else {
                const std::int64_t last = engine::totalMoves(discs, request.method);
                picture.show(engine::positionAfter(discs, request.from, request.method),
                             request.from == last);
            }
            written = writePicture(file, kind, picture, error);
            break;
        case ExportKind::Gif:
            written = writeAnimation(file, request, frames, picture, error);
            break;
        case ExportKind::Pdf:
            written = writeHandout(file, request, frames, picture, look.font, error);
            break;
    }
    if (!written) {
        file.cancelWriting();
        return writeFailed(error.isEmpty() ? file.errorString() : error);
    }
    if (!file.commit()) {
        return writeFailed(file.errorString());
    }
    return std::nullopt;
}

QString explain(const ExportProblem& problem, const QString& file, Narrowing narrowing) {
    using Why = ExportProblem::Why;
    const bool options = narrowing == Narrowing::Options;
    //: How the first move of an export is given: keep the option's name as it is.
    const QString fromName =
        options ? QStringLiteral("--from") : QCoreApplication::translate("Export", "From move");
    //: How the number of displays of an export is given.
    const QString countName =
        options ? QStringLiteral("--count") : QCoreApplication::translate("Export", "Displays");
    switch (problem.why) {
        case Why::UnknownKind:
            //: %1 is the file's name as the user gave it.
            return QCoreApplication::translate(
                       "Export",
                       "'%1' names no kind of export: end the name in .png or .svg for a "
                       "picture, .gif for an animation, or .pdf for a handout.")
                .arg(file);
        case Why::NoSuchMove:
            //: %1 is the run's last move; %2 names the field or option of the first move.
            return QCoreApplication::translate(
                       "Export", "This run has the moves 0 to %1: give %2 one of them.")
                .arg(numberText(problem.number), fromName);
        case Why::NoDisplays:
            //: %1 names the field or option of the number of displays.
            return QCoreApplication::translate(
                       "Export",
                       "An export holds at least one display: give %1 a number from 1 on.")
                .arg(countName);
        case Why::PictureOfMany:
            //: %1 names the field or option of the number of displays.
            return QCoreApplication::translate(
                       "Export",
                       "A picture shows one position: leave %1 out, or end the file's name in "
                       ".gif or .pdf for a range of moves.")
                .arg(countName);
        case Why::TooManyFrames:
            if (options) {
                //: %1 the displays asked for, %2 the most an export may hold, %3 the first
                //: move asked for; keep --from and --count as they are.
                return QCoreApplication::translate(
                           "Export",
                           "This export would hold %1 displays, more than the %2 an export may "
                           "have. Narrow it with --from and --count, such as --from %3 --count %4.")
                    .arg(numberText(problem.number), numberText(maxExportFrames))
                    .arg(problem.from)
                    .arg(maxExportFrames);
            }
            //: %1 the displays asked for, %2 the most an export may hold.
            return QCoreApplication::translate(
                       "Export",
                       "This export would hold %1 displays, more than the %2 an export may have. "
                       "Narrow it: give From move a later move, or Displays a number of %2 or "
                       "fewer.")
                .arg(numberText(problem.number), numberText(maxExportFrames));
        case Why::RangeOfAGame:
            return QCoreApplication::translate(
                "Export",
                "A game by hand is exported as a picture of the position shown: end the "
                "file's name in .png or .svg.");
        case Why::BadPace:
            //: %1 and %2 are the fewest and the most milliseconds a move of an animation.
            return QCoreApplication::translate(
                       "Export", "The pace of an animation is from %1 to %2 milliseconds a move.")
                .arg(minPace)
                .arg(maxPace);
        case Why::WriteFailed:
            //: %1 is the file's name, %2 what the system said went wrong.
            return QCoreApplication::translate("Export", "%1 could not be written: %2")
                .arg(file, problem.detail);
    }
    return {};
}

}  // namespace hanoi4::window
