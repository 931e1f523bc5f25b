// Draws the program's SVG icon at each size a window icon is asked for, at build time, as raw
// unpremultiplied ARGB pixels, as the X window system takes a window's icon: the window then
// makes its icon without an image reader, which would load every image format plugin, the SVG
// engine among them, at every start, and hands it over without converting it.
// Usage: rasterize SVG OUTPUT_FOLDER SIZE...
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdio>

int main(int argc, char* argv[]) {
    // Nothing is shown: the offscreen platform needs no display where the build runs.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 4) {
        std::fputs("usage: rasterize SVG OUTPUT_FOLDER SIZE...\n", stderr);
        return 2;
    }
    const QIcon icon(arguments[1]);
    if (icon.isNull()) {
        std::fputs("rasterize: the SVG icon engine cannot read the icon\n", stderr);
        return 1;
    }
    const QDir folder(arguments[2]);
    for (qsizetype i = 3; i < arguments.size(); ++i) {
        const int size = arguments[i].toInt();
        const QString file = folder.filePath(QStringLiteral("icon-%1.argb").arg(size));
        const QImage image =
            icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        QFile out(file);
        if (size <= 0 || image.size() != QSize(size, size) || !out.open(QIODevice::WriteOnly) ||
            out.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) !=
                image.sizeInBytes()) {
            std::fprintf(stderr, "rasterize: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
