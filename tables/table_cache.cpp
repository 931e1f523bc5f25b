// The tables' files: their header, checksum, atomic writing and distrustful reading.
#include "tables/table_cache.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <random>
#include <system_error>
#include <vector>

#ifndef HANOI4_VERSION
#error "the build names the program's version"
#endif

namespace hanoi4::engine {

namespace {

constexpr std::array<char, 8> magic{'h', 'a', 'n', 'o', 'i', '4', 'D', 'T'};
// Raised whenever the numbering of positions or the layout below changes.
constexpr std::uint32_t format = 1;
// versionField copies at most 31 bytes and zero-fills the rest, so a longer version is cut to its
// first 31 characters.
constexpr std::size_t versionBytes = 32;

// Read and written as raw bytes. The field order gives 8 + 4 + 4 + 32 + 5 × 8 = 88 bytes with no
// padding between fields, which the static_assert checks.
struct Header {
    std::array<char, 8> magic{};
    std::uint32_t format = 0;
    std::uint32_t discs = 0;
    std::array<char, versionBytes> version{};
    std::uint64_t positions = 0;
    std::uint64_t farthestDistance = 0;
    std::uint64_t farthestCount = 0;
    std::uint64_t farthestExample = 0;
    std::uint64_t checksum = 0;
};
static_assert(sizeof(Header) == 88, "no padding in the header");

// FNV-1a over the header's bytes, then a word at a time over the table. Each step is a
// bijection of the running sum, so a change in any one word always changes the result.
constexpr std::uint64_t prime = 0x100000001b3ULL;

// Takes the header by value and zeroes checksum, so the stored sum never feeds into itself and
// writer and reader hash the same bytes.
std::uint64_t sumOfHeader(Header header) noexcept {
    header.checksum = 0;
    std::array<unsigned char, sizeof(Header)> bytes{};
    std::memcpy(bytes.data(), &header, sizeof(Header));
    std::uint64_t sum = 0xcbf29ce484222325ULL;
    for (const unsigned char byte : bytes) {
        sum = (sum ^ byte) * prime;
    }
    return sum;
}

// Goes on from a running sum, so the table's words follow the header's bytes in one chain.
std::uint64_t sumOfWords(std::uint64_t sum, const std::uint64_t* words,
                         std::size_t count) noexcept {
    for (std::size_t i = 0; i < count; ++i) {
        sum = (sum ^ words[i]) * prime;
    }
    return sum;
}

std::array<char, versionBytes> versionField(const std::string& version) noexcept {
    std::array<char, versionBytes> field{};
    std::memcpy(field.data(), version.data(), std::min(version.size(), versionBytes - 1));
    return field;
}

// Words read or written between two looks at the stop request: 8 MiB.
constexpr std::size_t wordsAtOnce = std::size_t{1} << 20;

}  // namespace

std::string programVersion() {
    return HANOI4_VERSION;
}

std::filesystem::path tableFile(const std::filesystem::path& folder, int discs) {
    return folder / ("fewest-moves-" + std::to_string(discs) + ".table");
}

std::optional<DistanceTable> readTable(const std::filesystem::path& folder, int discs,
                                       const std::string& version, const std::stop_token& stop) {
    if (discs < 1 || discs > DistanceTable::maxDiscs) {
        return std::nullopt;
    }
    const std::filesystem::path path = tableFile(folder, discs);
    std::error_code error;
    // The error_code form reports a missing file instead of throwing.
    const auto length = std::filesystem::file_size(path, error);
    const std::uint64_t positions = DistanceTable::positionsFor(discs);
    // 32 positions to a 64-bit word, rounded up: 33 positions need 2 words.
    const std::size_t wordCount = (positions + 31) / 32;
    // The exact length is checked before any read or allocation, so a truncated or overlong file
    // is refused at once.
    if (error || length != sizeof(Header) + wordCount * sizeof(std::uint64_t)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    Header header;
    // The farthest fields are bounded here before fromWords gets them; the distance is later
    // narrowed to int.
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header) || header.magic != magic ||
        header.format != format || header.discs != static_cast<std::uint32_t>(discs) ||
        header.version != versionField(version) || header.positions != positions ||
        header.farthestDistance > positions || header.farthestCount > (positions * 6)) {
        return std::nullopt;
    }
    std::vector<std::uint64_t> words(wordCount);
    std::uint64_t sum = sumOfHeader(header);
    // Reads wordsAtOnce words at a time so that a stop request is seen between chunks; the last
    // chunk is shorter.
    for (std::size_t at = 0; at < wordCount; at += wordsAtOnce) {
        if (stop.stop_requested()) {
            return std::nullopt;
        }
        const std::size_t count = std::min(wordsAtOnce, wordCount - at);
        if (!in.read(reinterpret_cast<char*>(words.data() + at),
                     static_cast<std::streamsize>(count * sizeof(std::uint64_t)))) {
            return std::nullopt;
        }
        sum = sumOfWords(sum, words.data() + at, count);
    }
    // Compared only once every word has been read and summed.
    if (sum != header.checksum) {
        return std::nullopt;
    }
    return DistanceTable::fromWords(
        discs,
        {static_cast<int>(header.farthestDistance), header.farthestCount, header.farthestExample},
        std::move(words));
}

bool writeTable(const std::filesystem::path& folder, const DistanceTable& table,
                const std::string& version, const std::stop_token& stop) noexcept {
    // Declared outside the try so that the catch can still remove the file.
    std::filesystem::path temporary;
    try {
        std::filesystem::create_directories(folder);
        Header header;
        header.magic = magic;
        header.format = format;
        header.discs = static_cast<std::uint32_t>(table.discs());
        header.version = versionField(version);
        header.positions = DistanceTable::positionsFor(table.discs());
        header.farthestDistance = static_cast<std::uint64_t>(table.farthest().distance);
        header.farthestCount = table.farthest().count;
        header.farthestExample = table.farthest().example;
        const auto& words = table.words();
        header.checksum = sumOfWords(sumOfHeader(header), words.data(), words.size());

        // A name of its own, so that two programs writing at once never share a file.
        std::random_device device;
        temporary = tableFile(folder, table.discs());
        temporary += ".new-" + std::to_string(device());
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(&header), sizeof header);
            // Stops early on a failed write or a stop request; close flushes, so a failing flush
            // also shows in the check below.
            for (std::size_t at = 0; at < words.size() && out && !stop.stop_requested();
                 at += wordsAtOnce) {
                const std::size_t count = std::min(wordsAtOnce, words.size() - at);
                out.write(reinterpret_cast<const char*>(words.data() + at),
                          static_cast<std::streamsize>(count * sizeof(std::uint64_t)));
            }
            out.close();
            // A failed or stopped write removes its partial file and leaves any old table file as
            // it was.
            if (!out || stop.stop_requested()) {
                std::error_code ignored;
                std::filesystem::remove(temporary, ignored);
                return false;
            }
        }
        // Replaces any existing table file in one step; if this throws, the catch removes the
        // temporary file.
        std::filesystem::rename(temporary, tableFile(folder, table.discs()));
        return true;
    } catch (...) {
        // Still empty when the throw came before the temporary name was made.
        if (!temporary.empty()) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
        }
        return false;
    }
}

}  // namespace hanoi4::engine
