// A font size baked once is kept in the cache folder, and the size read
// back from it lays text out and draws it exactly as the baked one; an entry
// that does not fit is baked again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/CacheFolder.h"
#include "platform/core/Log.h"
#include "platform/core/TempCacheFolder.h"
#include "platform/ui/Font.h"

namespace bc {
namespace {
namespace fs = std::filesystem;

class FontCacheTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetEcho(false); }
    TempCacheFolder cache{"bc-fontcache"};
    const fs::path& folder = cache.path;
};

// Sizes no other code in the tests asks for, so each is baked here first.
TEST_F(FontCacheTest, AKeptSizeReadsBackAsBaked) {
    for (const auto& [style, size] : {std::pair{FontStyle::Normal, 61}, std::pair{FontStyle::Bold, 137}}) {
        const Font* baked = Font::Get(style, size);
        if (!baked) GTEST_SKIP() << "DejaVu fonts are not installed";
        const auto kept = Font::FromCache(style, size);
        ASSERT_TRUE(kept) << Font::CacheEntryName(style, size);
        EXPECT_EQ(kept->ascent(), baked->ascent());
        EXPECT_EQ(kept->lineHeight(), baked->lineHeight());
        EXPECT_EQ(kept->Measure("Level Complete! 1/3 \u2605"), baked->Measure("Level Complete! 1/3 \u2605"));
        for (std::uint32_t cp : {std::uint32_t('A'), std::uint32_t('g'), std::uint32_t(0xE9), std::uint32_t(0x2605)}) {
            const Font::Glyph &a = kept->Find(cp), &b = baked->Find(cp);
            EXPECT_EQ(a.codepoint, b.codepoint);
            EXPECT_TRUE(a.x0 == b.x0 && a.y1 == b.y1 && a.u0 == b.u0 && a.v1 == b.v1 && a.advance == b.advance) << cp;
        }
        const Texture &ka = *kept->atlas(), &ba = *baked->atlas();
        ASSERT_EQ(ka.width, ba.width);
        ASSERT_EQ(ka.pixels.size(), ba.pixels.size());
        std::size_t differing = 0, inked = 0;
        for (std::size_t i = 0; i < ka.pixels.size(); ++i) {
            differing += ka.pixels[i].a != ba.pixels[i].a || ka.pixels[i].r != 255;
            inked += ba.pixels[i].a > 0;
        }
        EXPECT_EQ(differing, 0u);
        EXPECT_GT(inked, 1000u);
        EXPECT_FALSE(ka.mipmaps);
        EXPECT_EQ(ka.wrapMode, WrapMode::Clamp);
        // A larger size gets no larger atlas than it needs: the glyphs
        // cover a fair share of it.
        EXPECT_GT(double(inked) / double(ba.pixels.size()), 0.04) << size;
    }
}

TEST_F(FontCacheTest, ADamagedEntryIsNotRead) {
    if (!Font::Get(FontStyle::Normal, 59)) GTEST_SKIP() << "DejaVu fonts are not installed";
    const fs::path file = folder / Font::CacheEntryName(FontStyle::Normal, 59);
    ASSERT_TRUE(fs::exists(file));
    fs::resize_file(file, fs::file_size(file) / 2);
    EXPECT_FALSE(Font::FromCache(FontStyle::Normal, 59));
    EXPECT_GE(Log::CountContaining(Font::CacheEntryName(FontStyle::Normal, 59) + " is damaged"), 1u);
}

}  // namespace
}  // namespace bc
