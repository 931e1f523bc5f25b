#pragma once

// Readers of the exports that share no code with the program's writers: giflib's decoder for the
// animations, Qt's SVG renderer and image reader for the pictures, and poppler's pdfinfo, pdftoppm
// and pdftotext for the handouts.

#include <QImage>
#include <QSize>
#include <QString>
#include <array>
#include <vector>

namespace hanoi4::testing {

struct GifRead {
    QString error;  // empty when the file was read
    QSize size;
    int frames = 0;
    // Each frame's time, in hundredths of a second.
    std::vector<int> delays;
    // The picture after each frame, as a viewer shows it.
    std::vector<QImage> shown;
};
[[nodiscard]] GifRead readGif(const QString& path);

struct PdfRead {
    QString error;
    int pages = 0;
    QString title;
    // Every page as pdftoppm draws it, at `dotsPerInch`.
    std::vector<QImage> drawn;
    // The words of every page as pdftotext reads them, in their order on the page.
    QString text;
    static constexpr int dotsPerInch = 50;
};
[[nodiscard]] PdfRead readPdf(const QString& path);
// The boards of discs a handout draws, page by page and top to bottom, each cut out of its page:
// a rectangle of the board's blue at least a tenth of the page wide.
[[nodiscard]] std::vector<QImage> boardsDrawn(const PdfRead& pdf);
// Which of the four pegs of a board's picture hold a disc: a disc's colour, which is never the
// board's blue nor a grey, in that quarter of the picture below its step line.
[[nodiscard]] std::array<bool, 4> pegsWithDiscs(const QImage& board);

// The picture as Qt's SVG renderer draws it at its own size; null when it cannot be read.
[[nodiscard]] QImage readSvg(const QString& path);
// The picture as Qt's image reader reads a PNG; null when it cannot be read.
[[nodiscard]] QImage readPng(const QString& path);

}  // namespace hanoi4::testing
