// The level reader's limits are limits, not guesses: a level at every limit
// reads, one step past any of them is refused with the entry named.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "helpers/JsonTriple.h"
#include "levelplay/LevelData.h"
#include "platform/data/Json.h"
#include "platform/prefs/PrefsTestFolder.h"

namespace bc {
namespace {
using namespace LevelData::Limits;

using test::Triple;

// One argument sets two coordinates at opposite ends: Box(kCoordinate) lies at x = kCoordinate and
// z = -kCoordinate, so a single box tries both the upper and the lower bound. The size does the
// same with the smallest and the largest side in one triple.
Json Box(double at) {
    return Json::Object()
        .Set("position", Triple(at, 0, -at))
        .Set("rotation", Triple(0, kAngle, 0))
        .Set("size", Triple(kMinBoxSize, kMaxBoxSize, 2));
}

// A level with every count and value at its limit.
Json LevelAtTheLimits() {
    Json checkpoints = Json::Array();
    // Every checkpoint is the same box. The level reads with these duplicates, so a refusal in the
    // cases below can't come from repeated positions.
    for (std::size_t i = 0; i < kCheckpoints; ++i) checkpoints.Push(Box(kCoordinate));
    Json cones = Json::Array();
    // A cone is a bare triple and not an object with a "position" entry, which is why its error
    // names "cones[0]" with nothing after it.
    for (std::size_t i = 0; i < kCones; ++i) cones.Push(Triple(-kCoordinate, 0, kCoordinate));
    return Json::Object()
        .Set("name", std::string(kNameLength, 'L'))
        .Set("LevelTime", kMaxLevelTime)
        .Set("LevelReward", kMaxLevelReward)
        .Set("start", Json::Object().Set("position", Triple(kCoordinate, 0, -kCoordinate)))
        .Set("checkpoints", checkpoints)
        .Set("cones", cones)
        .Set("finish", Box(-kCoordinate));
}

class LevelDataLimitsTest : public test::PrefsTestFolder {
protected:
    // Passes the level through a real file, so writing, parsing and checking are all part of each
    // test. The level is wrapped as the one element of "levels"; an empty result means it was
    // refused, with the reason in `error`.
    std::vector<LevelDescription> Read(const Json& level, std::string* error) {
        const std::string path = (folder_ / "levels.json").string();
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before ReadFile opens the same path. A named stream would still be open then and might
        // hold back part of the text.
        std::ofstream(path, std::ios::trunc) << Json::Object().Set("levels", Json::Array().Push(level)).Dump();
        return LevelData::ReadFile(path, error);
    }
};

TEST_F(LevelDataLimitsTest, ALevelAtEveryLimitReads) {
    std::string error;
    const auto levels = Read(LevelAtTheLimits(), &error);
    // An assertion that stops the test, because the lines below index levels[0] and would read
    // past the end of an empty result.
    ASSERT_EQ(levels.size(), 1u) << error;
    EXPECT_EQ(levels[0].checkpoints.size(), kCheckpoints);
    EXPECT_EQ(levels[0].cones.size(), kCones);
    EXPECT_EQ(levels[0].LevelReward, kMaxLevelReward);
    EXPECT_EQ(levels[0].start.position, (Vector3{kCoordinate, 0, -kCoordinate}));
}

// One way to break a level that is otherwise accepted: `name` becomes the test's suffix, `apply`
// edits the level in place, and `entry` is text the error has to contain.
struct Step {
    const char* name;
    std::function<void(Json& level)> apply;
    const char* entry;
};

class LevelDataPastALimitTest : public LevelDataLimitsTest, public ::testing::WithParamInterface<Step> {};

TEST_P(LevelDataPastALimitTest, IsRefusedNamingTheEntry) {
    // Starting from the level that the test above shows to be readable leaves the one edit as the
    // sole reason for a refusal.
    Json level = LevelAtTheLimits();
    GetParam().apply(level);
    std::string error;
    EXPECT_TRUE(Read(level, &error).empty());
    // The message counts levels from 1, while list entries inside a level are counted from 0, as
    // in "cones[0]".
    EXPECT_NE(error.find("levels.json: level 1"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().entry), std::string::npos) << error;
}

// Cases that change part of an existing entry build a new Json from it, alter that and set it back
// under the same key. For the two counts this gives exactly one element more than the limit, and
// the added element is itself valid.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelDataPastALimitTest,
    ::testing::Values(
        Step{"OneCheckpointTooMany", [](Json& l) { l.Set("checkpoints", Json(l["checkpoints"]).Push(Box(0))); },
             "\"checkpoints\" has"},
        Step{"OneConeTooMany", [](Json& l) { l.Set("cones", Json(l["cones"]).Push(Triple(0, 0, 0))); },
             "\"cones\" has"},
        Step{"StartPastTheMap",
             [](Json& l) { l.Set("start", Json::Object().Set("position", Triple(kCoordinate * 1.001, 0, 0))); },
             "\"start.position\""},
        Step{"StartNotANumber",
             [](Json& l) { l.Set("start", Json::Object().Set("position", Json::Array().Push("x").Push(0).Push(0))); },
             "\"start.position\""},
        Step{"NoStart", [](Json& l) { l.Set("start", Json::Object()); }, "\"start.position\" is missing"},
        Step{"TimeOverAnHour", [](Json& l) { l.Set("LevelTime", kMaxLevelTime + 1); }, "\"LevelTime\""},
        Step{"NoTime", [](Json& l) { l.Set("LevelTime", 0); }, "\"LevelTime\""},
        Step{"RewardOverTheLimit", [](Json& l) { l.Set("LevelReward", kMaxLevelReward + 1); }, "\"LevelReward\""},
        Step{"RewardInFractions", [](Json& l) { l.Set("LevelReward", 10.5); }, "\"LevelReward\" must be a whole"},
        Step{"TriggerTooSmall", [](Json& l) { l.Set("finish", Json(l["finish"]).Set("size", Triple(0.05, 1, 1))); },
             "\"finish.size\""},
        Step{"TurnedTooFar",
             [](Json& l) { l.Set("finish", Json(l["finish"]).Set("rotation", Triple(0, kAngle + 1, 0))); },
             "\"finish.rotation\""},
        Step{"ConeNotAPosition", [](Json& l) { l.Set("cones", Json::Array().Push("here")); }, "\"cones[0]\""},
        Step{"CheckpointResetOffTheMap",
             [](Json& l) {
                 // The box itself is in range and only the height of its reset position is off, so
                 // the error must give the whole path down to the nested entry.
                 l.Set("checkpoints",
                       Json::Array().Push(Box(0).Set("reset", Json::Object().Set("position", Triple(0, -2e4, 0)))));
             },
             "\"checkpoints[0].reset.position\""},
        Step{"NameTooLong", [](Json& l) { l.Set("name", std::string(kNameLength + 1, 'L')); }, "\"name\""}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace bc
