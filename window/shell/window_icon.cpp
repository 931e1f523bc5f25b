// The window's icon, read from the raw images built into the program.
#include "window_icon.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <cmath>

namespace hanoi4::window {

QIcon builtInIcon() {
    QIcon icon;
    const QDir icons(QStringLiteral(":/icons"));
    for (const QString& name : icons.entryList(QDir::Files)) {
        QFile file(icons.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray pixels = file.readAll();
        const int side = static_cast<int>(std::lround(std::sqrt(pixels.size() / 4)));
        if (side > 0 && static_cast<qsizetype>(side) * side * 4 == pixels.size()) {
            const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), side, side,
                               QImage::Format_ARGB32_Premultiplied);
            // Copied, as the image only borrows the bytes.
            icon.addPixmap(QPixmap::fromImage(image.copy()));
        }
    }
    return icon;
}

}  // namespace hanoi4::window
