// The land a run reads from the cache folder plays exactly as the land a run
// makes for itself: the same seed and the same driving end in the same place.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/RunGame.h"
#include "platform/data/Json.h"

namespace bc::e2e {
namespace {
namespace fs = std::filesystem;

struct Drive {
    std::string position, speed, log;
};

Drive DriveLevel2(const std::string& dataDir) {
    const std::string script = R"({"op":"set_pref","key":"SelectedLevel","int":1}
{"op":"load","scene":"Gameplay"}
{"op":"frames","n":2}
{"op":"click","object":"OkButton"}
{"op":"autopilot","on":true}
{"op":"advance","seconds":12}
{"op":"vehicle"}
)";
    const RunResult r = RunGame({"--headless", "--seed", "99", "--data-dir", dataDir, "--script", "-"}, script);
    EXPECT_EQ(r.exitCode, 0) << r.log;
    const auto a = Answers(r);
    if (a.size() != 7) {
        ADD_FAILURE() << r.log;
        return {};
    }
    return {a[6]["position"].Dump(), a[6]["speed"].Dump(), r.log};
}

TEST(LandCacheRun, ACachedLandDrivesExactlyAsAFreshlyMadeOne) {
    const std::string first = FreshDataDir("land-first"), second = FreshDataDir("land-second");
    const Drive made = DriveLevel2(first);
    EXPECT_NE(made.log.find("not in the cache yet"), std::string::npos) << "the first run shapes the land";
    ASSERT_TRUE(fs::exists(fs::path(first) / "cache"));
    fs::copy(fs::path(first) / "cache", fs::path(second) / "cache", fs::copy_options::recursive);
    const Drive cached = DriveLevel2(second);
    EXPECT_EQ(cached.log.find("not in the cache yet"), std::string::npos) << "the second reads it back";
    EXPECT_FALSE(made.position.empty());
    EXPECT_EQ(cached.position, made.position);
    EXPECT_EQ(cached.speed, made.speed);
}

}  // namespace
}  // namespace bc::e2e
