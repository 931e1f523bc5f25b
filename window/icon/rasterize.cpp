// Draws the program's SVG icon at each size a window icon is asked for, as PNG files, at build
// time: the window then shows its icon without loading the SVG engine at every start.
// Usage: rasterize SVG OUTPUT_FOLDER SIZE...
#include <QDir>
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
        const QString file = folder.filePath(QStringLiteral("icon-%1.png").arg(size));
        if (size <= 0 || !icon.pixmap(size, size).toImage().save(file)) {
            std::fprintf(stderr, "rasterize: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
