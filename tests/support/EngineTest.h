#pragma once
// A fixture with its own engine and a clean slate of the engine's
// process-wide state (log, input, virtual axes, vibration requests, UI focus, render settings),
// cleared before and after each test so no test sees another's leftovers.
// Fixtures that add their own SetUp or TearDown call these first.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/Vibration.h"
#include "platform/input/VirtualInput.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/EventSystem.h"

namespace bc::test {

inline void ResetEngineStatics() {
    Log::SetEcho(false);
    Log::Clear();
    Input::Reset();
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

}  // namespace bc::test
