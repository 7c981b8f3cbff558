// A picture kept in the cache folder comes back as it was painted, pixels
// and sampling alike; one that is missing, damaged or of another key is
// painted again (with a log line) and replaced, never taken as it stands.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/CacheFolder.h"
#include "platform/core/Log.h"
#include "platform/core/TempCacheFolder.h"
#include "platform/render/TextureCache.h"

namespace bc {
namespace {
namespace fs = std::filesystem;

std::shared_ptr<Texture> Picture() {
    std::vector<Color32> px(5 * 3);
    for (std::size_t i = 0; i < px.size(); ++i)
        px[i] = {std::uint8_t(i * 17), std::uint8_t(255 - i), 7, std::uint8_t(i)};
    auto t = Texture::FromPixels(5, 3, std::move(px));
    t->filterMode = FilterMode::Point;
    t->wrapMode = WrapMode::Clamp;
    t->mipmaps = false;
    return t;
}

void ExpectSamePicture(const Texture& a, const Texture& b) {
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.filterMode, b.filterMode);
    EXPECT_EQ(a.wrapMode, b.wrapMode);
    EXPECT_EQ(a.mipmaps, b.mipmaps);
    ASSERT_EQ(a.pixels.size(), b.pixels.size());
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const Color32 p = a.pixels[i], q = b.pixels[i];
        EXPECT_TRUE(p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a) << "pixel " << i;
    }
}

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetEcho(false); }
    // LoadOrPaint, counting the paintings.
    std::shared_ptr<Texture> Get(std::uint64_t key) {
        return TextureCache::LoadOrPaint("picture.bin", key, [this] {
            ++paintings;
            return Picture();
        });
    }
    TempCacheFolder cache{"bc-texcache"};
    const fs::path& folder = cache.path;
    int paintings = 0;
};

TEST_F(TextureCacheTest, APaintedPictureIsKeptAndReadBackAsPainted) {
    const auto painted = Get(41);
    EXPECT_EQ(paintings, 1);
    EXPECT_GE(Log::CountContaining("Painting picture.bin"), 1u);
    const auto read = Get(41);
    EXPECT_EQ(paintings, 1) << "the second asks the cache folder";
    ASSERT_TRUE(painted && read);
    EXPECT_NE(painted.get(), read.get());
    ExpectSamePicture(*read, *Picture());
    // Stored bilinear, repeating, with mipmaps: those come back too.
    auto other = Picture();
    other->filterMode = FilterMode::Bilinear;
    other->wrapMode = WrapMode::Repeat;
    other->mipmaps = true;
    TextureCache::Store("other.bin", 5, *other);
    const auto back = TextureCache::Load("other.bin", 5);
    ASSERT_TRUE(back);
    ExpectSamePicture(*back, *other);
}

TEST_F(TextureCacheTest, AnEntryThatDoesNotFitIsPaintedAgainAndReplaced) {
    Get(41);
    // Another key (another program, other inputs): painted again.
    Get(42);
    EXPECT_EQ(paintings, 2);
    // Cut short: painted again, and the replacement reads back whole.
    const fs::path file = folder / "picture.bin";
    const auto size = fs::file_size(file);
    fs::resize_file(file, size - 9);
    const std::size_t before = Log::CountContaining("damaged or out of date");
    Get(42);
    EXPECT_EQ(paintings, 3);
    EXPECT_GT(Log::CountContaining("damaged or out of date"), before);
    EXPECT_EQ(fs::file_size(file), size);
    Get(42);
    EXPECT_EQ(paintings, 3);
}

TEST(TextureCacheKeys, ThisProgramsKeysHoldForTheRunAndDifferByPicture) {
    EXPECT_EQ(TextureCache::PaintedByThisProgram("sprite-a.bin"), TextureCache::PaintedByThisProgram("sprite-a.bin"));
    EXPECT_NE(TextureCache::PaintedByThisProgram("sprite-a.bin"), TextureCache::PaintedByThisProgram("sprite-b.bin"));
}

}  // namespace
}  // namespace bc
