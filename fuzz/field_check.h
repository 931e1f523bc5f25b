#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace hanoi4::fuzz {

// Reads `data` as UTF-8 text for the two fields, the disc count before the first newline and the
// delay after it, and checks the conversions and what Start accepts against a plain reference.
// Returns an empty string when all is well, otherwise what went wrong.
std::string checkFieldTexts(const std::uint8_t* data, std::size_t size);

}  // namespace hanoi4::fuzz
