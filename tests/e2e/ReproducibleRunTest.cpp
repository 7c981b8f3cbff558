// The same seed, script and frame length give the same run: two processes of
// the game drive one level with the autopilot and must agree on the state
// fingerprint every second of game time.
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
    std::string script = R"({"op":"set_pref","key":"SelectedLevel","int":3}
{"op":"set_pref","key":"TotalLevels","int":12}
{"op":"set_pref","key":"UnlockedLevelsCount","int":4}
{"op":"load","scene":"Gameplay"}
{"op":"frames","n":2}
{"op":"click","object":"OkButton"}
{"op":"autopilot","on":true}
{"op":"state_hash"}
)";
    for (int s = 0; s < kSeconds; ++s) script += "{\"op\":\"advance\",\"seconds\":1}\n{\"op\":\"state_hash\"}\n";
    const RunResult r = RunGame(
        {"--headless", "--seed", "7", "--frame-dt", "0.02", "--data-dir", FreshDataDir(name), "--script", "-"}, script);
    EXPECT_EQ(r.exitCode, 0) << r.log;
    std::vector<std::string> hashes;
    for (const Json& a : Answers(r))
        if (a.Has("hash")) hashes.push_back(a["hash"].String());
    return hashes;
}

TEST(ReproducibleRunTest, TwoRunsOfALevelAgreeEverySecond) {
    const std::vector<std::string> first = Hashes("repro-a"), second = Hashes("repro-b");
    ASSERT_EQ(first.size(), std::size_t(kSeconds + 1));
    ASSERT_EQ(second.size(), first.size());
    for (std::size_t s = 0; s < first.size(); ++s) {
        EXPECT_EQ(first[s].size(), 16u);
        EXPECT_EQ(first[s], second[s]) << "the runs part after " << s << " s of game time";
    }
    // The fingerprint follows the run: a moving vehicle changes it every second.
    EXPECT_GT(std::set<std::string>(first.begin(), first.end()).size(), std::size_t(kSeconds / 2));
}

}  // namespace
}  // namespace bc::e2e
