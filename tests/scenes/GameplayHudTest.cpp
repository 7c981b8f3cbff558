// The in-level read-outs as the gameplay scene builds them: the countdown's
// bar empties with the time and turns to the warning colour for the last
// seconds; the sprites painted for the coin and the stars have their shape.
#include <gtest/gtest.h>

#include <memory>

#include "levelplay/GameplayController.h"
#include "levelplay/Timer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Presentation.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "scenes/AllScenes.h"
#include "scenes/HudControlSprites.h"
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
    PlayerPrefs::SetInt("StarsOfLevel0", 1);  // a replay: no tutorial holding the clock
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

// Every on-screen control shows its painted look; a held one shows the
// pressed look for as long as the finger stays, whatever the control does.
TEST_F(GameplayHud, ControlsShowTheirLookAndAPressedOneWhileHeld) {
    const Presentation::ShownScope shown;  // the looks are painted where they are seen
    PlayerPrefs::SetInt("SelectedLevel", 0);
    ASSERT_TRUE(engine.LoadScene("Gameplay"));
    Run(0.5f);
    engine.FindObjectOfType<GameplayController>()->Ok_Objective();
    Run(kFrame);
    struct Control {
        const char* name;
        HudControl look;
        bool held;  // a hold control (else a button, tinted by its own press)
    } controls[] = {{"GasPedal", HudControl::GasPedal, true},   {"BrakeButton", HudControl::BrakePedal, true},
                    {"LeftArrow", HudControl::LeftArrow, true}, {"RightArrow", HudControl::RightArrow, true},
                    {"PauseButton", HudControl::Pause, false},  {"ResetButton", HudControl::Reset, false}};
    for (const Control& c : controls) {
        GameObject* found = engine.activeScene().Find(std::string("GameplayUI/") + c.name);
        ASSERT_NE(found, nullptr) << c.name;
        GameObject& o = *found;
        const Image* image = o.GetComponent<Image>();
        ASSERT_NE(image, nullptr) << c.name;
        EXPECT_EQ(image->sprite, ControlSprite(c.look)) << c.name;
        if (!c.held) continue;
        const Vector2 at = o.GetComponent<RectTransform>()->worldRect().center();
        EventSystem::PointerDown(EventSystem::kMousePointer, at);
        Run(0.1f);
        EXPECT_EQ(image->sprite, ControlSprite(c.look, true)) << c.name << " held";
        EventSystem::PointerUp(EventSystem::kMousePointer, at);
        Run(kFrame);
        EXPECT_EQ(image->sprite, ControlSprite(c.look)) << c.name << " released";
    }
}

// The painted controls: each shape where it should be and clear around it,
// the left arrow the mirror of the right, and every pressed look its own.
TEST(HudSprites, ControlsHaveTheirShapesAndDistinctPressedLooks) {
    const auto right = ControlSprite(HudControl::RightArrow);
    const auto left = ControlSprite(HudControl::LeftArrow);
    const int n = right->width;
    auto at = [n](const Texture& t, float x, float y) { return t.GetPixel(int((x + 0.5f) * n), int((y + 0.5f) * n)); };
    EXPECT_TRUE(OnRightArrow(0.25f, 0.0f)) << "head";
    EXPECT_TRUE(OnRightArrow(-0.2f, 0.0f)) << "shaft";
    EXPECT_FALSE(OnRightArrow(-0.2f, 0.2f)) << "beside the shaft";
    EXPECT_FALSE(OnRightArrow(0.36f, 0.0f)) << "beyond the tip";
    const Color32 arrow = at(*right, 0.1f, 0.0f), backing = at(*right, -0.2f, 0.25f);
    EXPECT_GT(arrow.r, 200) << "a white arrow";
    EXPECT_EQ(arrow.a, 255);
    EXPECT_LT(backing.r, 100) << "on dark glass";
    EXPECT_GT(backing.a, 60);
    EXPECT_EQ(at(*right, -0.49f, 0.49f).a, 0) << "clear in the corner";
    for (float y = -0.4f; y <= 0.4f; y += 0.1f)
        for (float x = -0.4f; x <= 0.4f; x += 0.1f)
            EXPECT_EQ(at(*left, x, y), right->GetPixel(n - 1 - int((x + 0.5f) * n), int((y + 0.5f) * n)))
                << x << "," << y;

    const auto gas = ControlSprite(HudControl::GasPedal), brake = ControlSprite(HudControl::BrakePedal);
    EXPECT_GT(gas->height, gas->width) << "the gas pedal stands tall";
    EXPECT_GT(brake->width, brake->height) << "the brake pedal is wide";
    for (const auto& pedal : {gas, brake}) {
        EXPECT_EQ(pedal->GetPixel(pedal->width / 2, pedal->height / 2).a, 255);
        EXPECT_EQ(pedal->GetPixel(0, 0).a, 0);
        EXPECT_EQ(pedal->GetPixel(pedal->width - 1, pedal->height - 1).a, 0);
    }
    const Color32 g = gas->GetPixel(gas->width / 2, gas->height / 2),
                  b = brake->GetPixel(brake->width / 2, brake->height / 2);
    EXPECT_GT(g.g, g.r + 60) << "gas is green";
    EXPECT_GT(b.r, b.g + 60) << "brake is red";

    // The pause icon: two bars with a gap between them; the reset icon: a ring
    // with its centre open.
    const auto pause = ControlSprite(HudControl::Pause), reset = ControlSprite(HudControl::Reset);
    const int m = pause->width;
    EXPECT_GT(pause->GetPixel(m / 2 - m / 10, m / 2).r, 200) << "left bar";
    EXPECT_GT(pause->GetPixel(m / 2 + m / 10, m / 2).r, 200) << "right bar";
    EXPECT_LT(pause->GetPixel(m / 2, m / 2).r, 100) << "gap between the bars";
    EXPECT_GT(reset->GetPixel(m / 2 - m / 5, m / 2).r, 200) << "ring, left side";
    EXPECT_LT(reset->GetPixel(m / 2, m / 2).r, 100) << "open centre";

    for (HudControl c : {HudControl::LeftArrow, HudControl::RightArrow, HudControl::GasPedal, HudControl::BrakePedal,
                         HudControl::Pause, HudControl::Reset}) {
        EXPECT_EQ(ControlSprite(c), ControlSprite(c)) << "painted once";
        EXPECT_NE(ControlSprite(c)->pixels, ControlSprite(c, true)->pixels) << int(c);
    }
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
