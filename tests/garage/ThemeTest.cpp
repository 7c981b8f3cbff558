// The interface theme through the store: a publisher and appliers on a
// real engine, a frame apart.
#include <gtest/gtest.h>

#include "garage/UI_ColorApply.h"
#include "garage/UI_ColorSelector.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace bc {
namespace {

class ThemeTest : public test::StoreEngineTest {
protected:
    void SetUp() override {
        StoreEngineTest::SetUp();
        UI_ColorBlock block;
        block.MainColor = {0.2f, 0.4f, 0.6f, 1};
        block.SecondaryColor = {0, 0, 1, 1};
        block.TextColor = {1, 1, 1, 1};
        block.SecondaryTextColor = {0.1f, 0.2f, 0.3f, 0.5f};
        engine.activeScene().CreateObject("Theme").AddComponent<UI_ColorSelector>().SelectedColorBlock = block;
    }
    void Frames(int n = 2) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0f / 60);
    }
    UI_ColorApply& Applier(GameObject& o, UI_ColorApply::ContentType type, bool inverted = false) {
        auto& a = o.AddComponent<UI_ColorApply>();
        a.Type = type;
        a.Inverted = inverted;
        return a;
    }
};

void ExpectColor(Color got, Color want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 1e-5) << what;
    EXPECT_NEAR(got.g, want.g, 1e-5) << what;
    EXPECT_NEAR(got.b, want.b, 1e-5) << what;
    EXPECT_NEAR(got.a, want.a, 1e-5) << what;
}

TEST_F(ThemeTest, ThePublisherWritesSixteenChannelKeys) {
    Frames(1);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("MainColorG"), 0.4f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("SecondaryColorB"), 1);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("TextColorR"), 1);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("SecondaryTextColorA"), 0.5f);
}

TEST_F(ThemeTest, AnInvertedMainImageTakesTheInverseColourAndKeepsItsAlpha) {
    GameObject& o = engine.activeScene().CreateObject("Image");
    Image& image = o.AddComponent<Image>();
    Applier(o, UI_ColorApply::ContentType::Main, true);
    Frames();
    ExpectColor(image.color, {0.8f, 0.6f, 0.4f, 1}, "image");
}

TEST_F(ThemeTest, ASecondaryButtonShowsTheSecondaryColourAndPressesInTheMain) {
    GameObject& o = engine.activeScene().CreateObject("Button");
    Image& image = o.AddComponent<Image>();
    image.color = {0.3f, 0.3f, 0.3f, 1};
    Button& button = o.AddComponent<Button>();
    Text& text = o.AddComponent<Text>();
    Applier(o, UI_ColorApply::ContentType::Secondary, true);
    Frames();
    ExpectColor(button.colors.normalColor, {0, 0, 1, 1}, "normal");
    ExpectColor(button.colors.highlightedColor, {0, 0, 1, 1}, "highlighted");
    ExpectColor(button.colors.pressedColor, {0.2f, 0.4f, 0.6f, 1}, "pressed");
    ExpectColor(image.color, {0.3f, 0.3f, 0.3f, 1}, "a button's image keeps its own colour");
    ExpectColor(text.color, {0.9f, 0.8f, 0.7f, 0.5f}, "its text takes the secondary text colour, inverted");
}

}  // namespace
}  // namespace bc
