// The in-level read-outs as the gameplay scene builds them: the countdown's
// bar empties with the time and turns to the warning colour for the last
// seconds; the sprites painted for the coin and the stars have their shape.
#include <gtest/gtest.h>

#include <memory>

#include "levelplay/GameplayController.h"
#include "levelplay/Timer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "scenes/AllScenes.h"
#include "scenes/HudSprites.h"
#include "scenes/TimeBarColour.h"

namespace bc::scenes {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class GameplayHud : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        PlayerPrefs::Bind(store.get());
        RegisterAll();
    }
    void TearDown() override { PlayerPrefs::Bind(nullptr); }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) engine.Frame(kFrame);
    }

    std::unique_ptr<PreferenceStore> store = PreferenceStore::InMemory();
    Engine engine;
};

TEST_F(GameplayHud, TimeBarEmptiesWithTheCountdownAndWarnsAtTheEnd) {
    PlayerPrefs::SetInt("SelectedLevel", 0);
    ASSERT_TRUE(engine.LoadScene("Gameplay"));
    Run(0.5f);
    GameplayController& gp = *engine.FindObjectOfType<GameplayController>();
    gp.Ok_Objective();  // the bar is part of the driving read-outs
    Run(kFrame);
    Timer& timer = *gp.timer;
    Slider& bar = *gp.TimeSlider;
    RectTransform* fill = bar.fillRect.get();
    ASSERT_NE(fill, nullptr) << "the bar has a fill to show";
    const Image* fillImage = fill->gameObject().GetComponent<Image>();
    ASSERT_NE(fillImage, nullptr);
    const TimeBarColour* colour = bar.gameObject().GetComponent<TimeBarColour>();
    ASSERT_NE(colour, nullptr);

    // The fill's right edge stands at the share of the time left.
    auto shown = [&] { return fill->anchorMax.x - fill->anchorMin.x; };
    const float full = gp.levels[0].LevelTime;
    EXPECT_NEAR(shown(), timer.CurrentTime / full, 0.01f);
    EXPECT_GT(shown(), 0.95f);
    EXPECT_EQ(fillImage->color, colour->normal);
    Run(10);
    EXPECT_NEAR(shown(), timer.CurrentTime / full, 0.01f);
    EXPECT_NEAR(shown(), (full - 10.5f * 60) / full, 0.02f);

    // Skip to just above the hurry warning: still the usual colour; once it
    // shows, and after it has gone again, the warning colour.
    timer.CurrentTime = Timer::kHurryTo + 50;
    Run(0.3f);
    EXPECT_EQ(fillImage->color, colour->normal);
    Run(1.0f);
    ASSERT_TRUE(timer.HurryText->activeSelf());
    EXPECT_EQ(fillImage->color, colour->warning);
    Run(Timer::kHurrySeconds + 0.5f);
    ASSERT_FALSE(timer.HurryText->activeSelf());
    EXPECT_EQ(fillImage->color, colour->warning);
    EXPECT_NEAR(shown(), timer.CurrentTime / full, 0.01f);
}

TEST(HudSprites, StarIsOpaqueInsideItsFivePointsAndClearOutside) {
    const auto star = StarSprite(128);
    ASSERT_EQ(star->width, 128);
    auto alphaAt = [&](float x, float y) {  // x, y in -0.5..0.5, y up
        return star->GetPixel(int((x + 0.5f) * 128), int((y + 0.5f) * 128)).a;
    };
    EXPECT_EQ(alphaAt(0, 0), 255) << "centre";
    EXPECT_EQ(alphaAt(0, 0.4f), 255) << "top point";
    EXPECT_EQ(alphaAt(-0.3f, 0.1f), 255) << "upper left point";
    EXPECT_EQ(alphaAt(0.17f, -0.24f), 255) << "lower right point";
    EXPECT_EQ(alphaAt(0, -0.3f), 0) << "between the two lower points";
    EXPECT_EQ(alphaAt(0.25f, 0.3f), 0) << "between the top and upper right points";
    EXPECT_EQ(alphaAt(-0.49f, 0.49f), 0) << "corner";
    // Mirror-symmetric about the upright axis.
    for (float y = -0.45f; y < 0.45f; y += 0.05f)
        for (float x = 0.02f; x < 0.45f; x += 0.05f) EXPECT_EQ(InsideStar(x, y), InsideStar(-x, y)) << x << "," << y;
}

TEST(HudSprites, CoinIsAGoldDiscClearOutside) {
    const auto coin = CoinSprite(64);
    const Color32 centre = coin->GetPixel(32, 32);
    EXPECT_EQ(centre.a, 255);
    EXPECT_GT(centre.r, centre.b + 100) << "gold, not grey";
    EXPECT_GT(centre.g, centre.b + 60);
    EXPECT_EQ(coin->GetPixel(32, 59).a, 255) << "the rim near the top";
    for (auto [x, y] : {std::pair{0, 0}, std::pair{63, 0}, std::pair{0, 63}, std::pair{63, 63}, std::pair{8, 8}})
        EXPECT_EQ(coin->GetPixel(x, y).a, 0) << x << "," << y;
}

}  // namespace
}  // namespace bc::scenes
