// The window's icon, read from the raw images built into the program as each size is asked for.
#include "window_icon.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <algorithm>
#include <array>

namespace hanoi4::window {
namespace {

// The sides the build draws the icon at, smallest first (window/shell/CMakeLists.txt).
constexpr std::array drawnSides{HANOI4_ICON_SIDES};

// The icon at `side` pixels as the build drew it. The pixmap reads the resource's bytes where
// they are, and owns them once they had to be unpacked, so nothing is copied.
QPixmap drawn(int side) {
    auto* bytes = new QByteArray(
        QResource(QStringLiteral(":/icons/icon-%1.argb").arg(side)).uncompressedData());
    if (bytes->size() != static_cast<qsizetype>(side) * side * 4) {
        delete bytes;
        return {};
    }
    QImage image(
        reinterpret_cast<const uchar*>(bytes->constData()), side, side, QImage::Format_ARGB32,
        [](void* owned) { delete static_cast<QByteArray*>(owned); }, bytes);
    // Kept as drawn: the window system takes unpremultiplied pixels, so the icon reaches it
    // without a conversion.
    return QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
}

// The drawn side that serves `size` best, as Qt's own icons choose: the smallest that covers it,
// or else the largest.
int bestSide(QSize size) {
    const qint64 area = static_cast<qint64>(size.width()) * size.height();
    for (const int side : drawnSides) {
        if (static_cast<qint64>(side) * side >= area) {
            return side;
        }
    }
    return drawnSides.back();
}

// The size the icon is shown at when `side` is chosen for `size`: scaled down to fit, never up.
QSize fitted(int side, QSize size) {
    QSize shown(side, side);
    if (shown.width() > size.width() || shown.height() > size.height()) {
        shown.scale(size, Qt::KeepAspectRatio);
    }
    return shown;
}

// Hands out the icon at each size as it is asked for and keeps none of them: the window system
// copies a window's icon once, when the window is made, and a kept copy of every size would only
// take memory for the rest of the run.
class BuiltInIconEngine final : public QIconEngine {
public:
    BuiltInIconEngine() = default;

    QIconEngine* clone() const override { return new BuiltInIconEngine(*this); }
    QString key() const override { return QStringLiteral("hanoi4.builtin"); }
    bool isNull() override { return false; }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off) {
            for (const int side : drawnSides) {
                sizes.append(QSize(side, side));
            }
        }
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return fitted(bestSide(size), size);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (size.isEmpty()) {
            return {};
        }
        const int side = bestSide(size);
        QPixmap pixmap = drawn(side);
        if (const QSize fitting = fitted(side, size);
            !pixmap.isNull() && fitting != pixmap.size()) {
            pixmap = pixmap.scaled(fitting, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        // A disabled or selected look is drawn by the style, as for any icon made of pixmaps.
        return mode == QIcon::Normal ? pixmap : QIcon(pixmap).pixmap(size, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal scale =
            painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1;
        painter->drawPixmap(rect, pixmap(rect.size() * scale, mode, state));
    }

private:
    BuiltInIconEngine(const BuiltInIconEngine&) = default;
};

}  // namespace

QIcon builtInIcon() {
    return QIcon(new BuiltInIconEngine);
}

}  // namespace hanoi4::window
