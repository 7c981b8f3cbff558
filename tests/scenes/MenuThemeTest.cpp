// The main menu's painted buttons and labels follow the
// interface theme that the garage publishes, on the real menu scene.
#include <gtest/gtest.h>

#include <string>

#include "garage/UI_ColorSelector.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/MainMenuSceneTest.h"

namespace bc {
namespace {

// Checks that the colours held by the selector on the "Garage" object reach the menu's buttons and
// captions. Each test reads or replaces that block, lets the engine run a frame or more so the
// controls can take it up, and compares what Drawn and Ink report with the expected entry. A path
// that leads nowhere is reported as a failure by the base fixture, which then supplies a new
// component so the test can carry on.
class MenuThemeTest : public test::MainMenuSceneTest {
protected:
    // What the batch draws for a button's face: its colour under the state tint.
    Color Drawn(const char* path) { return Part<Image>(path).color * Part<Button>(path).CurrentTint(); }
    Color Ink(const char* path) { return Part<Text>(path).color; }
    // Returns a reference: assigning to it changes the theme in the scene, while `const
    // UI_ColorBlock shipped = Theme()` takes a copy.
    UI_ColorBlock& Theme() { return Part<UI_ColorSelector>("Garage").SelectedColorBlock; }
};

void ExpectColor(Color got, Color want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 1e-5) << what;
    EXPECT_NEAR(got.g, want.g, 1e-5) << what;
    EXPECT_NEAR(got.b, want.b, 1e-5) << what;
    EXPECT_NEAR(got.a, want.a, 1e-5) << what;
}

// The two buttons stand for the two surface colours: play wears SecondaryColor, levels MainColor.
constexpr const char* kPlay = "Canvas/MainMenu/Buttons/PlayButton";
constexpr const char* kLevels = "Canvas/MainMenu/Buttons/LevelsButton";

TEST_F(MenuThemeTest, TheShippedThemeShowsFromTheFirstFrame) {
    // Just one frame, since a longer wait would hide a theme that arrives late.
    Frames(1);
    const UI_ColorBlock shipped = Theme();
    ExpectColor(Drawn(kLevels), shipped.MainColor, "not a frame of the unpublished, transparent theme");
    ExpectColor(Drawn(kPlay), shipped.SecondaryColor, "the way on stands out");
}

TEST_F(MenuThemeTest, ANewThemeRecoloursTheMenusButtonsAndTexts) {
    Frames(60);  // a second: every control of the panel is up, the round links too
    // The four colours all differ, so a control that takes the wrong entry cannot pass by chance.
    UI_ColorBlock next;
    next.MainColor = {0.1f, 0.5f, 0.2f, 1};
    next.SecondaryColor = {0.9f, 0.1f, 0.4f, 1};
    next.TextColor = {1, 1, 0.6f, 1};
    next.SecondaryTextColor = {0.05f, 0.05f, 0.3f, 1};
    Theme() = next;
    Frames(2);
    ExpectColor(Drawn(kLevels), next.MainColor, "levels button");
    ExpectColor(Drawn("Canvas/MainMenu/Buttons/ExitButton"), next.MainColor, "exit button");
    ExpectColor(Drawn("Canvas/MainMenu/Links/MoreGamesButton"), next.MainColor, "more-games link");
    ExpectColor(Drawn(kPlay), next.SecondaryColor, "play button");
    ExpectColor(Drawn("Canvas/MainMenu/Links/RateButton"), next.SecondaryColor, "rate link");
    ExpectColor(Ink("Canvas/MainMenu/Buttons/LevelsButton/Text"), next.TextColor, "levels caption");
    ExpectColor(Ink("Canvas/MainMenu/Buttons/PlayButton/Text"), next.SecondaryTextColor, "play caption");
    ExpectColor(Ink("Canvas/MainMenu/Logo/Name"), next.TextColor, "the game's name");
    ExpectColor(Ink("Canvas/MainMenu/Coins/CoinsText"), next.TextColor, "the balance");
    // Play rests in SecondaryColor, so its pressed state is expected in MainColor.
    ExpectColor(Part<Button>(kPlay).colors.pressedColor, next.MainColor, "pressed takes the other surface colour");
}

// The customisation sub-panel's open tab takes the standing-out colour.
TEST_F(MenuThemeTest, TheOpenCustomisationTabStandsOut) {
    constexpr const char* kPaint = "Canvas/VehicleSelection/Customization_Bar/ColorTab";
    constexpr const char* kKits = "Canvas/VehicleSelection/Customization_Bar/WheelTab";
    // The order matters: play leads to the garage, whose main bar holds the button that opens the
    // customisation tabs. Both presses stay within the one scene, so they can be made between
    // frames.
    ASSERT_TRUE(Part<Button>(kPlay).Press());
    ASSERT_TRUE(Part<Button>("Canvas/VehicleSelection/Main_Bar/CustomizationButton").Press());
    Frames(2);
    const UI_ColorBlock shipped = Theme();
    ExpectColor(Drawn(kPaint), shipped.SecondaryColor, "the paint row opens first");
    ExpectColor(Drawn(kKits), shipped.MainColor, "kits tab while closed");
    // Opening one tab must also close the other, so both colours are checked again after the
    // press.
    ASSERT_TRUE(Part<Button>(kKits).Press());
    Frames(2);
    ExpectColor(Drawn(kKits), shipped.SecondaryColor, "kits tab once open");
    ExpectColor(Drawn(kPaint), shipped.MainColor, "paint tab once closed");
    // The joined string is a temporary that lives until the end of the full expression, so its
    // c_str() stays valid throughout the call.
    ExpectColor(Ink((std::string(kKits) + "/Text").c_str()), shipped.SecondaryTextColor, "the open tab's caption");
}

}  // namespace
}  // namespace bc
