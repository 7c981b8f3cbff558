#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "menus/ScreenShotScript.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/render/PngFile.h"
#include "platform/render/ScreenCapture.h"
#include "platform/window/GameWindow.h"
#include "support/EngineTest.h"
#include "support/TestWindow.h"

namespace bc {
namespace {

// Steps the input each frame, as the window does in the game.
class InputStep : public EngineModule {
public:
    void BeginFrame() override { Input::BeginFrame(Engine::Current().clock().unscaledDeltaTime); }
};

class ScreenShotScriptTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerPrefs::Bind(store.get());
        engine.AddModule(input);
        GameObject& camera = engine.activeScene().CreateObject("MainCamera");
        camera.AddComponent<Camera>();
        tool = &camera.AddComponent<ScreenShotScript>();
    }
    void TearDown() override {
        engine.RemoveModule(input);
        PlayerPrefs::Bind(nullptr);
        Time::SetTimeScale(1);
        EngineTest::TearDown();
    }
    // Presses and releases a key: the release is seen in the frame after the press.
    void Release(KeyCode key, float frameSeconds = kFrame) {
        Input::SetKey(key, true);
        engine.Frame(frameSeconds);
        Input::SetKey(key, false);
        engine.Frame(frameSeconds);
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) engine.Frame(kFrame);
    }

    static constexpr float kFrame = 1.0f / 60;
    std::unique_ptr<PreferenceStore> store = PreferenceStore::InMemory();
    InputStep input;
    ScreenShotScript* tool = nullptr;
};

TEST_F(ScreenShotScriptTest, NumbersCapturesOnFromTheStoredCount) {
    PlayerPrefs::SetInt("ImageName", 41);
    engine.Frame(0.01f);  // started: the count is read; short frames, so no fixed step sees the release
    EXPECT_EQ(tool->imageName, 41);
    Release(KeyCode::F, 0.004f);
    EXPECT_EQ(tool->imageName, 42);
    EXPECT_EQ(PlayerPrefs::GetInt("ImageName"), 42);
    EXPECT_EQ(Log::CountContaining("Image 42.png"), 1u) << "headless: the platform says it could not take it";
    for (const char* line :
         {"Taking Screen Shot", "Capturing Screen Shot", "Done Screen Shot Capture", "Out of Screen Shot"})
        EXPECT_EQ(Log::CountContaining(line), 1u) << line;
    EXPECT_FALSE(tool->inScreenShot);
}

TEST_F(ScreenShotScriptTest, LeavesTheGamesOwnTimeScaleAlone) {
    engine.Frame(kFrame);
    for (const float gameScale : {0.01f, 0.1f, 0.0f}) {  // pause screen, rating dialogue, a stopped game
        SCOPED_TRACE(gameScale);
        Time::SetTimeScale(gameScale);
        Run(3);  // long enough for fixed steps to run at every one of these but 0
        EXPECT_FLOAT_EQ(Time::timeScale(), gameScale) << "physics steps do not reset it";
    }
    Time::SetTimeScale(1);
}

TEST_F(ScreenShotScriptTest, PauseTogglesAndResumesToTheScaleItFound) {
    engine.Frame(kFrame);
    Time::SetTimeScale(0.01f);  // a dialogue is up
    Release(KeyCode::P);
    EXPECT_TRUE(tool->paused);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(Log::CountContaining("Pause"), 1u);
    Release(KeyCode::P);
    EXPECT_FALSE(tool->paused) << "the second press resumes";
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.01f) << "back to the dialogue's slow-down, not full speed";
    EXPECT_EQ(Log::CountContaining("Resume"), 1u);

    Time::SetTimeScale(1);
    Release(KeyCode::P);
    Time::SetTimeScale(0.01f);  // the game changed it while paused: the tool leaves that be
    Release(KeyCode::P);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.01f);
}

TEST_F(ScreenShotScriptTest, RecordingCapturesAtItsRateAndTheGameGoesOn) {
    engine.Frame(kFrame);
    Release(KeyCode::I);
    ASSERT_TRUE(tool->StartRecording);
    Run(0.1f);
    EXPECT_TRUE(tool->TakingScreenShots);
    const int before = tool->imageName;
    const float gameTimeBefore = Time::time();
    Run(2);
    // 12 a second of real time at most; a frame per capture stands still.
    // (each due capture starts the count again, so 60 frames a second give 10)
    EXPECT_GE(tool->imageName - before, 19);
    EXPECT_LE(tool->imageName - before, 25);
    EXPECT_GT(Time::time() - gameTimeBefore, 1.5f) << "game time still runs between captures";
    Release(KeyCode::O);
    EXPECT_FALSE(tool->StartRecording);
    Run(0.2f);
    EXPECT_FALSE(tool->TakingScreenShots);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1) << "nothing left frozen";
    const int stopped = tool->imageName;
    Run(1);
    EXPECT_EQ(tool->imageName, stopped);
}

TEST_F(ScreenShotScriptTest, FreeCameraMovesOnRealTimeWhilePaused) {
    tool->AllowMovement = true;
    tool->axes = ScreenShotScript::RotationAxes::MouseXAndY;
    engine.Frame(kFrame);
    Release(KeyCode::P);
    ASSERT_FLOAT_EQ(Time::timeScale(), 0);
    Transform& t = tool->transform();
    const Vector3 start = t.position();
    Input::SetKey(KeyCode::W, true);
    for (int i = 0; i < 30; ++i) engine.Frame(kFrame);  // half a second
    Input::SetKey(KeyCode::W, false);
    EXPECT_NEAR((t.position() - start).z, 10, 0.4f) << "MoveSpeed 20 for half a second";

    Input::AddPointerMovement({0, 1000});  // far up: pitch stops at the limit
    engine.Frame(kFrame);
    EXPECT_FLOAT_EQ(tool->rotationY, 60);
    EXPECT_NEAR(Mathf::DeltaAngle(0, t.localEulerAngles().x), -60, 0.01f);
    Input::AddPointerMovement({20, 0});  // 2 units of "Mouse X", 15 degrees each
    engine.Frame(kFrame);
    EXPECT_NEAR(Mathf::DeltaAngle(0, t.localEulerAngles().y), 30, 0.01f);

    const Vector3 beforeZoom = t.position();
    const Vector3 ahead = t.forward();
    Input::AddMouseScroll({0, 1});  // 0.1 of the wheel axis: ZoomSpeed 10 moves a unit
    engine.Frame(kFrame);
    EXPECT_NEAR(Vector3::Dot(t.position() - beforeZoom, ahead), 1, 1e-3f);
    EXPECT_FLOAT_EQ(tool->ZoomAmount, 0.1f);
    EXPECT_EQ(Log::CountContaining("Zoom Value "), 1u);
}

// The file itself, with a window to render it: the first capture of a fresh
// install is "Image 1.png" in the data folder, at the enlarged size.
TEST_F(ScreenShotScriptTest, WritesTheEnlargedPngIntoTheDataFolder) {
    auto window = test::OpenTestWindow(320, 180);
    if (!window) GTEST_SKIP() << "no GL context here";
    engine.RemoveModule(input);  // the window steps the input itself
    engine.AddModule(*window);
    const auto folder = std::filesystem::temp_directory_path() / ("bc-shot-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    DataFolder::SetOverride(folder);
    tool->resolutionX = 2;
    engine.Frame(0.01f);
    Release(KeyCode::F, 0.004f);
    tool->resolutionX = 20;  // beyond what the capture offers: taken at its largest, and said
    Release(KeyCode::F, 0.004f);
    engine.RemoveModule(*window);
    engine.AddModule(input);
    const auto file = folder / "Image 1.png";
    EXPECT_EQ(PlayerPrefs::GetInt("ImageName"), 2);
    int w = 0, h = 0;
    std::vector<Color32> px;
    std::string error;
    ASSERT_TRUE(PngFile::Read(file.string(), w, h, px, &error)) << error;
    EXPECT_EQ(w, window->width() * 2);
    EXPECT_EQ(h, window->height() * 2);
    ASSERT_TRUE(PngFile::Read((folder / "Image 2.png").string(), w, h, px, &error)) << error;
    EXPECT_EQ(w, window->width() * ScreenCapture::kMaxSuperSize);
    EXPECT_EQ(Log::CountContaining("an enlargement of 20 is out of reach"), 1u);
    window.reset();
    DataFolder::SetOverride({});
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace bc
