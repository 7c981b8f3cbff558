#pragma once
// The real scenes in a real window on a fresh store, fed through the
// window's event pump as a player's keyboard and gamepad would be. Skips
// where no window can be opened; a fixture built on it returns from its own
// SetUp when IsSkipped().
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/window/GameWindow.h"
#include "scenes/AllScenes.h"
#include "support/EngineTest.h"
#include "support/TestWindow.h"

namespace bc::test {

class WindowedSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineStatics();
        PlayerPrefs::Bind(store.get());
        scenes::RegisterAll();
        window = OpenTestWindow();
        if (!window) GTEST_SKIP() << "no window here (run under xvfb-run or SDL_VIDEODRIVER=offscreen)";
        engine.AddModule(*window);
    }
    void TearDown() override {
        if (window) engine.RemoveModule(*window);
        window.reset();
        PlayerPrefs::Bind(nullptr);
        ResetEngineStatics();
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(1.0f / 60);
    }
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // A key pressed and let go, a frame each; `shift` held meanwhile.
    void Key(SDL_Keycode key, bool shift = false) {
        SDL_Event e{};
        e.key.keysym.sym = SDLK_LSHIFT;
        if (shift) e.type = SDL_KEYDOWN, Push(e);
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        Push(e);
        Run(1);
        e.type = SDL_KEYUP;
        Push(e);
        e.key.keysym.sym = SDLK_LSHIFT;
        if (shift) Push(e);
        Run(1);
    }
    // Presses and lets go of a pad button, a frame each, as a player taps it.
    void Pad(Uint8 button) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERBUTTONDOWN;
        e.cbutton.button = button;
        Push(e);
        Run(1);
        e.type = SDL_CONTROLLERBUTTONUP;
        Push(e);
        Run(1);
    }
    // Moves a stick or trigger and leaves it there (0 to 32767, or -32768 for
    // a stick pushed the other way).
    void Move(Uint8 axis, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = axis;
        e.caxis.value = value;
        Push(e);
    }
    bool Shown(const char* name) {
        const GameObject* o = engine.activeScene().Find(name);
        return o && o->activeInHierarchy();
    }

    std::unique_ptr<PreferenceStore> store = PreferenceStore::InMemory();
    std::unique_ptr<GameWindow> window;
    Engine engine;
};

}  // namespace bc::test
