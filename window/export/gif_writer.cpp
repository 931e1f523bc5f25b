// The animation's file, through giflib: the colour map, the changed part of each frame, and the
// pace and the looping that viewers read.
#include "gif_writer.h"

#include <gif_lib.h>

#include <QIODevice>
#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace hanoi4::window {
namespace {

// The last index of the map stands for "as the frame before"; the others for colours.
constexpr int mapSize = 256;
constexpr std::uint8_t transparentIndex = mapSize - 1;
constexpr std::size_t colourRoom = mapSize - 1;

int writeOut(GifFileType* gif, const GifByteType* bytes, int length) {
    auto* out = static_cast<QIODevice*>(gif->UserData);
    const qint64 written = out->write(reinterpret_cast<const char*>(bytes), length);
    return written == length ? length : 0;
}

}  // namespace

GifWriter::GifWriter(QIODevice& out, QSize size, int pace)
    : out_(out), size_(size), delay_(std::max(1, (pace + 5) / 10)) {}

GifWriter::~GifWriter() {
    if (gif_ != nullptr) {
        int code = 0;
        EGifCloseFile(gif_, &code);
    }
}

bool GifWriter::failed(int code) {
    // A write that failed is the device's to explain: the disc is full, say.
    error_ = code == E_GIF_ERR_WRITE_FAILED && !out_.errorString().isEmpty()
                 ? out_.errorString()
                 : QString::fromUtf8(GifErrorString(code));
    return false;
}

std::uint8_t GifWriter::indexOf(std::uint32_t colour) {
    if (const auto found = index_.find(colour); found != index_.end()) {
        return found->second;
    }
    std::uint8_t index = 0;
    if (colours_.size() < colourRoom) {
        index = static_cast<std::uint8_t>(colours_.size());
        colours_.push_back(colour);
    } else {
        // A board never has this many colours; something drawn smoothly might.
        int nearest = std::numeric_limits<int>::max();
        for (std::size_t i = 0; i < colours_.size(); ++i) {
            const int red = qRed(colours_[i]) - qRed(colour);
            const int green = qGreen(colours_[i]) - qGreen(colour);
            const int blue = qBlue(colours_[i]) - qBlue(colour);
            const int distance = red * red + green * green + blue * blue;
            if (distance < nearest) {
                nearest = distance;
                index = static_cast<std::uint8_t>(i);
            }
        }
    }
    index_.emplace(colour, index);
    return index;
}

bool GifWriter::begin(const QImage& first) {
    // The first frame's colours make the file's map: a board shows all of its colours at once.
    for (int y = 0; y < first.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(first.constScanLine(y));
        std::uint32_t last = ~line[0];
        for (int x = 0; x < first.width(); ++x) {
            if (line[x] != last) {
                last = line[x];
                indexOf(last);
            }
        }
    }
    globalColours_ = colours_.size();
    int code = 0;
    gif_ = EGifOpen(&out_, writeOut, &code);
    if (gif_ == nullptr) {
        return failed(code);
    }
    EGifSetGifVersion(gif_, true);
    std::array<GifColorType, mapSize> entries{};
    for (std::size_t i = 0; i < colours_.size(); ++i) {
        entries[i] = {static_cast<GifByteType>(qRed(colours_[i])),
                      static_cast<GifByteType>(qGreen(colours_[i])),
                      static_cast<GifByteType>(qBlue(colours_[i]))};
    }
    ColorMapObject* map = GifMakeMapObject(mapSize, entries.data());
    const int put = EGifPutScreenDesc(gif_, size_.width(), size_.height(), 8, 0, map);
    GifFreeMapObject(map);
    if (put == GIF_ERROR) {
        return failed(gif_->Error);
    }
    // Played over and over, as slides show an animation.
    const std::array<GifByteType, 3> loop{1, 0, 0};
    if (EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(gif_, 11, "NETSCAPE2.0") == GIF_ERROR ||
        EGifPutExtensionBlock(gif_, static_cast<int>(loop.size()), loop.data()) == GIF_ERROR ||
        EGifPutExtensionTrailer(gif_) == GIF_ERROR) {
        return failed(gif_->Error);
    }
    shown_ = QImage(size_, QImage::Format_RGB32);
    return true;
}

bool GifWriter::add(const QImage& frame) {
    const bool first = gif_ == nullptr;
    if (first && !begin(frame)) {
        return false;
    }
    // The rows and columns that differ from the frame shown; the whole of the first frame.
    int top = 0;
    int bottom = size_.height() - 1;
    int left = 0;
    int right = size_.width() - 1;
    const auto rowBytes = static_cast<std::size_t>(size_.width()) * sizeof(std::uint32_t);
    const auto row = [](const QImage& image, int y) {
        return reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
    };
    if (!first) {
        top = size_.height();
        bottom = -1;
        left = size_.width();
        right = -1;
        for (int y = 0; y < size_.height(); ++y) {
            const std::uint32_t* now = row(frame, y);
            const std::uint32_t* was = row(shown_, y);
            if (std::memcmp(now, was, rowBytes) == 0) {
                continue;
            }
            top = std::min(top, y);
            bottom = y;
            int from = 0;
            while (now[from] == was[from]) {
                ++from;
            }
            int to = size_.width() - 1;
            while (now[to] == was[to]) {
                --to;
            }
            left = std::min(left, from);
            right = std::max(right, to);
        }
        if (bottom < 0) {
            // Nothing moved: a pixel as it was keeps the frame, and its time, in the file.
            top = bottom = left = right = 0;
        }
    }
    const int width = right - left + 1;
    const int height = bottom - top + 1;
    pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    std::uint8_t* out = pixels_.data();
    for (int y = top; y <= bottom; ++y) {
        const std::uint32_t* now = row(frame, y);
        const std::uint32_t* was = row(shown_, y);
        std::uint32_t lastColour = ~now[left];
        std::uint8_t lastIndex = 0;
        for (int x = left; x <= right; ++x) {
            if (!first && now[x] == was[x]) {
                *out++ = transparentIndex;
                continue;
            }
            if (now[x] != lastColour) {
                lastColour = now[x];
                lastIndex = indexOf(lastColour);
            }
            *out++ = lastIndex;
        }
        std::memcpy(shown_.scanLine(y), now, rowBytes);
    }
    return putFrame(left, top, width, height, !first);
}

bool GifWriter::putFrame(int left, int top, int width, int height, bool transparent) {
    GraphicsControlBlock control{};
    // Each frame is drawn over the one before and stays.
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = delay_;
    control.TransparentColor = transparent ? transparentIndex : NO_TRANSPARENT_COLOR;
    std::array<GifByteType, 4> extension{};
    const auto length = static_cast<int>(EGifGCBToExtension(&control, extension.data()));
    if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, length, extension.data()) == GIF_ERROR) {
        return failed(gif_->Error);
    }
    // A frame with a colour the file's map lacks carries the map with it.
    ColorMapObject* local = nullptr;
    if (colours_.size() > globalColours_ &&
        std::any_of(pixels_.begin(), pixels_.end(), [this](std::uint8_t index) {
            return index != transparentIndex && index >= globalColours_;
        })) {
        std::array<GifColorType, mapSize> entries{};
        for (std::size_t i = 0; i < colours_.size(); ++i) {
            entries[i] = {static_cast<GifByteType>(qRed(colours_[i])),
                          static_cast<GifByteType>(qGreen(colours_[i])),
                          static_cast<GifByteType>(qBlue(colours_[i]))};
        }
        local = GifMakeMapObject(mapSize, entries.data());
    }
    const int put = EGifPutImageDesc(gif_, left, top, width, height, false, local);
    GifFreeMapObject(local);
    if (put == GIF_ERROR ||
        EGifPutLine(gif_, pixels_.data(), static_cast<int>(pixels_.size())) == GIF_ERROR) {
        return failed(gif_->Error);
    }
    return true;
}

bool GifWriter::finish() {
    if (gif_ == nullptr) {
        error_ = QStringLiteral("no frame");
        return false;
    }
    int code = 0;
    const int closed = EGifCloseFile(gif_, &code);
    gif_ = nullptr;
    return closed == GIF_OK || failed(code);
}

}  // namespace hanoi4::window
