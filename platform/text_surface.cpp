/*
 * Keeps the printed text as lines and tracks the print position. print writes each item to the
 * current line, formatting integers through formatInteger. A LineBreak mark moves to the next
 * line, reusing a line kept from before a clear when there is one. clear empties the lines up to
 * the print position but keeps the strings and their storage.
 */
#include "platform/text_surface.h"

#include <array>
#include <charconv>

namespace hanoi4::platform {
namespace {

// Wide enough for the step line with a 64-bit count and for a row of three-digit cells.
constexpr std::size_t reservedLineWidth = 64;

}  // namespace

std::string_view formatInteger(std::int64_t value, std::span<char, formattedIntegerCapacity> out) {
    char* first = out.data();
    // Non-negative values take a space in the sign position, so 42 becomes " 42 " and -42 becomes
    // "-42 ".
    if (value >= 0) {
        *first++ = ' ';
    }
    // The last byte of the buffer is held back for the trailing space.
    const auto [end, ec] = std::to_chars(first, out.data() + out.size() - 1, value);
    (void)ec;  // 22 characters hold any 64-bit value with its sign and the trailing space
    *end = ' ';
    return {out.data(), static_cast<std::size_t>(end + 1 - out.data())};
}

TextSurface::TextSurface() {
    lines_.reserve(reservedLines);
    lines_.emplace_back().reserve(reservedLineWidth);
}

void TextSurface::clear() noexcept {
    for (std::size_t i = 0; i <= current_; ++i) {
        lines_[i].clear();
    }
    current_ = 0;
}

void TextSurface::print(std::initializer_list<PrintItem> items) {
    // A statement with no items just ends the line.
    if (items.size() == 0) {
        newLine();
        return;
    }
    for (const PrintItem& item : items) {
        if (const auto* text = std::get_if<std::string_view>(&item.value)) {
            write(*text);
        } else {
            std::array<char, formattedIntegerCapacity> buffer{};
            write(formatInteger(std::get<std::int64_t>(item.value), buffer));
        }
        if (item.mark == Mark::LineBreak) {
            newLine();
        }
    }
}

std::span<const std::string> TextSurface::lines() const noexcept {
    const bool currentStarted = !lines_[current_].empty();
    // The current line counts only once something is written on it, so a trailing line break adds
    // no empty line.
    return {lines_.data(), current_ + (currentStarted ? 1 : 0)};
}

std::string TextSurface::text() const {
    std::string all;
    for (const std::string& line : lines()) {
        all += line;
        all += '\n';
    }
    return all;
}

void TextSurface::write(std::string_view text) {
    lines_[current_] += text;
}

void TextSurface::newLine() {
    ++current_;
    // A line is added only when the print position passes every kept line; otherwise a cleared
    // line and its reserved storage are reused.
    if (current_ == lines_.size()) {
        lines_.emplace_back().reserve(reservedLineWidth);
    }
}

}  // namespace hanoi4::platform
