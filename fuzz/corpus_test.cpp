// Replays the fuzzers' seed corpora as ordinary tests, so that every build checks them.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/field_check.h"
#include "fuzz/game_file_check.h"

namespace {

// Each file in the corpus directory is one fuzzer input, replayed through the same check the
// fuzzer runs; an empty string means it passed, and the path is printed with any failure.
TEST(FieldCorpus, EverySeedAgreesWithTheReference) {
    const std::filesystem::path corpus = HANOI4_FUZZ_CORPUS;
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream file(entry.path(), std::ios::binary);
        // Read whole in binary mode, so newlines and bytes that are not UTF-8 reach the check
        // unchanged.
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
        EXPECT_EQ(hanoi4::fuzz::checkFieldTexts(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                                bytes.size()),
                  "")
            << entry.path();
        ++seeds;
    }
    // Without this, a wrong or empty corpus directory would let the loop pass without checking
    // anything.
    EXPECT_GT(seeds, 0) << "no seeds in " << corpus;
}

// The same replay for the game-file corpus, through the game file check.
TEST(GameFileCorpus, EverySeedKeepsTheReadersRules) {
    const std::filesystem::path corpus = HANOI4_GAME_CORPUS;
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
        EXPECT_EQ(hanoi4::fuzz::checkGameFile(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                              bytes.size()),
                  "")
            << entry.path();
        ++seeds;
    }
    EXPECT_GT(seeds, 0) << "no seeds in " << corpus;
}

}  // namespace
