#pragma once
// An animated GIF written frame by frame through giflib: each frame after the first holds only
// the part of the picture that changed, the rest left transparent over the frame before, so that
// a move costs a few lines of the picture rather than the whole of it.

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "formats.h"

class QIODevice;
struct GifFileType;

namespace hanoi4::window {

// Built into the export formats' module only (formats.h), as it alone links giflib.
class GifWriter final : public AnimationWriter {
public:
    // Writes to `out` frames of `size`, each shown for `pace` milliseconds, played over and over.
    GifWriter(QIODevice& out, QSize size, int pace);
    ~GifWriter() override;

    bool add(const QImage& frame, const std::optional<std::vector<QRect>>& changed) override;
    bool finish() override;
    [[nodiscard]] QString error() const override { return error_; }

private:
    bool begin(const QImage& first);
    // The colour map's index for `colour`, taken into the map while there is room, and otherwise
    // the nearest colour's in it.
    std::uint8_t indexOf(std::uint32_t colour);
    bool putFrame(int left, int top, int width, int height, bool transparent);
    // The frame's pace, its place, and its own colour map when it needs one.
    bool putHeader(int left, int top, int width, int height, bool transparent, bool ownMap);
    // Writes the indices of the frame's part through giflib as codes compressed here: most of a
    // move's part is as before, and long runs of the transparent index are compressed a run at a
    // time rather than a pixel at a time.
    bool putCompressed();
    // The rows of the part that changed, and in each the columns from the first changed pixel to
    // the last; a row with none has an empty span.
    struct Span {
        int from = 0;
        int to = -1;
    };
    bool addKnown(const QImage& frame, const std::vector<QRect>& changed);
    bool failed(int code);

    QIODevice& out_;
    QSize size_;
    int delay_;  // in hundredths of a second
    GifFileType* gif_ = nullptr;
    QString error_;
    // The frame shown so far, which the next one is compared with.
    QImage shown_;
    // The colours in the map, and where each colour met so far is found in it.
    std::vector<std::uint32_t> colours_;
    std::unordered_map<std::uint32_t, std::uint8_t> index_;
    // The colours written in the file's own map; a frame that needs any of the rest carries a map
    // of its own.
    std::size_t globalColours_ = 0;
    // The indices of the part of the frame being written.
    std::vector<std::uint8_t> pixels_;
    std::vector<Span> spans_;
    // The compressor's table: for a code and the index after it, the code of the two together,
    // marked with the generation it was made in, so that starting afresh clears nothing.
    std::vector<std::uint32_t> table_;
    std::uint32_t generation_ = 0;
    std::vector<std::uint8_t> blocks_;
};

}  // namespace hanoi4::window
