// The window's event pump as the system drives it: wheel and finger events
// reach Input, so the cameras can zoom with the wheel and a pinch.
#include <SDL.h>
#include <gtest/gtest.h>


#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/window/GameWindow.h"
#include "support/TestWindow.h"

namespace bc {
namespace {

// Each test queues SDL events by hand and then calls BeginFrame, which drains them into the static
// Input state. Input is therefore reset both before and after a test.
class EventPumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Input::Reset();
        window = test::OpenTestWindow();
        if (!window) GTEST_SKIP() << "no window here (run under xvfb-run or SDL_VIDEODRIVER=offscreen)";
        engine.AddModule(*window);
    }
    // This also runs after a skipped SetUp, when there is no window. The module is removed before
    // the window is destroyed, so the engine is not left referring to a dead object.
    void TearDown() override {
        if (window) engine.RemoveModule(*window);
        window.reset();
        Input::Reset();
    }
    // SDL copies the event into its queue, so passing a local is fine; 1 means it was queued, 0
    // that a filter dropped it. A failed ASSERT leaves only this helper, not the calling test.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;  // 0..1 across the window, from the left
        e.tfinger.y = y;  // 0..1 down the window, from the top
        Push(e);
    }

    Engine engine;
    std::unique_ptr<GameWindow> window;
};

TEST_F(EventPumpTest, TheWheelAndTwoFingersReachInput) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    Push(wheel);
    wheel.wheel.y = 1;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // "natural" scrolling: reported the other way
    Push(wheel);
    window->BeginFrame();
    // Both turns arrive in one frame and are summed, the flipped one with its sign reversed: 2 - 1
    // = 1.
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 1);

    Finger(SDL_FINGERDOWN, 11, 0.25f, 0.5f);
    Finger(SDL_FINGERDOWN, 12, 0.5f, 0.5f);
    window->BeginFrame();
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 0) << "the turn was last frame's";
    ASSERT_EQ(Input::touchCount(), 2u);
    EXPECT_EQ(Input::GetTouch(0).phase, Touch::Phase::Began);
    EXPECT_NEAR(Input::GetTouch(0).position.x, window->width() * 0.25f, 1);
    EXPECT_NEAR(Input::GetTouch(0).position.y, window->height() * 0.5f, 1) << "origin at the bottom left";

    Finger(SDL_FINGERMOTION, 12, 0.75f, 0.5f);
    window->BeginFrame();
    // The gap grows from 0.25 to 0.5 of the width, so the pinch is a quarter of the window in
    // pixels, positive for spreading.
    EXPECT_NEAR(Input::pinchDelta(), window->width() * 0.25f, 1) << "the fingers spread";

    Finger(SDL_FINGERUP, 11, 0.25f, 0.5f);
    window->BeginFrame();
    // A lifted finger stays listed for one frame as Ended, so game code can see the release. It no
    // longer counts towards a pinch, and the next BeginFrame drops it.
    EXPECT_EQ(Input::GetTouch(0).phase, Touch::Phase::Ended);
    EXPECT_EQ(Input::pinchDelta(), 0);
    window->BeginFrame();
    EXPECT_EQ(Input::touchCount(), 1u);
}

TEST_F(EventPumpTest, GamepadButtonsPressTheKeysOfTheSameJob) {
    struct Case {
        Uint8 button;
        KeyCode key;
    };
    for (const Case c :
         {Case{SDL_CONTROLLER_BUTTON_START, KeyCode::Escape}, Case{SDL_CONTROLLER_BUTTON_B, KeyCode::Escape},
          Case{SDL_CONTROLLER_BUTTON_A, KeyCode::Space}, Case{SDL_CONTROLLER_BUTTON_Y, KeyCode::C}}) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERBUTTONDOWN;
        e.cbutton.button = c.button;
        // Press and release go into separate frames so each edge can be seen alone. Two buttons
        // share Escape, so each case must end with the key up, or the next press would not
        // register as new.
        Push(e);
        window->BeginFrame();
        EXPECT_TRUE(Input::GetKeyDown(c.key)) << int(c.button);
        e.type = SDL_CONTROLLERBUTTONUP;
        Push(e);
        window->BeginFrame();
        EXPECT_TRUE(Input::GetKeyUp(c.key)) << int(c.button);
        EXPECT_FALSE(Input::GetKey(c.key)) << int(c.button);
    }
}

}  // namespace
}  // namespace bc
