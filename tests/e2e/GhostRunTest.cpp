// The ghost of the best run through the real game: the autopilot drives
// level 1, then drives it again a second late against the ghost of the
// first run, read back from the data folder by a fresh process.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "e2e/LaunchScript.h"
#include "e2e/RunGame.h"
#include "ghosts/GhostFile.h"
#include "platform/data/Json.h"
#include "platform/render/PngFile.h"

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

// A stored ghost of level 1 for the first vehicle: two seconds down the course.
fs::path StoreAGhost(const std::string& dir, std::size_t keepBytes = 0) {
    GhostRun run;
    run.stars = 3;
    run.time = 2;
    run.wheelCount = 4;
    for (int s = 0; s < 40; ++s) {
        run.sampleTimes.push_back(0.05f * static_cast<float>(s));
        run.chassis.push_back({{0, 1, 0.5f * static_cast<float>(s)}, Quaternion::identity()});
        for (int w = 0; w < 4; ++w) run.wheels.push_back({{w < 2 ? -1.0f : 1.0f, -0.4f, 1}, Quaternion::identity()});
    }
    const std::string bytes = GhostFile::Encode(run);
    fs::create_directories(fs::path(dir) / "ghosts");
    const fs::path file = fs::path(dir) / "ghosts" / "level0_vehicle0.ghost";
    std::ofstream(file, std::ios::binary) << bytes.substr(0, keepBytes ? keepBytes : bytes.size());
    return file;
}

TEST(GhostRunTest, AFileCutInHalfIsMovedAsideAndTheCourseHasNoGhost) {
    const std::string dir = FreshDataDir("ghost-cut");
    const fs::path file = StoreAGhost(dir, GhostFile::SizeOf(4, 0, 40) / 2);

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

// The settings screen's ghost row, through taps in three launches: "Ghost"
// off hides the ghost (and is stored), on shows it again, "Clear ghosts"
// forgets it.
TEST(GhostRunTest, TheSettingsSwitchTheGhostOffAndClearIt) {
    const std::string dir = WithNoticesSeen(FreshDataDir("ghost-settings"));
    const fs::path file = StoreAGhost(dir);
    const std::string row = "Canvas/SettingsScreen/Card/";
    const auto ghostInLevel = [](LaunchScript& s) {
        s.SetInt("SelectedLevel", 0);
        s.Add(R"({"op":"load","scene":"Gameplay"})");
        s.Frames(2);
        return s.Add(R"({"op":"ghost"})");
    };
    const auto openSettings = [](LaunchScript& s) {
        s.Advance(1.5);  // the start-up reaches the menu, whose daily reward comes up
        s.Click("DailyRewardDialogue/CloseButton");
        s.Tap("Canvas/MainMenu/Buttons/SettingsButton");
        s.Advance(1);  // the card slides in
    };

    LaunchScript plain;
    const int shownAtFirst = ghostInLevel(plain);
    EXPECT_TRUE(plain.Run(dir)[shownAtFirst]["shown"].Bool());

    LaunchScript off;
    openSettings(off);
    const int onCaption = off.Text(row + "GhostButton/Text");
    off.Tap(row + "GhostButton");
    const int offCaption = off.Text(row + "GhostButton/Text");
    const int stored = off.Pref("Ghost");
    const int shownWhenOff = ghostInLevel(off);
    const std::vector<Json> a = off.Run(dir);
    EXPECT_EQ(a[onCaption]["text"].String(), "On");
    EXPECT_EQ(a[offCaption]["text"].String(), "Off");
    EXPECT_EQ(a[stored]["value"].Int(), 0);
    EXPECT_FALSE(a[shownWhenOff]["shown"].Bool());

    LaunchScript clear;
    openSettings(clear);
    const int offStill = clear.Text(row + "GhostButton/Text");
    clear.Tap(row + "GhostButton");
    clear.Tap(row + "ClearGhostsButton");
    const int cleared = clear.Text(row + "ClearGhostsButton/Text");
    const int shownAfterClearing = ghostInLevel(clear);
    const std::vector<Json> b = clear.Run(dir);
    EXPECT_EQ(b[offStill]["text"].String(), "Off") << "the choice is kept between runs";
    EXPECT_EQ(b[cleared]["text"].String(), "Cleared");
    EXPECT_FALSE(b[shownAfterClearing]["shown"].Bool());
    EXPECT_FALSE(fs::exists(file));
}

// In a window: the ghost of a run that set off at once, two seconds down the
// road, is drawn ahead of a vehicle still at the start, and the road shows
// through it. Three pictures of one frame, with the ghost as it is drawn,
// drawn solid and hidden, tell its pixels apart and how much of the road
// behind them is still seen.
TEST(GhostRunTest, AScreenshotShowsTheGhostTranslucentAheadOfTheVehicle) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);  // no place on a shared display
    const std::string dir = FreshDataDir("ghost-shot");
    ASSERT_TRUE(DriveOnce(dir, 0).completed);
    const std::string drawn = dir + "/drawn.png", solid = dir + "/solid.png", hidden = dir + "/hidden.png";
    const RunResult r = RunGame({"--data-dir", dir, "--script", "-"}, R"({"op":"set_pref","key":"SelectedLevel","int":0}
{"op":"load","scene":"Gameplay"}
{"op":"frames","n":2}
{"op":"click","object":"OkButton"}
{"op":"advance","seconds":2}
{"op":"screenshot","path":")" + drawn + R"("}
{"op":"ghost","opacity":1}
{"op":"screenshot","path":")" + solid + R"("}
{"op":"ghost","visible":false}
{"op":"screenshot","path":")" + hidden + R"("}
)");
    if (r.answers.size() > 5 && r.answers[5].find("nothing renders") != std::string::npos)
        GTEST_SKIP() << "no window can be opened here";
    ASSERT_EQ(r.exitCode, 0) << r.log;
    int w = 0, h = 0;
    std::vector<Color32> a, c, b;
    std::string error;
    ASSERT_TRUE(PngFile::Read(drawn, w, h, a, &error)) << error;
    ASSERT_TRUE(PngFile::Read(solid, w, h, c, &error)) << error;
    ASSERT_TRUE(PngFile::Read(hidden, w, h, b, &error)) << error;
    ASSERT_TRUE(a.size() == b.size() && c.size() == b.size());

    // The ghost's pixels: where drawing it solid changes the picture.
    const auto gap = [](Color32 x, Color32 y) {
        return std::abs(x.r - y.r) + std::abs(x.g - y.g) + std::abs(x.b - y.b);
    };
    double seen = 0, solidly = 0;
    std::size_t n = 0;
    int bottom = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (gap(c[i], b[i]) < 30) continue;
        seen += gap(a[i], b[i]);
        solidly += gap(c[i], b[i]);
        ++n;
        bottom = std::max(bottom, static_cast<int>(i) / w);  // rows from the top
    }
    ASSERT_GT(n, b.size() / 400) << "the ghost covers a part of the view";
    EXPECT_LT(n, b.size() / 10) << "and not the whole of it";
    EXPECT_LT(bottom, h * 2 / 3) << "ahead of the vehicle, which stands in the lower part of the view";
    // As drawn it changes the picture by a fraction of what a solid one
    // does: the rest is the road behind it.
    const double share = seen / solidly;
    EXPECT_GT(share, 0.2) << "the ghost is plain to see";
    EXPECT_LT(share, 0.7) << "and the road shows through it";
}

// Without a ghost of the player's own vehicle, another vehicle's on the
// same course drives.
TEST(GhostRunTest, AnotherVehiclesGhostDrivesWhenThePlayersHasNone) {
    const std::string dir = FreshDataDir("ghost-other");
    StoreAGhost(dir);  // the first vehicle's
    const RunResult r = RunGame({"--headless", "--data-dir", dir, "--script", "-"},
                                R"({"op":"set_pref","key":"SelectedLevel","int":0}
{"op":"set_pref","key":"SelectedVehicleNum","int":1}
{"op":"load","scene":"Gameplay"}
{"op":"frames","n":2}
{"op":"ghost"}
{"op":"vehicle"}
)");
    ASSERT_EQ(r.exitCode, 0) << r.log;
    const std::vector<Json> a = Answers(r);
    ASSERT_EQ(a.size(), 6u);
    EXPECT_TRUE(a[4]["shown"].Bool());
    EXPECT_EQ(a[4]["vehicle"].Int(), 0);
    EXPECT_NE(a[5]["name"].String(), "Ridgeback") << "the player drives the second vehicle";
}

// Racing a ghost changes nothing of the run: the same drive with and without
// a stored ghost agrees on the state fingerprint all along.
TEST(GhostRunTest, AGhostLeavesTheRunsStateAsItWas) {
    const auto hashes = [](const std::string& dir) {
        std::string script = R"({"op":"set_pref","key":"StarsOfLevel11","int":1}
{"op":"set_pref","key":"SelectedLevel","int":0}
{"op":"load","scene":"Gameplay"}
{"op":"frames","n":2}
{"op":"click","object":"OkButton"}
{"op":"autopilot","on":true}
)";
        for (int s = 0; s < 8; ++s) script += "{\"op\":\"advance\",\"seconds\":1}\n{\"op\":\"state_hash\"}\n";
        script += "{\"op\":\"ghost\"}\n";
        const RunResult r = RunGame({"--headless", "--seed", "3", "--data-dir", dir, "--script", "-"}, script);
        EXPECT_EQ(r.exitCode, 0) << r.log;
        return Answers(r);
    };
    const std::string with = FreshDataDir("ghost-hash-with"), without = FreshDataDir("ghost-hash-without");
    StoreAGhost(with);
    const std::vector<Json> a = hashes(with), b = hashes(without);
    ASSERT_EQ(a.size(), b.size());
    EXPECT_TRUE(a.back()["shown"].Bool());
    EXPECT_FALSE(b.back()["shown"].Bool());
    for (std::size_t i = 0; i + 1 < a.size(); ++i)
        if (a[i].Has("hash")) {
            EXPECT_EQ(a[i]["hash"].String(), b[i]["hash"].String()) << "answer " << i;
        }
}

}  // namespace
}  // namespace bc::e2e
