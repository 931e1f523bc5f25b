#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hanoi4::platform {

// What follows an item of a print statement.
enum class Mark {
    Then,       // the next item follows directly
    LineBreak,  // the print position moves to the start of the next line
    Stay,       // the statement ends and the print position stays behind the item
};

struct PrintItem {
    std::variant<std::string_view, std::int64_t> value;
    Mark mark = Mark::LineBreak;
};

// Writes an integer as a sign position (space or minus), its digits and one trailing space.
// Returns the characters written into `out`, which must hold formattedIntegerCapacity.
inline constexpr std::size_t formattedIntegerCapacity = 22;
[[nodiscard]] std::string_view formatInteger(std::int64_t value,
                                             std::span<char, formattedIntegerCapacity> out);

// Room for the tallest board, its step line, its empty line and the closing line.
inline constexpr std::size_t reservedLines = 104;

// The lines printed on the window since the last clear, and the print position.
// Cleared lines keep their storage, so printing a board of the same size again allocates nothing.
class TextSurface {
public:
    TextSurface();

    void clear() noexcept;
    void print(std::initializer_list<PrintItem> items);
    void print(const PrintItem& item) { print({item}); }

    // Every line that has been started, the one holding the print position included when it is
    // not empty.
    [[nodiscard]] std::span<const std::string> lines() const noexcept;
    [[nodiscard]] std::size_t lineCount() const noexcept { return lines().size(); }

    // The whole text, every line ended by a newline.
    [[nodiscard]] std::string text() const;

private:
    void write(std::string_view text);
    void newLine();

    std::vector<std::string> lines_;
    std::size_t current_ = 0;  // index of the line holding the print position
};

}  // namespace hanoi4::platform
