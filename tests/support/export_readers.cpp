// The exports read back by other libraries and programs than the ones that wrote them.
#include "tests/support/export_readers.h"

#include <gif_lib.h>

#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>

namespace hanoi4::testing {

// Every frame is decoded by giflib and painted over the picture left by the frames before it,
// starting from black, so shown[i] is what a viewer shows after frame i. If the open or the full
// read fails, only error is set and the other fields keep their defaults.
GifRead readGif(const QString& path) {
    GifRead read;
    int code = 0;
    GifFileType* gif = DGifOpenFileName(path.toLocal8Bit().constData(), &code);
    if (gif == nullptr) {
        read.error = QString::fromUtf8(GifErrorString(code));
        return read;
    }
    if (DGifSlurp(gif) != GIF_OK) {
        read.error = QString::fromUtf8(GifErrorString(gif->Error));
        // The file is closed before returning on a failed read as well as on success.
        DGifCloseFile(gif, &code);
        return read;
    }
    read.size = QSize(gif->SWidth, gif->SHeight);
    read.frames = gif->ImageCount;
    QImage shown(read.size, QImage::Format_RGB32);
    shown.fill(Qt::black);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        // Starts zeroed and with no transparent colour before the frame's control block is read
        // into it.
        GraphicsControlBlock control{};
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        DGifSavedExtensionToGCB(gif, i, &control);
        read.delays.push_back(control.DelayTime);
        // A frame's own colour map wins over the screen's; with neither, every pixel of the frame
        // is skipped.
        const ColorMapObject* map =
            image.ImageDesc.ColorMap != nullptr ? image.ImageDesc.ColorMap : gif->SColorMap;
        const GifImageDesc& place = image.ImageDesc;
        for (int y = 0; y < place.Height; ++y) {
            for (int x = 0; x < place.Width; ++x) {
                // The raster is row by row at the frame's own width, and Left and Top place it on
                // the screen.
                const int index = image.RasterBits[y * place.Width + x];
                // A skipped pixel keeps the colour the earlier frames left there, as a viewer
                // keeps it.
                if (index == control.TransparentColor || map == nullptr ||
                    index >= map->ColorCount) {
                    continue;
                }
                const GifColorType& colour = map->Colors[index];
                shown.setPixel(place.Left + x, place.Top + y,
                               qRgb(colour.Red, colour.Green, colour.Blue));
            }
        }
        // A copy of the picture so far is stored, so later frames painting on it leave this entry
        // as it is.
        read.shown.push_back(shown.copy());
    }
    DGifCloseFile(gif, &code);
    return read;
}

// Runs pdfinfo, pdftoppm and pdftotext in turn, each allowed a minute. The first failure sets
// error to the tool's name and its error output and returns what was gathered before it.
PdfRead readPdf(const QString& path) {
    PdfRead read;
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    if (!info.waitForFinished(60000) || info.exitCode() != 0) {
        read.error =
            QStringLiteral("pdfinfo: ") + QString::fromLocal8Bit(info.readAllStandardError());
        return read;
    }
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    // With no Pages line the capture is empty and toInt gives 0.
    read.pages = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                    QRegularExpression::MultilineOption)
                     .match(text)
                     .captured(1)
                     .toInt();
    read.title =
        QRegularExpression(QStringLiteral("^Title:\\s+(.*)$"), QRegularExpression::MultilineOption)
            .match(text)
            .captured(1)
            .trimmed();
    // The directory and the page images are removed when this returns, after each image has been
    // loaded into drawn.
    QTemporaryDir pages;
    QProcess draw;
    draw.start(QStringLiteral("pdftoppm"),
               {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(PdfRead::dotsPerInch),
                path, pages.filePath(QStringLiteral("page"))});
    if (!draw.waitForFinished(60000) || draw.exitCode() != 0) {
        read.error =
            QStringLiteral("pdftoppm: ") + QString::fromLocal8Bit(draw.readAllStandardError());
        return read;
    }
    // pdftoppm numbers the pages with as many figures as the last one's number has.
    const QStringList drawn =
        QDir(pages.path()).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name);
    for (const QString& page : drawn) {
        read.drawn.push_back(QImage(pages.filePath(page)).convertToFormat(QImage::Format_RGB32));
    }
    QProcess words;
    // The trailing "-" sends the text to standard output, which is read below.
    words.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                              QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!words.waitForFinished(60000) || words.exitCode() != 0) {
        read.error =
            QStringLiteral("pdftotext: ") + QString::fromLocal8Bit(words.readAllStandardError());
        return read;
    }
    read.text = QString::fromUtf8(words.readAllStandardOutput());
    return read;
}

namespace {

// The standard board's blue, where nothing is drawn, and its smoothed edges towards the rods and
// the floor, which keep its hue.
bool isBoardBlue(QRgb pixel) {
    // True when each channel is within 11 of the board's blue.
    const QColor seen(pixel);
    return std::abs(seen.red() - 0x3A) < 12 && std::abs(seen.green() - 0x6E) < 12 &&
           std::abs(seen.blue() - 0xA5) < 12;
}

// Greys fail on saturation, since their hue is reported as -1 and would pass the hue test; dark
// pixels fail on value.
bool isDiscColour(QRgb pixel) {
    const QColor seen = QColor(pixel).toHsv();
    // The discs' hues leave out the board's blues; a grey has no hue.
    constexpr int blueFrom = 185;
    constexpr int blueTo = 245;
    return seen.hsvSaturation() > 80 && seen.value() > 60 &&
           (seen.hsvHue() < blueFrom || seen.hsvHue() > blueTo);
}

}  // namespace

// gap counts the non-blue rows since the last blue one and starts above floorRows, so the first
// blue row opens a board. A blue row after at most three non-blue rows widens the current board by
// rectangle union; after four or more it opens a new one. For example, blue rows 10 to 40 and 43
// to 80 make one board from row 10 to row 80.
std::vector<QImage> boardsDrawn(const PdfRead& pdf) {
    // A row belongs to a board where a tenth of the page is its blue; the floor's line and the
    // discs on it may interrupt a board for a few rows, the caption and the gap between two
    // boards for more.
    constexpr int floorRows = 3;
    std::vector<QImage> boards;
    for (const QImage& page : pdf.drawn) {
        std::vector<QRect> places;
        int gap = floorRows + 1;
        for (int y = 0; y < page.height(); ++y) {
            int blue = 0;
            int left = page.width();
            int right = -1;
            for (int x = 0; x < page.width(); ++x) {
                if (isBoardBlue(page.pixel(x, y))) {
                    ++blue;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
            // On a page 400 pixels wide a row needs at least 40 blue pixels to count.
            if (blue * 10 < page.width()) {
                ++gap;
                continue;
            }
            const QRect row(left, y, right - left + 1, 1);
            if (gap > floorRows || places.empty()) {
                places.push_back(row);
            } else {
                places.back() |= row;
            }
            gap = 0;
        }
        for (const QRect& place : places) {
            boards.push_back(page.copy(place));
        }
    }
    return boards;
}

// Column x falls in quarter x*4/width, held to 3: at width 200, x = 149 gives 596/200 = 2, the
// third peg. Rows start an eighth of the way down.
std::array<bool, 4> pegsWithDiscs(const QImage& board) {
    std::array<bool, 4> held{};
    // Below the step line, at the board's top.
    for (int y = board.height() / 8; y < board.height(); ++y) {
        for (int x = 0; x < board.width(); ++x) {
            if (isDiscColour(board.pixel(x, y))) {
                held[static_cast<std::size_t>(std::min(3, x * 4 / board.width()))] = true;
            }
        }
    }
    return held;
}

// Parts the SVG leaves unpainted stay black.
QImage readSvg(const QString& path) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        return {};
    }
    QImage image(renderer.defaultSize(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// The format is fixed to PNG whatever the file's name, and a failed read gives a null image, which
// stays null after conversion.
QImage readPng(const QString& path) {
    QImageReader reader(path, "png");
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

}  // namespace hanoi4::testing
