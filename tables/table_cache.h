#pragma once

// The tables of the fewest moves kept in files between starts, in a folder the caller names.
// Toolkit-free: std::filesystem and streams only.
//
// A file is a header (a magic word, the format, the disc count, the program's version, the
// number of positions, what the search found of the farthest ones and a checksum of all of it)
// and then the table's words in the machine's byte order. A file is trusted only when every
// field is as expected, its length is exact and the checksum agrees; else it is read as none,
// and the table is built and written anew. Writing goes to a file of its own first and is
// renamed over the old one, so that a reader never sees half a table, and a write that fails
// (a full disk, a folder that cannot be written) leaves the old file or none. The file of its
// own is named with the writer's process, so that what a killed writer left is known as such and
// swept by the next writer (sweepLeftovers).

#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>

#include "tables/distance_table.h"

namespace hanoi4::engine {

// The program's version as the build knows it.
[[nodiscard]] std::string programVersion();

// The folder where the program keeps its tables: $XDG_CACHE_HOME/hanoi4, else ~/.cache/hanoi4,
// each only when the variable names an absolute folder; none without either. The one place that
// reads the environment for the tables, so that the window and the transcript tool share them.
[[nodiscard]] std::filesystem::path userCacheFolder();

// The file that keeps the table of `discs` in `folder`.
[[nodiscard]] std::filesystem::path tableFile(const std::filesystem::path& folder, int discs);

// What reading a kept table found.
struct TableRead {
    // The table of the file, or nothing: no file, or one that cannot be trusted.
    std::optional<DistanceTable> table;
    // The file was there but could not be used: it could not be read, or it was damaged
    // (truncated, longer than a table, of another disc count, a checksum that disagrees). A file
    // of another version or format is no fault: a new version of the program meets them.
    bool faulty = false;
};

// The table of `discs` kept in `folder` by the same `version`, or nothing with why. Nothing, and
// no fault, when `stop` is requested while reading. Throws std::bad_alloc when the table's
// memory cannot be had.
[[nodiscard]] TableRead readTable(const std::filesystem::path& folder, int discs,
                                  const std::string& version, const std::stop_token& stop = {});

// Keeps `table` in `folder` (made if missing) for `version`; whether it was written. Never
// throws: a cache that cannot be written only costs the next start the build. Gives up, leaving
// nothing, once `stop` is requested.
bool writeTable(const std::filesystem::path& folder, const DistanceTable& table,
                const std::string& version, const std::stop_token& stop = {}) noexcept;

// Removes from `folder` the files that writers of tables killed before they finished have left:
// only files named as writeTable names its own, and only those of a process that has ended, so
// that a writer at work, in this program or another, keeps its file. Never throws.
void sweepLeftovers(const std::filesystem::path& folder) noexcept;

}  // namespace hanoi4::engine
