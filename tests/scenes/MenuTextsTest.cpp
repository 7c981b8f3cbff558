// Every screen the menus reach, drawn as the window would draw it: no two
// labels may be drawn over each other unless the later one sits on a card
// drawn over the earlier (a dialogue's own card, a garage panel's).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdInitializer.h"
#include "ads/RatingSystem.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/OverlayBatch.h"
#include "platform/ui/Button.h"
#include "platform/ui/DrawnTexts.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/UiBatch.h"
#include "scenes/AllScenes.h"
#include "support/FramePresser.h"

namespace bc {
namespace {

// Takes one engine through the menu's panels and dialogues in a single long test and checks the
// label layout at each stop. Press and Escape bring a screen up, then ExpectNoClashes has Clashes
// build the interface once with recording on and compare the recorded boxes. No window is opened:
// frames are stepped by hand at a fixed length and preferences live in memory. Input, the ad
// notices and the bound store are process-wide, so TearDown puts them back.
constexpr float kFrame = 1.0f / 60.0f;

using test::FramePresser;

// Boxes that lie apart give a size clamped to zero, not a negative one: spans 0 to 10 and 15 to 25
// make x0 = 15 and x1 = 10, so the width is 0.
Rect Overlap(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Shared edges count as covered, so a card exactly as large as the overlap is enough.
bool Covers(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.xMax() >= inner.xMax() && outer.yMax() >= inner.yMax();
}

class MenuTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        PlayerPrefs::Bind(store.get());
        scenes::RegisterAll();
        Screen::SetSize(1280, 720);
    }
    void TearDown() override {
        Input::Reset();
        AdInitializer::ResetProcessState();
        // The store dies with the fixture soon after, and PlayerPrefs was handed only a bare
        // pointer to it.
        PlayerPrefs::Bind(nullptr);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    }
    // The presser acts in the first frame's Update and then clears its path, so `pressed` still
    // tells of this press when it is checked. A button that is missing or refuses the press fails
    // the test under its path. The 90 frames after it are 1.5 seconds.
    void Press(const std::string& path) {
        if (!presser) presser = &engine.persistentScene().CreateObject("Presser").AddComponent<FramePresser>();
        presser->path = path;
        Run(1);
        EXPECT_TRUE(presser->pressed) << path;
        Run(90);  // the panels' move-ins and slides settle
    }
    void Escape() {
        Input::TapKey(KeyCode::Escape);
        // No window feeds the input here, so the test calls BeginFrame itself: once before the
        // frame that is to see the tap, and once after it so the following frames start on new
        // input.
        Input::BeginFrame(kFrame);
        Run(1);
        Input::BeginFrame(kFrame);
        Run(3);
    }
    // Pairs of labels drawn over each other with no card between them.
    std::vector<std::string> Clashes() {
        OverlayBatch batch;
        // BuildUi has to run between Start and Stop to be recorded; the batch it fills is then
        // dropped.
        DrawnTexts::Start();
        BuildUi(batch);
        DrawnTexts::Stop();
        const std::vector<DrawnTexts::Drawn>& drawn = DrawnTexts::LastFrame();
        labels = std::count_if(drawn.begin(), drawn.end(), [](const auto& d) { return !d.text.empty(); });
        std::vector<std::string> clashes;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (drawn[i].text.empty()) continue;
            // Entries are in drawing order, so starting at i + 1 takes each pair once, with the
            // label underneath first.
            for (std::size_t j = i + 1; j < drawn.size(); ++j) {
                if (drawn[j].text.empty()) continue;
                const Rect both = Overlap(drawn[i].box, drawn[j].box);
                if (both.width < 2 || both.height < 2) continue;  // glyph boxes touching
                // Entries without text are the surfaces. One excuses the pair only if it was drawn
                // between the two labels, is nearly opaque and covers the shared part; it need not
                // cover either label whole. Boxes spanning x 0 to 100 and 90 to 140 need a card
                // over 90 to 100 only.
                const bool carded = std::any_of(drawn.begin() + long(i) + 1, drawn.begin() + long(j), [&](const auto& d) {
                    return d.text.empty() && d.alpha >= 0.85f && Covers(d.box, both);
                });
                if (!carded) clashes.push_back('"' + drawn[i].text + "\" under \"" + drawn[j].text + '"');
            }
        }
        return clashes;
    }
    void ExpectNoClashes(const char* screen) {
        const std::vector<std::string> clashes = Clashes();
        std::string all;
        for (const std::string& c : clashes) all += "\n  " + c;
        // A screen that drew nothing would have no clashes either, so a minimum of labels is asked
        // for. Clashes sets the count, so it must run first.
        EXPECT_GE(labels, 3) << screen << ": its labels are drawn";
        EXPECT_TRUE(clashes.empty()) << screen << ":" << all;
    }

    // Declared before the engine so that it is destroyed after it.
    std::unique_ptr<PreferenceStore> store = PreferenceStore::InMemory();
    Engine engine;
    // Owned by the persistent scene; made at the first Press and reused from then on.
    FramePresser* presser = nullptr;
    long labels = 0;
};

// Each step starts from the screen the one before it left open, so the order of presses matters.
TEST_F(MenuTextsTest, NoTwoLabelsOfAnyMenuScreenAreDrawnOverEachOther) {
    AdInitializer::InformationDialogueHeading = "Welcome";
    AdInitializer::InformationDialogueText = "Drive through every checkpoint and knock as few cones as you can.";
    AdInitializer::PrivacyDialogueText = "This game keeps its progress and ad statistics on this device only.";
    AdInitializer::UpdateDialogueText = "A new version with more trails is in the store.";
    ASSERT_TRUE(engine.LoadScene("MainMenu"));
    Run(90);
    ExpectNoClashes("the daily reward over the menu");  // a fresh store: day one is due
    Press("DailyRewardDialogue/CloseButton");
    ExpectNoClashes("the main panel");

    // All three flags go up together; the loop below then checks and closes the notices in the
    // order listed.
    for (bool* notice : {&AdInitializer::WillShowInformationDialogue, &AdInitializer::WillShowPrivacyDialogue,
                         &AdInitializer::WillShowUpdateDialogueOnMainMenu})
        *notice = true;
    const std::vector<std::pair<const char*, std::string>> notices = {
        {"the information notice", "InformationDialogue/Card/OkButton"},
        {"the privacy notice", "PrivacyDialogue/Card/OkButton"},
        {"the update notice", "UpdateDialogue/Card/NotNowButton"},
    };
    Run(3);
    for (const auto& [screen, close] : notices) {
        ExpectNoClashes(screen);
        Press(close);
    }
    ASSERT_NE(RatingSystem::Instance.get(), nullptr);
    RatingSystem::Instance->ShowRatingUnconditionaly();
    Run(3);
    ExpectNoClashes("the rating request");
    Press("RatingDialogue/Card/NotNowButton");
    engine.activeScene().Find("RateUsDialogue")->SetActive(true);
    Run(3);
    ExpectNoClashes("the menu's rate-us dialogue");
    Press("RateUsDialogue/Card/LaterButton");
    Press("Canvas/MainMenu/Buttons/ExitButton");
    ExpectNoClashes("the exit dialogue");
    Press("ExitDialogue/Card/NoButton");

    Press("Canvas/MainMenu/Buttons/PlayButton");
    ExpectNoClashes("the garage");
    Press("Canvas/VehicleSelection/Bar/NextButton");
    ExpectNoClashes("the level panel");
    // Two steps back, from the levels to the garage and on to the main panel, where the settings
    // button is.
    Press("Canvas/LevelSelection/BackButton");
    Press("Canvas/VehicleSelection/Bar/BackButton");

    Press("Canvas/MainMenu/Buttons/SettingsButton");
    ExpectNoClashes("the settings");
    auto* quality = engine.activeScene().Find("Canvas/SettingsScreen/Card/QualityDropdown")->GetComponent<Dropdown>();
    ASSERT_NE(quality, nullptr);
    quality->Show();
    Run(2);
    ExpectNoClashes("the quality list");
    Escape();  // folds the list
    EXPECT_FALSE(quality->expanded());
    Escape();  // asks to leave
    ASSERT_NE(engine.activeScene().Find("ExitDialogue"), nullptr);
    ExpectNoClashes("the exit dialogue over the settings");
}

}  // namespace
}  // namespace bc
