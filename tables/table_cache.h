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
// (a full disk, a folder that cannot be written) leaves the old file or none.

#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>

#include "tables/distance_table.h"

namespace hanoi4::engine {

// The program's version as the build knows it.
[[nodiscard]] std::string programVersion();

// The file that keeps the table of `discs` in `folder`.
[[nodiscard]] std::filesystem::path tableFile(const std::filesystem::path& folder, int discs);

// The table of `discs` kept in `folder` by the same `version`, or nothing: no file, or a file
// that is damaged, truncated, longer than a table, of another version, format or disc count.
// Nothing too when `stop` is requested while reading.
[[nodiscard]] std::optional<DistanceTable> readTable(const std::filesystem::path& folder, int discs,
                                                     const std::string& version,
                                                     const std::stop_token& stop = {});

// Keeps `table` in `folder` (made if missing) for `version`; whether it was written. Never
// throws: a cache that cannot be written only costs the next start the build. Gives up, leaving
// nothing, once `stop` is requested.
bool writeTable(const std::filesystem::path& folder, const DistanceTable& table,
                const std::string& version, const std::stop_token& stop = {}) noexcept;

}  // namespace hanoi4::engine
