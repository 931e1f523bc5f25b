// The tables' files: their header, checksum, atomic writing and distrustful reading, the sweeping
// of what killed writers left, and the user's folder for them.
#include "tables/table_cache.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <random>
#include <string_view>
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
constexpr std::size_t versionBytes = 32;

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

// What follows a table's name in the name of a file being written: the writer's process and a
// number of its own, so that two writers never share a file.
constexpr std::string_view writing = ".new-";

// The number that `text` begins with, and what follows it; none unless it begins with a digit.
std::optional<std::pair<long long, std::string_view>> leadingNumber(std::string_view text) {
    long long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end == text.data()) {
        return std::nullopt;
    }
    return std::pair{number, text.substr(static_cast<std::size_t>(end - text.data()))};
}

// Whether a file of that name may be swept: one that writeTable names, of a process that has
// ended. Names of earlier versions, with no process in them, are swept once an hour old: no
// write of a table takes that long.
bool leftover(std::string_view name, std::filesystem::file_time_type written) {
    constexpr std::string_view table = "fewest-moves-";
    if (!name.starts_with(table)) {
        return false;
    }
    const auto discs = leadingNumber(name.substr(table.size()));
    constexpr std::string_view suffix = ".table";
    if (!discs || !discs->second.starts_with(suffix) ||
        !discs->second.substr(suffix.size()).starts_with(writing)) {
        return false;
    }
    const auto first = leadingNumber(discs->second.substr(suffix.size() + writing.size()));
    if (!first) {
        return false;
    }
    if (first->second.empty()) {
        return std::filesystem::file_time_type::clock::now() - written > std::chrono::hours(1);
    }
    const auto own = leadingNumber(first->second.substr(1));
    if (!first->second.starts_with('-') || !own || !own->second.empty() || first->first <= 0 ||
        first->first > std::numeric_limits<pid_t>::max()) {
        return false;
    }
    // A process of another user still counts as alive: it may not be signalled, but it is there.
    return ::kill(static_cast<pid_t>(first->first), 0) != 0 && errno == ESRCH;
}

}  // namespace

std::string programVersion() {
    return HANOI4_VERSION;
}

std::filesystem::path userCacheFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    if (cache != nullptr && std::filesystem::path(cache).is_absolute()) {
        return std::filesystem::path(cache) / "hanoi4";
    }
    if (home != nullptr && std::filesystem::path(home).is_absolute()) {
        return std::filesystem::path(home) / ".cache" / "hanoi4";
    }
    return {};
}

std::filesystem::path tableFile(const std::filesystem::path& folder, int discs) {
    return folder / ("fewest-moves-" + std::to_string(discs) + ".table");
}

TableRead readTable(const std::filesystem::path& folder, int discs, const std::string& version,
                    const std::stop_token& stop) {
    if (discs < 1 || discs > DistanceTable::maxDiscs) {
        return {};
    }
    // Whatever is wrong with a file that is there is a fault; its absence is none.
    constexpr TableRead faulty{std::nullopt, true};
    const std::filesystem::path path = tableFile(folder, discs);
    std::error_code error;
    const auto length = std::filesystem::file_size(path, error);
    if (error) {
        return {std::nullopt, error != std::errc::no_such_file_or_directory};
    }
    std::ifstream in(path, std::ios::binary);
    Header header;
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header) || header.magic != magic) {
        return faulty;
    }
    if (header.format != format || header.version != versionField(version)) {
        return {};
    }
    const std::uint64_t positions = DistanceTable::positionsFor(discs);
    const std::size_t wordCount = (positions + 31) / 32;
    if (length != sizeof(Header) + wordCount * sizeof(std::uint64_t) ||
        header.discs != static_cast<std::uint32_t>(discs) || header.positions != positions ||
        header.farthestDistance > positions || header.farthestCount > (positions * 6)) {
        return faulty;
    }
    std::vector<std::uint64_t> words(wordCount);
    std::uint64_t sum = sumOfHeader(header);
    for (std::size_t at = 0; at < wordCount; at += wordsAtOnce) {
        if (stop.stop_requested()) {
            return {};
        }
        const std::size_t count = std::min(wordsAtOnce, wordCount - at);
        if (!in.read(reinterpret_cast<char*>(words.data() + at),
                     static_cast<std::streamsize>(count * sizeof(std::uint64_t)))) {
            return faulty;
        }
        sum = sumOfWords(sum, words.data() + at, count);
    }
    if (sum != header.checksum) {
        return faulty;
    }
    auto table = DistanceTable::fromWords(
        discs,
        {static_cast<int>(header.farthestDistance), header.farthestCount, header.farthestExample},
        std::move(words));
    if (!table) {
        return faulty;
    }
    return {std::move(table), false};
}

bool writeTable(const std::filesystem::path& folder, const DistanceTable& table,
                const std::string& version, const std::stop_token& stop) noexcept {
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

        // A name of its own, so that two programs writing at once never share a file, and
        // with this process in it, so that the file is swept if the process is killed.
        std::random_device device;
        temporary = tableFile(folder, table.discs());
        temporary +=
            std::string(writing) + std::to_string(::getpid()) + "-" + std::to_string(device());
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(&header), sizeof header);
            for (std::size_t at = 0; at < words.size() && out && !stop.stop_requested();
                 at += wordsAtOnce) {
                const std::size_t count = std::min(wordsAtOnce, words.size() - at);
                out.write(reinterpret_cast<const char*>(words.data() + at),
                          static_cast<std::streamsize>(count * sizeof(std::uint64_t)));
            }
            out.close();
            if (!out || stop.stop_requested()) {
                std::error_code ignored;
                std::filesystem::remove(temporary, ignored);
                return false;
            }
        }
        std::filesystem::rename(temporary, tableFile(folder, table.discs()));
        return true;
    } catch (...) {
        if (!temporary.empty()) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
        }
        return false;
    }
}

void sweepLeftovers(const std::filesystem::path& folder) noexcept {
    try {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            std::error_code ignored;
            const auto written = entry.last_write_time(ignored);
            if (!ignored && entry.is_regular_file(ignored) &&
                leftover(entry.path().filename().native(), written)) {
                std::filesystem::remove(entry.path(), ignored);
            }
        }
    } catch (...) {
        // A folder that cannot be listed keeps what it holds; the next build tries again.
    }
}

}  // namespace hanoi4::engine
