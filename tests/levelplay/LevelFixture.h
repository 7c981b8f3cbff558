#pragma once
// A small gameplay scene for level-play tests: the controller with its
// countdown and screens, a camera with blur, the panels and labels, two
// levels (or `levelCount`; each a course object with a start pose and a gate
// controller) and two vehicles. Tests add the course objects they need before Build().
#include <gtest/gtest.h>

#include "support/EngineTest.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "levelplay/GameplayController.h"
#include "levelplay/GameplayScreensHandler.h"
#include "levelplay/GatesController.h"
#include "levelplay/Timer.h"
#include "levelplay/starFxController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/BlurEffect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace bc::testing_levelplay {

constexpr float kFrame = 1.0f / 60.0f;

class LevelFixture : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerPrefs::Bind(store.get());
    }
    void TearDown() override {
        PlayerPrefs::Bind(nullptr);
        EngineTest::TearDown();
    }

    Scene& scene() { return engine.activeScene(); }

    // Builds the scene with `levelTicks` allowed on every level; Awake runs
    // when this returns, Start on the first frame.
    void Build(float levelTicks = 10800) {
        Scene::BuildScope scope(scene());
        GameObject& root = scene().CreateObject("Gameplay");
        gp = &root.AddComponent<GameplayController>();
        timer = &root.CreateChild("Countdown").AddComponent<Timer>();
        screens = &root.AddComponent<GameplayScreensHandler>();
        timer->gpController = gp;
        gp->timer = timer;

        GameObject& camera = scene().CreateObject("MainCamera");
        blur = &camera.AddComponent<BlurEffect>();
        gp->MainCamera = &camera;

        GameObject& ui = scene().CreateObject("Canvas");
        gp->GameplayUI = &ui.CreateChild("GameplayUI");
        gp->ObjectiveScreen = &ui.CreateChild("ObjectiveScreen");
        timerText = &gp->GameplayUI->CreateChild("TimerText").AddComponent<Text>();
        timer->TimerText = timerText;
        hurry = &gp->GameplayUI->CreateChild("HurryText");
        timer->HurryText = hurry;
        gp->TimeSlider = &gp->GameplayUI->CreateChild("TimeSlider").AddComponent<Slider>();
        gp->LevelnoHeading = &gp->ObjectiveScreen->CreateChild("Heading").AddComponent<Text>();
        gp->TimeAllowedText = &gp->ObjectiveScreen->CreateChild("TimeAllowed").AddComponent<Text>();

        GameObject& panel = ui.CreateChild("LevelCompletePanel");
        gp->LevelCompletePanel = &panel;
        gp->LevelCompleteTimeText = &panel.CreateChild("Time").AddComponent<Text>();
        gp->ConesTrippedText = &panel.CreateChild("Cones").AddComponent<Text>();
        gp->CoinsEarnedText = &panel.CreateChild("Coins").AddComponent<Text>();
        starDisplay = &panel.CreateChild("Stars").AddComponent<starFxController>();
        for (int i = 0; i < 3; ++i) starDisplay->starFX.push_back(&panel.CreateChild("Star"));
        gp->stars = starDisplay;
        panel.SetActive(false);

        ui.CreateChild("PauseScreen");
        ui.CreateChild("GameCompleteScreen");
        ui.CreateChild("GameFailScreen");

        for (int i = 0; i < levelCount; ++i) {
            GameObject& course = scene().CreateObject("Level" + std::to_string(i + 1));
            GameObject& start = course.CreateChild("Start");
            start.transform().SetPosition({10.0f * float(i + 1), 0, 5});
            start.transform().SetEulerAngles({0, 90.0f * float(i + 1), 0});
            LevelInfo level;
            level.LevelObject = &course;
            level.PlayerStartPosition = &start;
            level.LevelTime = levelTicks;
            level.gateController = &course.AddComponent<GatesController>();
            gp->levels.push_back(level);
            courses.push_back(&course);
        }
        for (int i = 0; i < 2; ++i) {
            GameObject& vehicle = scene().CreateObject(i == 0 ? "Vehicle0" : "Vehicle1");
            vehicle.SetTag("Player");
            vehicle.SetActive(false);
            gp->Vehicles.push_back(&vehicle);
        }
    }

    void Run(int frames, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) engine.Frame(dt);
    }
    // Runs about `seconds` of game time at the current time scale: frames of
    // 1/60 s of game time, or as long as a frame may count when slowed down.
    void RunGameSeconds(float seconds) {
        const float scale = Time::timeScale();
        const float real = std::min(kFrame / scale, 0.3f);
        const int frames = static_cast<int>(seconds / (real * scale) + 0.5f);
        Run(frames, real);
    }

    GameObject* screen(const char* name) { return scene().Find(name); }

    // Courses Build() makes; the stored level is settled into this many.
    int levelCount = 2;
    std::unique_ptr<PreferenceStore> store = PreferenceStore::InMemory();
    GameplayController* gp = nullptr;
    Timer* timer = nullptr;
    GameplayScreensHandler* screens = nullptr;
    BlurEffect* blur = nullptr;
    Text* timerText = nullptr;
    GameObject* hurry = nullptr;
    starFxController* starDisplay = nullptr;
    std::vector<GameObject*> courses;
};

}  // namespace bc::testing_levelplay
