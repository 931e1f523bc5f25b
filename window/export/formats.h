#pragma once
// The export formats that need a library of their own, scalable pictures through Qt's SVG module
// and animations through giflib, live in a module that the program loads at the first export that
// asks for one: a start, which exports nothing, loads neither library. This is what the module and
// the program share.

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QIODevice;
class QPainter;

namespace hanoi4::window {

// An animation written frame by frame.
class AnimationWriter {
public:
    AnimationWriter() = default;
    virtual ~AnimationWriter() = default;
    AnimationWriter(const AnimationWriter&) = delete;
    AnimationWriter& operator=(const AnimationWriter&) = delete;

    // Adds `frame`, of the animation's size and in QImage::Format_RGB32. False when it could not
    // be written; error() says why. `changed`, when given, holds every place where the frame may
    // differ from the one before: only there is it compared, and the rest is taken as it was.
    virtual bool add(const QImage& frame, const std::optional<std::vector<QRect>>& changed) = 0;
    // Ends the file. False when it could not be written.
    virtual bool finish() = 0;
    [[nodiscard]] virtual QString error() const = 0;
};

// The module's entries.
struct ExportFormats {
    // An animated GIF of frames of `size`, each shown for `pace` milliseconds, played over and
    // over, written to `out`.
    std::unique_ptr<AnimationWriter> (*animation)(QIODevice& out, QSize size, int pace);
    // An SVG picture of `size` titled `title`, drawn by `paint`, written to `out`. False when
    // nothing could be drawn on it.
    bool (*picture)(QIODevice& out, QSize size, const QString& title,
                    const std::function<void(QPainter&)>& paint);
};

// The name of the function through which the module hands over its entries.
inline constexpr char exportFormatsEntry[] = "hanoi4ExportFormats";
using ExportFormatsEntry = const ExportFormats* (*)();

// The module's entries, loaded at the first call from where the build puts the module beside the
// program, and the program's install beside it; null, with `error` saying why, when it cannot be.
[[nodiscard]] const ExportFormats* exportFormats(QString& error);

}  // namespace hanoi4::window
