// A run is reproducible only while every random draw of the game comes from
// the seeded source: this keeps any other source out of the game's code.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "platform/core/Random.h"

namespace bc {
namespace {

TEST(RandomDrawsTest, NoGameCodeDrawsFromAnUnseededSource) {
    // Function names count only as whole words followed by a bracket, so "operand(" does not
    // match; type names match anywhere. Lines are searched as plain text, so a mention in a
    // comment fails the test as well.
    const std::regex other(
        R"(\b(s?rand|rand_r|random|srandom|drand48|lrand48|getrandom|arc4random)\s*\(|random_device|mt19937|)"
        R"(minstd_rand|default_random_engine|ranlux|knuth_b|#\s*include\s*<random>)");
    const std::filesystem::path src = std::filesystem::path(BC_CONTENT_DIR).parent_path() / "src";
    ASSERT_TRUE(std::filesystem::is_directory(src)) << src;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        // Skips the seeded source itself, header and implementation alike. Both folder and file
        // name must match, so a Random.cpp in another folder is still searched.
        if (entry.path().parent_path().filename() == "core" && entry.path().stem() == "Random") continue;
        ++files;
        std::ifstream in(entry.path());
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            EXPECT_FALSE(std::regex_search(line, other))
                << entry.path().string() << ":" << number << " draws outside the seeded source: " << line;
        }
    }
    // An empty folder would pass every check above without testing anything.
    EXPECT_GT(files, 0);
}

TEST(RandomDrawsTest, TheGameSourceFollowsItsSeed) {
    Random::InitState(7);
    // Draws through both ways in. After seeding with 7 again, the same calls must be made in the
    // same order to give the same values.
    const std::uint32_t first = Random::Source().NextU32();
    const int second = Random::Range(0, 1000);
    Random::InitState(7);
    EXPECT_EQ(Random::Source().NextU32(), first);
    EXPECT_EQ(Random::Range(0, 1000), second);
    Random::InitState(8);
    EXPECT_NE(Random::Source().NextU32(), first);
    // The source is shared by the whole process, so it is left at a fixed seed, not in the middle
    // of a sequence.
    Random::InitState(1);
}

}  // namespace
}  // namespace bc
