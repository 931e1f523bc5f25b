#pragma once
// What the game file's reader must hold for any bytes at all, for the fuzzer and its corpus test.

#include <cstddef>
#include <cstdint>
#include <string>

namespace hanoi4::fuzz {

// Reads `data` as a game file and checks the answer: a game read is written and read back the
// same, its moves are legal from its start and its shown count within them; a refusal names a
// line of the text and holds no control character. Returns what was wrong, or an empty string.
[[nodiscard]] std::string checkGameFile(const std::uint8_t* data, std::size_t size);

}  // namespace hanoi4::fuzz
