#pragma once
// A fixture with its own engine and a clean slate of the engine's
// process-wide state (log, input, virtual axes, vibration requests, UI focus, render settings),
// cleared before and after each test so no test sees another's leftovers.
// Fixtures that add their own SetUp or TearDown call these first.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/Vibration.h"
#include "platform/input/VirtualInput.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/EventSystem.h"

namespace bc::test {

inline void ResetEngineStatics() {
    Log::SetEcho(false);
    Log::Clear();
    Input::Reset();
    Input::SetBlocked(false);  // an overlay a test left up
    VirtualInput::Reset();
    Vibration::Reset();
    EventSystem::Reset();
    RenderSettings::Reset();
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { ResetEngineStatics(); }
    void TearDown() override { ResetEngineStatics(); }

    Engine engine;
};

// The same with a fresh in-memory preference store bound for the test, so
// what a scene stores starts empty and goes nowhere.
class StoreEngineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        store_ = PreferenceStore::InMemory();
        PlayerPrefs::Bind(store_.get());
    }
    void TearDown() override {
        PlayerPrefs::Bind(nullptr);
        EngineTest::TearDown();
    }

    std::unique_ptr<PreferenceStore> store_;
};

}  // namespace bc::test
