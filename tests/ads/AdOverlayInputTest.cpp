// A full-screen ad over a level being driven, in the real "Gameplay" scene:
// the pedal, the arrow keys and the back key stop reaching the game while
// the ad is up, its close button still works, and the held pedal drives
// again once it is gone.
#include <gtest/gtest.h>

#include "ads/AdScreen.h"
#include "ads/AdsFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "scenes/AllScenes.h"
#include "vehicle/OffroadCarController.h"

namespace bc::test {
namespace {

constexpr int kFinger = 1;

class AdOverlayInputTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        Input::Reset();
        VirtualInput::Reset();
        EventSystem::Reset();
        Networks(R"({"DisplayNetwork": {"fillRate": 1, "loadSeconds": 0, "showSeconds": 600, "closableAfter": 1}})");
        scenes::RegisterAll();
        PlayerPrefs::SetInt("SelectedLevel", 0);
        PlayerPrefs::SetInt("StarsOfLevel0", 1);  // a replay: no tutorial holding the clock
    }
    void TearDown() override {
        Input::Reset();
        VirtualInput::Reset();
        EventSystem::Reset();
        AdsFixture::TearDown();
    }
    // Frames as a run steps them: the input's frame first.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            Input::BeginFrame(1.0f / 60);
            engine_.Frame(1.0f / 60);
        }
    }
    Vector2 Centre(const char* path) {
        GameObject* o = engine_.activeScene().Find(path);
        if (!o) o = engine_.persistentScene().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->GetComponent<RectTransform>()->worldRect().center() : Vector2{};
    }
    void Tap(const char* path) {
        const Vector2 at = Centre(path);
        EventSystem::PointerDown(EventSystem::kMousePointer, at);
        EventSystem::PointerUp(EventSystem::kMousePointer, at);
    }
    float Speed() {
        const auto* car = engine_.FindObjectOfType<OffroadCarController>();
        return car && car->m_rigidbody.get() ? car->m_rigidbody.get()->velocity().Magnitude() : -1.0f;
    }
    // Shows the display network's interstitial as a moment would.
    void ShowAd() {
        StandInNetwork& display = AdNetworks::Display();
        display.Initialize("test-unit");
        display.Load();
        display.Tick(0.01f);
        ASSERT_TRUE(display.Show());
    }
};

TEST_F(AdOverlayInputTest, TheDriveControlsAndTheBackKeyDoNotReachTheLevelUnderAnAd) {
    struct Case {
        const char* name;
        bool pedal;  // the on-screen gas pedal held by a finger, else the Up key
    } cases[] = {{"gas pedal", true}, {"up key", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine_.LoadScene("Gameplay"));
        AdScreen::EnsureExists();  // the start-up scene's layer makes it in a run
        Run(0.1f);
        Button* ok = engine_.activeScene().Find("Canvas/ObjectiveScreen/OkButton")->GetComponent<Button>();
        ASSERT_TRUE(ok && ok->Press());
        if (c.pedal) EventSystem::PointerDown(kFinger, Centre("Canvas/GameplayUI/GasPedal"));
        else Input::SetKey(KeyCode::UpArrow, true);
        Run(1.5f);
        const float driving = Speed();
        ASSERT_GT(driving, 2.0f) << "the control drives before the ad";

        ShowAd();
        Run(0.1f);
        const float atAd = Speed();
        const float gameTimeAtAd = Time::time();
        Input::TapKey(KeyCode::Escape);
        Tap("Canvas/GameplayUI/PauseButton");
        Run(2.0f);
        EXPECT_NEAR(Time::time(), gameTimeAtAd, 1e-4) << "the level's clock stands still while the ad covers it";
        // Held throttle gains some 3.5 units a second here; rolling on, far less.
        EXPECT_LT(Speed(), atAd + 1.0f) << "no throttle under the ad: the vehicle only rolls on";
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << "neither the back key nor the pause button paused the level";
        EXPECT_FALSE(engine_.activeScene().Find("Canvas/PauseScreen")->activeSelf());

        Tap("AdOverlay/CloseButton");
        EXPECT_EQ(AdNetworks::Showing(), nullptr) << "the ad's own close button works";
        const float afterAd = Speed();
        Run(1.5f);
        EXPECT_GT(Speed(), afterAd + 2.0f) << "the control still held drives again";

        if (c.pedal) EventSystem::PointerUp(kFinger, Centre("Canvas/GameplayUI/GasPedal"));
        else Input::SetKey(KeyCode::UpArrow, false);
        Run(0.1f);
    }
}

}  // namespace
}  // namespace bc::test
