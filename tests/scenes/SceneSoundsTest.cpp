// What a player hears of the interface and the world, through the real
// scenes: every button press makes one interface sound, and the level's
// world goes quiet while play stands still.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "levelplay/LevelSounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Registry.h"
#include "platform/ui/Button.h"
#include "support/MainMenuSceneTest.h"

namespace bc {
namespace {

// The interface sounds (the "UI" group) started since `after` (a voice serial).
int UiSoundsStarted(std::uint32_t after) {
    int started = 0;
    for (const AudioSource* s : Registry<AudioSource>::all())
        if (s->mixerGroup == "UI")
            for (const AudioSource::Voice& v : s->voices()) started += v.serial > after ? 1 : 0;
    return started;
}

std::uint32_t LatestSerial() {
    std::uint32_t latest = 0;
    for (const AudioSource* s : Registry<AudioSource>::all())
        for (const AudioSource::Voice& v : s->voices()) latest = std::max(latest, v.serial);
    return latest;
}

// Presses a button inside a frame, as a tap does: what the press destroys
// goes at the frame's end.
struct PressInFrame : Component {
    Ref<Button> target;
    bool pressed = false;
    void Update() override {
        if (Button* b = target.get()) pressed = b->Press();
        target = {};
    }
};

class MenuButtonSoundsTest : public test::MainMenuSceneTest {};

std::string PathOf(const GameObject& o) {
    std::string path = o.name;
    for (const Transform* t = o.transform().parent(); t; t = t->parent()) path = t->gameObject().name + "/" + path;
    return path;
}

// The menu's buttons, pressed one after another as they come up (each
// press opens or closes a panel or a dialogue; one that leaves the menu has
// the menu built again): every press makes one sound, never none and never
// two on top of each other (a handler's own and the click).
TEST_F(MenuButtonSoundsTest, EveryButtonPressMakesOneInterfaceSound) {
    std::vector<std::string> done;
    int pressed = 0;
    Scene* menu = nullptr;
    Ref<PressInFrame> press;
    for (int round = 0; round < 80; ++round) {
        if (!press || &engine.activeScene() != menu) {
            engine.LoadScene("MainMenu");
            Frames(3);
            menu = &engine.activeScene();
            press = &menu->CreateObject("Presser").AddComponent<PressInFrame>();
        }
        std::vector<Button*> found;
        menu->FindObjectsOfType(found);
        Button* next = nullptr;
        for (Button* b : found)
            if (b->IsInteractable() && std::find(done.begin(), done.end(), PathOf(b->gameObject())) == done.end()) {
                next = b;
                break;
            }
        if (!next) break;
        const std::string name = PathOf(next->gameObject());
        done.push_back(name);
        const std::uint32_t before = LatestSerial();
        press->target = next;
        press->pressed = false;
        Frames(1);
        if (!press || !press->pressed) continue;
        ++pressed;
        EXPECT_EQ(UiSoundsStarted(before), 1) << name;
    }
    EXPECT_GT(pressed, 8) << "the menu's buttons were pressed";
}

// The menus' music and the showroom's weather fall silent under a
// full-screen ad, on the main menu and the level screen alike, and come
// back when it is gone.
TEST_F(MenuButtonSoundsTest, TheMenusAreSilentUnderAFullScreenAd) {
    for (const char* scene : {"MainMenu", "LevelSelection"}) {
        SCOPED_TRACE(scene);
        engine.LoadScene(scene);
        Frames(2);
        std::vector<AudioSource*> heard;
        for (AudioSource* s : Registry<AudioSource>::all())
            if (s->mixerGroup == "Music" || s->mixerGroup == "Ambience") heard.push_back(s);
        ASSERT_FALSE(heard.empty());
        for (const bool covered : {true, false}) {
            engine.clock().covered = covered;  // as a full-screen ad covers the game
            Frames(1);
            for (const AudioSource* s : heard) EXPECT_EQ(s->mute, covered) << s->gameObject().name << " " << covered;
        }
    }
}

struct GateCase {
    float timeScale;
    bool covered, result, heard;
};

TEST(LevelSoundsRules, TheWorldIsHeardOnlyWhilePlayGoesOn) {
    const GateCase cases[] = {
        {1, false, false, true},  // driving
        {0.01f, false, false, false},  // pause, fail, exit dialogue
        {0.1f, false, false, false},  // rating dialogue
        {1, true, false, false},  // a full-screen ad
        {1, false, true, false},  // the complete or card screen
    };
    for (const GateCase& c : cases)
        EXPECT_EQ(LevelSounds::PlayGoesOn(c.timeScale, c.covered, c.result), c.heard)
            << c.timeScale << " " << c.covered << " " << c.result;
}

TEST(LevelSoundsRules, WindRisesWithTheRushOfSpeed) {
    struct Case {
        float speed, wind;
    } cases[] = {{0, 0}, {LevelSounds::kRushFrom, 0}, {18, 0.5f}, {LevelSounds::kRushFull, 1}, {60, 1}};
    for (const Case& c : cases) EXPECT_NEAR(LevelSounds::Rush(c.speed), c.wind, 1e-5f) << c.speed;
}

}  // namespace
}  // namespace bc
