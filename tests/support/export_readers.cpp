// The exports read back by other libraries and programs than the ones that wrote them.
#include "tests/support/export_readers.h"

#include <gif_lib.h>

#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>

namespace hanoi4::testing {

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
        DGifCloseFile(gif, &code);
        return read;
    }
    read.size = QSize(gif->SWidth, gif->SHeight);
    read.frames = gif->ImageCount;
    QImage shown(read.size, QImage::Format_RGB32);
    shown.fill(Qt::black);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        GraphicsControlBlock control{};
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        DGifSavedExtensionToGCB(gif, i, &control);
        read.delays.push_back(control.DelayTime);
        const ColorMapObject* map =
            image.ImageDesc.ColorMap != nullptr ? image.ImageDesc.ColorMap : gif->SColorMap;
        const GifImageDesc& place = image.ImageDesc;
        for (int y = 0; y < place.Height; ++y) {
            for (int x = 0; x < place.Width; ++x) {
                const int index = image.RasterBits[y * place.Width + x];
                if (index == control.TransparentColor || map == nullptr ||
                    index >= map->ColorCount) {
                    continue;
                }
                const GifColorType& colour = map->Colors[index];
                shown.setPixel(place.Left + x, place.Top + y,
                               qRgb(colour.Red, colour.Green, colour.Blue));
            }
        }
        read.shown.push_back(shown.copy());
    }
    DGifCloseFile(gif, &code);
    return read;
}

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
    QTemporaryDir pages;
    QProcess draw;
    draw.start(
        QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-f"),
         QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
         QStringLiteral("-singlefile"), path, pages.filePath(QStringLiteral("page"))});
    if (!draw.waitForFinished(60000) || draw.exitCode() != 0) {
        read.error =
            QStringLiteral("pdftoppm: ") + QString::fromLocal8Bit(draw.readAllStandardError());
        return read;
    }
    read.firstPage = QImage(pages.filePath(QStringLiteral("page.png")));
    return read;
}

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

QImage readPng(const QString& path) {
    QImageReader reader(path, "png");
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

}  // namespace hanoi4::testing
