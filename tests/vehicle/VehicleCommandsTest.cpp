/*
 * Sends JSON commands through the automation driver of a headless runtime and checks the "vehicle"
 * answer in three cases: no vehicle in the scene, one built from a file, and an object name that
 * does not exist.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/AutomationDriver.h"
#include "app/GameRuntime.h"
#include "app/VehicleCommands.h"
#include "levelplay/DamageManager.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "scenes/VehicleTemplates.h"

namespace bc {
namespace {

TEST(VehicleCommandsTest, ReportsTheDrivenVehicle) {
    Log::SetEcho(false);
    Options options;
    options.headless = true;
    options.dataDir = ::testing::TempDir() + "/vehicle-commands";
    GameRuntime runtime(options);
    AutomationDriver driver(runtime);
    RegisterVehicleCommands(driver, runtime);

    // Nothing has been built yet, so the command has to answer with an error and not with an empty
    // report.
    Json answer = Json::Parse(driver.Execute(R"({"op":"vehicle"})"));
    EXPECT_TRUE(answer.Has("error"));

    GameObject* v = scenes::BuildVehicleFromFile(runtime.engine().activeScene(), "mule");
    ASSERT_TRUE(v);
    v->transform().SetPosition({4, 1, -2});
    DamageManager::damageScore = 12.5f;
    answer = Json::Parse(driver.Execute(R"({"op":"vehicle"})"));
    EXPECT_EQ(answer["name"].String(), "Mule");
    ASSERT_EQ(answer["position"].size(), 3u);
    EXPECT_FLOAT_EQ(answer["position"][0].Float(), 4);
    EXPECT_FLOAT_EQ(answer["position"][2].Float(), -2);
    EXPECT_TRUE(answer["speed"].isNumber());
    EXPECT_FLOAT_EQ(answer["damage"].Float(), 12.5f);

    answer = Json::Parse(driver.Execute(R"({"op":"vehicle","object":"Nobody"})"));
    EXPECT_TRUE(answer.Has("error"));
    // The score is static and outlives the runtime, so it is put back for tests that run later in
    // the same process.
    DamageManager::damageScore = 0;
}

}  // namespace
}  // namespace bc
