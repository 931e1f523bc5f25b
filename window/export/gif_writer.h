#pragma once
// An animated GIF written frame by frame through giflib: each frame after the first holds only
// the part of the picture that changed, the rest left transparent over the frame before, so that
// a move costs a few lines of the picture rather than the whole of it.

#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <unordered_map>
#include <vector>

class QIODevice;
struct GifFileType;

namespace hanoi4::window {

class GifWriter {
public:
    // Writes to `out` frames of `size`, each shown for `pace` milliseconds, played over and over.
    GifWriter(QIODevice& out, QSize size, int pace);
    ~GifWriter();
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    // Adds `frame`, of the size given and in QImage::Format_RGB32. False when it could not be
    // written; error() says why.
    bool add(const QImage& frame);
    // Ends the file. False when it could not be written.
    bool finish();
    [[nodiscard]] QString error() const { return error_; }

private:
    bool begin(const QImage& first);
    // The colour map's index for `colour`, taken into the map while there is room, and otherwise
    // the nearest colour's in it.
    std::uint8_t indexOf(std::uint32_t colour);
    bool putFrame(int left, int top, int width, int height, bool transparent);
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
};

}  // namespace hanoi4::window
