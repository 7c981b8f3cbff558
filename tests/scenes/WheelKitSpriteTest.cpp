// A wheel kit's item picture shows the kit's own rim colour, spokes and
// tread, so two kits never look alike in the garage's row.
#include <gtest/gtest.h>

#include <cmath>

#include "scenes/WheelKitSprite.h"

namespace bc::scenes {
namespace {

constexpr int kSize = 128;
constexpr float kPi = 3.14159265f;

// The picture's pixel at `radius` (a share of the picture's width) and
// `angle` from its centre.
Color32 At(const Texture& t, float radius, float angle) {
    const float c = kSize * 0.5f;
    return t.GetPixel(static_cast<int>(c + std::cos(angle) * radius * kSize),
                      static_cast<int>(c + std::sin(angle) * radius * kSize));
}

bool Near(Color32 a, Color b) {
    const Color32 e = b.ToBytes();
    return std::abs(a.r - e.r) < 12 && std::abs(a.g - e.g) < 12 && std::abs(a.b - e.b) < 12;
}

TEST(WheelKitSpriteTest, RimSpokesAndLugsComeFromTheKit) {
    WheelKitLook lugged;
    lugged.rimRadius = 0.21f;
    lugged.rimColor = Color{0.9f, 0.75f, 0.1f, 1};
    lugged.treadBlocks = 12;
    lugged.treadDepth = 0.05f;
    lugged.spokes = 5;
    WheelKitLook smooth = lugged;
    smooth.rimColor = Color{0.8f, 0.1f, 0.1f, 1};
    smooth.treadBlocks = 0;
    smooth.spokes = 0;

    const auto a = WheelKitSprite(lugged, kSize), b = WheelKitSprite(smooth, kSize);
    const float outer = 0.47f, rim = 0.21f / 0.42f * outer, lug = 0.05f / 0.42f * outer;
    const float betweenSpokes = kPi / 10;  // half-way between the first two bars
    EXPECT_TRUE(Near(At(*a, rim * 0.6f, betweenSpokes), lugged.rimColor));
    EXPECT_TRUE(Near(At(*b, rim * 0.6f, betweenSpokes), smooth.rimColor));
    EXPECT_FALSE(Near(At(*a, rim * 0.6f, 0), lugged.rimColor)) << "a spoke crosses the rim here";

    // Beyond the smooth tyre, a lug stands where the blocks are, and a gap between them.
    const float inLugs = outer - lug * 0.4f;
    EXPECT_GT(At(*a, inLugs, 0).a, 200);
    EXPECT_LT(At(*a, inLugs, kPi / 12).a, 60);
    EXPECT_LT(At(*b, inLugs, 0).a, 60) << "a smooth tyre has no lugs";
    EXPECT_LT(At(*a, 0.499f, kPi / 4).a, 10) << "clear around the wheel";
}

}  // namespace
}  // namespace bc::scenes
