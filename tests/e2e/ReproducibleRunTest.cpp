// The same seed, script, frame length and starting date give the same run:
// two processes of the game, started at different moments, open the main
// menu (which notes the launch's date) and drive one level with the
// autopilot, and must agree on the state fingerprint every second of game
// time.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "e2e/RunGame.h"
#include "platform/data/Json.h"

namespace bc::e2e {
namespace {

constexpr int kSeconds = 70;

std::vector<std::string> Hashes(const std::string& name) {
    std::string script = R"({"op":"advance","seconds":2}
{"op":"scene"}
{"op":"state_hash"}
{"op":"set_pref","key":"SelectedLevel","int":3}
{"op":"set_pref","key":"TotalLevels","int":12}
{"op":"set_pref","key":"UnlockedLevelsCount","int":4}
{"op":"load","scene":"Gameplay"}
{"op":"frames","n":2}
{"op":"click","object":"OkButton"}
{"op":"autopilot","on":true}
{"op":"state_hash"}
)";
    for (int s = 0; s < kSeconds; ++s) script += "{\"op\":\"advance\",\"seconds\":1}\n{\"op\":\"state_hash\"}\n";
    const RunResult r = RunGame({"--headless", "--seed", "7", "--frame-dt", "0.02", "--clock-at", "2026-06-01T12:00:00Z",
                                 "--data-dir", FreshDataDir(name), "--script", "-"},
                                script);
    EXPECT_EQ(r.exitCode, 0) << r.log;
    EXPECT_EQ(Answers(r).at(1)["scene"].String(), "MainMenu") << "the launch was noted";
    std::vector<std::string> hashes;
    for (const Json& a : Answers(r))
        if (a.Has("hash")) hashes.push_back(a["hash"].String());
    return hashes;
}

TEST(ReproducibleRunTest, TwoRunsOfALevelAgreeEverySecond) {
    // The first run takes seconds of real time, so the second starts at
    // another moment of the system clock.
    const std::vector<std::string> first = Hashes("repro-a"), second = Hashes("repro-b");
    ASSERT_EQ(first.size(), std::size_t(kSeconds + 2));
    ASSERT_EQ(second.size(), first.size());
    for (std::size_t s = 0; s < first.size(); ++s) {
        EXPECT_EQ(first[s].size(), 16u);
        EXPECT_EQ(first[s], second[s]) << "the runs part at hash " << s;
    }
    // The fingerprint follows the run: a moving vehicle changes it every second.
    EXPECT_GT(std::set<std::string>(first.begin(), first.end()).size(), std::size_t(kSeconds / 2));
}


// --clock-at: the date starts where asked and moves with the frames, not
// with the system clock.
TEST(ReproducibleRunTest, TheDateStartsWhereAskedAndMovesWithTheFrames) {
    const RunResult r = RunGame({"--headless", "--frame-dt", "0.5", "--clock-at", "2026-12-31T23:59:00Z", "--data-dir",
                                 FreshDataDir("clock-at"), "--script", "-"},
                                R"({"op":"clock","advance_seconds":0}
{"op":"frames","n":150}
{"op":"clock","advance_seconds":0}
{"op":"clock","advance_seconds":3600}
)");
    ASSERT_EQ(r.exitCode, 0) << r.log;
    const auto a = Answers(r);
    ASSERT_EQ(a.size(), 4u) << r.log;
    EXPECT_EQ(a[0]["now"].String(), "2026-12-31T23:59:00Z");
    EXPECT_EQ(a[2]["now"].String(), "2027-01-01T00:00:15Z") << "150 frames of half a second";
    EXPECT_EQ(a[3]["now"].String(), "2027-01-01T01:00:15Z");
}

}  // namespace
}  // namespace bc::e2e
