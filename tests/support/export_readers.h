#pragma once

// Readers of the exports that share no code with the program's writers: giflib's decoder for the
// animations, Qt's SVG renderer and image reader for the pictures, and poppler's pdfinfo and
// pdftoppm for the handouts.

#include <QImage>
#include <QSize>
#include <QString>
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
    // The first page as pdftoppm draws it.
    QImage firstPage;
};
[[nodiscard]] PdfRead readPdf(const QString& path);

// The picture as Qt's SVG renderer draws it at its own size; null when it cannot be read.
[[nodiscard]] QImage readSvg(const QString& path);
// The picture as Qt's image reader reads a PNG; null when it cannot be read.
[[nodiscard]] QImage readPng(const QString& path);

}  // namespace hanoi4::testing
