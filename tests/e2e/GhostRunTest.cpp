// The ghost of the best run through the real game: the autopilot drives
// level 1, then drives it again a second late against the ghost of the
// first run, read back from the data folder by a fresh process.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "e2e/RunGame.h"
#include "ghosts/GhostFile.h"
#include "platform/data/Json.h"

namespace bc::e2e {
namespace {
namespace fs = std::filesystem;

constexpr int kFramesPerRun = 46 * 60;  // level 1 takes the autopilot about 36 s
constexpr double kFrame = 1.0 / 60;
const char* const kSign = "Levels/Level 1/CheckPoint1/DressingSign";

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// One frame at a time through level 1 (the tutorial is over: a later level
// has stars), the autopilot driving after `holdSeconds` at the start.
std::string DriveLevelOne(double holdSeconds) {
    std::string s = R"({"op":"set_pref","key":"StarsOfLevel11","int":1}
{"op":"set_pref","key":"SelectedLevel","int":0}
{"op":"load","scene":"Gameplay"}
{"op":"frames","n":2}
{"op":"click","object":"OkButton"}
)";
    if (holdSeconds > 0) s += "{\"op\":\"advance\",\"seconds\":" + std::to_string(holdSeconds) + "}\n";
    s += "{\"op\":\"autopilot\",\"on\":true}\n";
    for (int f = 0; f < kFramesPerRun; ++f)
        s += std::string(R"({"op":"frames","n":1}
{"op":"ghost"}
{"op":"vehicle"}
{"op":"material","object":")") + kSign + R"(","property":"_Emission"}
)";
    s += "{\"op\":\"active\",\"object\":\"GameCompleteScreen\"}\n{\"op\":\"quit\"}\n";
    return s;
}

struct Drive {
    std::map<double, Vector3> vehicleAt;  // by the run's clock
    std::map<double, Vector3> ghostAt;
    std::optional<double> firstCheckpoint;  // the clock when its sign lit
    std::optional<double> split;  // the first split the HUD showed
    bool ghostShown = false;
    bool completed = false;
};

Vector3 Vec(const Json& a) {
    return {static_cast<float>(a[0].Number()), static_cast<float>(a[1].Number()), static_cast<float>(a[2].Number())};
}

Drive DriveOnce(const std::string& dataDir, double holdSeconds) {
    const RunResult r = RunGame({"--headless", "--data-dir", dataDir, "--script", "-"}, DriveLevelOne(holdSeconds));
    EXPECT_EQ(r.exitCode, 0) << r.log;
    Drive d;
    double clock = 0;
    for (const Json& a : Answers(r)) {
        if (a.Has("clock")) {
            clock = a["clock"].Number();
            d.ghostShown = d.ghostShown || a["shown"].Bool();
            if (a["shown"].Bool()) d.ghostAt[clock] = Vec(a["position"]);
            if (!d.split && !a["split"].isNull()) d.split = a["split"].Number();
        } else if (a.Has("speed")) {
            d.vehicleAt[clock] = Vec(a["position"]);
        } else if (a.Has("value") && a["value"].isArray()) {
            const Json& c = a["value"];
            if (!d.firstCheckpoint && c[0].Number() + c[1].Number() + c[2].Number() > 0) d.firstCheckpoint = clock;
        } else if (a.Has("active")) {
            d.completed = a["active"].Bool();
        }
    }
    return d;
}

TEST(GhostRunTest, TheBestRunDrivesAgainAsAGhostAndASlowerRunKeepsIt) {
    const std::string dir = FreshDataDir("ghost-run");
    const fs::path file = fs::path(dir) / "ghosts" / "level0_vehicle0.ghost";

    const Drive first = DriveOnce(dir, 0);
    ASSERT_TRUE(first.completed) << "the autopilot finishes level 1";
    EXPECT_FALSE(first.ghostShown) << "a first run has no ghost to race";
    ASSERT_TRUE(fs::is_regular_file(file));
    const std::string kept = ReadBytes(file);
    std::string why;
    const std::optional<GhostRun> ghost = GhostFile::Decode(kept, 0, 0, &why);
    ASSERT_TRUE(ghost) << why;
    EXPECT_GT(ghost->sampleCount(), 500u);

    const Drive second = DriveOnce(dir, 1.0);
    ASSERT_TRUE(second.completed);
    ASSERT_TRUE(second.ghostShown);

    // At every recorded step the ghost stands where the first run's vehicle was.
    std::size_t compared = 0;
    for (const float t : ghost->sampleTimes) {
        const auto was = first.vehicleAt.find(t), is = second.ghostAt.find(t);
        if (was == first.vehicleAt.end() || is == second.ghostAt.end()) continue;
        ++compared;
        EXPECT_LT((was->second - is->second).Magnitude(), 0.01f) << "at " << t << " s of the run";
    }
    EXPECT_GT(compared, ghost->sampleCount() * 9 / 10) << "nearly every recorded step is met again";

    // The split at the first checkpoint is the difference of the two runs' times there.
    ASSERT_TRUE(first.firstCheckpoint && second.firstCheckpoint && second.split);
    EXPECT_NEAR(*second.split, *second.firstCheckpoint - *first.firstCheckpoint, kFrame + 1e-4);
    EXPECT_GT(*second.split, 0.5) << "a second late at the start is behind the ghost";

    EXPECT_EQ(ReadBytes(file), kept) << "the slower run leaves the best one as it was";
}

TEST(GhostRunTest, AFileCutInHalfIsMovedAsideAndTheCourseHasNoGhost) {
    const std::string dir = FreshDataDir("ghost-cut");
    GhostRun run;
    run.stars = 3;
    run.time = 2;
    run.wheelCount = 4;
    for (int s = 0; s < 40; ++s) {
        run.sampleTimes.push_back(0.05f * s);
        run.chassis.push_back({{0, 1, 0.5f * s}, Quaternion::identity()});
        for (int w = 0; w < 4; ++w) run.wheels.push_back({{w < 2 ? -1.0f : 1.0f, -0.4f, 1}, Quaternion::identity()});
    }
    const std::string bytes = GhostFile::Encode(run);
    fs::create_directories(fs::path(dir) / "ghosts");
    const fs::path file = fs::path(dir) / "ghosts" / "level0_vehicle0.ghost";
    std::ofstream(file, std::ios::binary) << bytes.substr(0, bytes.size() / 2);

    const RunResult r = RunGame({"--headless", "--data-dir", dir, "--script", "-"},
                                R"({"op":"set_pref","key":"SelectedLevel","int":0}
{"op":"load","scene":"Gameplay"}
{"op":"frames","n":2}
{"op":"ghost"}
{"op":"log","contains":"cannot be used"}
{"op":"quit"}
)");
    ASSERT_EQ(r.exitCode, 0) << r.log;
    const std::vector<Json> a = Answers(r);
    ASSERT_EQ(a.size(), 6u);
    EXPECT_FALSE(a[3]["shown"].Bool());
    EXPECT_EQ(a[4]["count"].Int(), 1);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(fs::is_regular_file(fs::path(file.string() + ".damaged")));
}

}  // namespace
}  // namespace bc::e2e
