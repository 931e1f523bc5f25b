// Replays the fuzzer's seed corpus as an ordinary test, so that every build checks it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/field_check.h"

namespace {

TEST(FieldCorpus, EverySeedAgreesWithTheReference) {
    const std::filesystem::path corpus = HANOI4_FUZZ_CORPUS;
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
        EXPECT_EQ(hanoi4::fuzz::checkFieldTexts(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                                bytes.size()),
                  "")
            << entry.path();
        ++seeds;
    }
    EXPECT_GT(seeds, 0) << "no seeds in " << corpus;
}

}  // namespace
