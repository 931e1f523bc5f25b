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

// GIF's LZW over the frame's indices, written as giflib takes compressed data: sub-blocks of at
// most 255 bytes, each after its length. A run of the transparent index T extends the current
// string of T's to the longest one in the table at once, so that a run costs a few steps however
// long it is; what comes out is what the usual encoder makes of the same pixels.
class Compressor {
public:
    Compressor(std::vector<std::uint32_t>& table, std::uint32_t& generation,
               std::vector<std::uint8_t>& out)
        : table_(table), generation_(generation), out_(out) {
        out_.clear();
        lengthAt_ = 0;
        out_.push_back(0);
        restart();
        put(clearCode, codeSize_);
    }

    void pixel(std::uint8_t index) {
        if (current_ < 0) {
            current_ = index;
            runLength_ = 0;
        } else if (const int code = find(current_, index); code >= 0) {
            current_ = code;
            runLength_ = 0;
        } else {
            miss(index);
        }
    }

    void run(std::int64_t length) {
        while (length > 0) {
            if (current_ < 0) {
                current_ = transparentIndex;
                runLength_ = 1;
                --length;
            } else if (runLength_ > 0) {
                const auto longest =
                    static_cast<int>(std::min<std::int64_t>(runMax_, runLength_ + length));
                if (longest > runLength_) {
                    length -= longest - runLength_;
                    runLength_ = longest;
                    current_ = runCode_[static_cast<std::size_t>(longest)];
                } else {
                    miss(transparentIndex);
                    --length;
                }
            } else if (const int code = find(current_, transparentIndex); code >= 0) {
                current_ = code;
                --length;
            } else {
                miss(transparentIndex);
                --length;
            }
        }
    }

    void finish() {
        if (current_ >= 0) {
            put(current_, codeSize_);
        }
        // As the common encoders end: a clear, after which the end code has the first width.
        put(clearCode, codeSize_);
        put(endCode, firstCodeSize);
        if (bitCount_ > 0) {
            byte(static_cast<std::uint8_t>(bits_ & 0xFF));
        }
        out_[lengthAt_] = static_cast<std::uint8_t>(out_.size() - lengthAt_ - 1);
        if (out_[lengthAt_] == 0) {
            out_.pop_back();
        }
    }

private:
    static constexpr int clearCode = 256;
    static constexpr int endCode = 257;
    static constexpr int firstCodeSize = 9;
    static constexpr int lastCode = 4095;

    int find(int prefix, std::uint8_t index) const {
        const std::uint32_t entry = table_[static_cast<std::size_t>(prefix) << 8 | index];
        return entry >> 12 == generation_ ? static_cast<int>(entry & 0xFFF) : -1;
    }

    void restart() {
        if (++generation_ >= (1U << 20)) {
            std::fill(table_.begin(), table_.end(), 0);
            generation_ = 1;
        }
        codeSize_ = firstCodeSize;
        maxCode_ = endCode;
        runMax_ = 1;
        runCode_[1] = transparentIndex;
    }

    void miss(std::uint8_t next) {
        put(current_, codeSize_);
        ++maxCode_;
        table_[static_cast<std::size_t>(current_) << 8 | next] =
            generation_ << 12 | static_cast<std::uint32_t>(maxCode_);
        if (runLength_ > 0 && next == transparentIndex) {
            runMax_ = runLength_ + 1;
            runCode_[static_cast<std::size_t>(runMax_)] = static_cast<std::uint16_t>(maxCode_);
        }
        if (maxCode_ >= 1 << codeSize_) {
            ++codeSize_;
        }
        if (maxCode_ == lastCode) {
            put(clearCode, codeSize_);
            restart();
        }
        current_ = next;
        runLength_ = next == transparentIndex ? 1 : 0;
    }

    void put(int code, int size) {
        bits_ |= static_cast<std::uint64_t>(code) << bitCount_;
        bitCount_ += size;
        while (bitCount_ >= 8) {
            byte(static_cast<std::uint8_t>(bits_ & 0xFF));
            bits_ >>= 8;
            bitCount_ -= 8;
        }
    }

    void byte(std::uint8_t value) {
        if (out_.size() - lengthAt_ - 1 == 255) {
            out_[lengthAt_] = 255;
            lengthAt_ = out_.size();
            out_.push_back(0);
        }
        out_.push_back(value);
    }

    std::vector<std::uint32_t>& table_;
    std::uint32_t& generation_;
    std::vector<std::uint8_t>& out_;
    std::size_t lengthAt_ = 0;
    int codeSize_ = firstCodeSize;
    int maxCode_ = endCode;
    int current_ = -1;
    // The current string is this many T's; 0 when it is not T's alone.
    int runLength_ = 0;
    // The codes of the strings of 1 to runMax_ T's in the table.
    int runMax_ = 1;
    std::array<std::uint16_t, lastCode + 2> runCode_{};
    std::uint64_t bits_ = 0;
    int bitCount_ = 0;
};

int writeOut(GifFileType* gif, const GifByteType* bytes, int length) {
    auto* out = static_cast<QIODevice*>(gif->UserData);
    const qint64 written = out->write(reinterpret_cast<const char*>(bytes), length);
    return written == length ? length : 0;
}

}  // namespace

GifWriter::GifWriter(QIODevice& out, QSize size, int pace)
    : out_(out), size_(size), delay_(std::max(1, (pace + 5) / 10)), table_(std::size_t{1} << 20) {}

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

bool GifWriter::add(const QImage& frame, const std::optional<std::vector<QRect>>& changed) {
    const bool first = gif_ == nullptr;
    if (first && !begin(frame)) {
        return false;
    }
    if (!first && changed) {
        return addKnown(frame, *changed);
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

bool GifWriter::addKnown(const QImage& frame, const std::vector<QRect>& changed) {
    constexpr int chunk = 16;
    const auto row = [](const QImage& image, int y) {
        return reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
    };
    spans_.assign(static_cast<std::size_t>(size_.height()), Span{});
    int top = size_.height();
    int bottom = -1;
    int left = size_.width();
    int right = -1;
    for (const QRect& place : changed) {
        const QRect part = place.intersected(QRect(QPoint(), size_));
        for (int y = part.top(); y <= part.bottom(); ++y) {
            const std::uint32_t* now = row(frame, y);
            const std::uint32_t* was = row(shown_, y);
            // Most rows of a place are as they were, and a changed one differs in a few pixels:
            // whole stretches are compared at once, then the pixels of the one that differs.
            int from = part.left();
            while (from + chunk <= part.right() + 1 &&
                   std::memcmp(now + from, was + from, chunk * sizeof(std::uint32_t)) == 0) {
                from += chunk;
            }
            while (from <= part.right() && now[from] == was[from]) {
                ++from;
            }
            if (from > part.right()) {
                continue;
            }
            int to = part.right();
            while (to - chunk + 1 > from && std::memcmp(now + to - chunk + 1, was + to - chunk + 1,
                                                        chunk * sizeof(std::uint32_t)) == 0) {
                to -= chunk;
            }
            while (now[to] == was[to]) {
                --to;
            }
            Span& span = spans_[static_cast<std::size_t>(y)];
            span = span.to < span.from ? Span{from, to}
                                       : Span{std::min(span.from, from), std::max(span.to, to)};
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            left = std::min(left, from);
            right = std::max(right, to);
        }
    }
    if (bottom < 0) {
        // Nothing moved: a pixel as it was keeps the frame, and its time, in the file.
        top = bottom = left = right = 0;
    }
    Compressor compressor(table_, generation_, blocks_);
    std::uint8_t highest = 0;
    // RGB32 colours are opaque: this one stands for none yet.
    std::uint32_t lastColour = 0;
    std::uint8_t lastIndex = 0;
    std::int64_t pending = 0;  // transparent pixels not yet handed over
    for (int y = top; y <= bottom; ++y) {
        const Span& span = spans_[static_cast<std::size_t>(y)];
        if (span.to < span.from) {
            pending += right - left + 1;
            continue;
        }
        pending += span.from - left;
        const std::uint32_t* now = row(frame, y);
        const std::uint32_t* was = row(shown_, y);
        for (int x = span.from; x <= span.to; ++x) {
            if (now[x] == was[x]) {
                ++pending;
                continue;
            }
            compressor.run(pending);
            pending = 0;
            if (now[x] != lastColour) {
                lastColour = now[x];
                lastIndex = indexOf(lastColour);
                highest = std::max(highest, lastIndex);
            }
            compressor.pixel(lastIndex);
        }
        pending += right - span.to;
        std::memcpy(shown_.scanLine(y) + span.from * 4, now + span.from,
                    static_cast<std::size_t>(span.to - span.from + 1) * sizeof(std::uint32_t));
    }
    compressor.run(pending);
    compressor.finish();
    if (!putHeader(left, top, right - left + 1, bottom - top + 1, true,
                   highest >= globalColours_)) {
        return false;
    }
    // giflib has written the code size with the image's place; the codes follow as they are.
    bool firstBlock = true;
    for (std::size_t at = 0; at < blocks_.size(); at += blocks_[at] + 1U) {
        const int put =
            firstBlock ? EGifPutCode(gif_, 8, &blocks_[at]) : EGifPutCodeNext(gif_, &blocks_[at]);
        firstBlock = false;
        if (put == GIF_ERROR) {
            return failed(gif_->Error);
        }
    }
    if (EGifPutCodeNext(gif_, nullptr) == GIF_ERROR) {
        return failed(gif_->Error);
    }
    return true;
}

bool GifWriter::putHeader(int left, int top, int width, int height, bool transparent, bool ownMap) {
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
    if (ownMap) {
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
    return put != GIF_ERROR || failed(gif_->Error);
}

bool GifWriter::putFrame(int left, int top, int width, int height, bool transparent) {
    const bool ownMap = colours_.size() > globalColours_ &&
                        std::any_of(pixels_.begin(), pixels_.end(), [this](std::uint8_t index) {
                            return index != transparentIndex && index >= globalColours_;
                        });
    if (!putHeader(left, top, width, height, transparent, ownMap)) {
        return false;
    }
    if (EGifPutLine(gif_, pixels_.data(), static_cast<int>(pixels_.size())) == GIF_ERROR) {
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
