// Coins for a rewarded video, through the real menu: the offer shows only
// while a video is ready, a video left early pays nothing, one watched to
// the end pays 10000 once.
#include <gtest/gtest.h>

#include <string>

#include "e2e/RunGame.h"
#include "platform/data/Json.h"

namespace bc::e2e {
namespace {

TEST(RewardedVideoTest, OnlyAVideoWatchedToTheEndPaysAndTheOfferWaitsForTheNextOne) {
    const std::string script = R"({"op":"advance","seconds":1.6}
{"op":"click","object":"DailyRewardDialogue/CloseButton"}
{"op":"frames","n":3}
{"op":"active","object":"WatchVideoButton"}
{"op":"tap","object":"WatchVideoButton"}
{"op":"advance","seconds":2}
{"op":"active","object":"RewardedVideoPlayer"}
{"op":"active","object":"WatchVideoButton"}
{"op":"tap","object":"RewardedVideoPlayer/CloseButton"}
{"op":"frames","n":3}
{"op":"pref","key":"TotalCoins"}
{"op":"active","object":"WatchVideoButton"}
{"op":"advance","seconds":3.5}
{"op":"active","object":"WatchVideoButton"}
{"op":"tap","object":"WatchVideoButton"}
{"op":"advance","seconds":6}
{"op":"pref","key":"TotalCoins"}
{"op":"log","contains":"The ad was successfully shown."}
{"op":"log","contains":"The ad was skipped before reaching the end."}
{"op":"advance","seconds":4}
{"op":"tap","object":"WatchVideoButton"}
{"op":"advance","seconds":6}
{"op":"pref","key":"TotalCoins"}
)";
    const RunResult r = RunGame({"--headless", "--data-dir", FreshDataDir("video"), "--script", "-"}, script);
    ASSERT_EQ(r.exitCode, 0) << r.log;
    const auto a = Answers(r);
    ASSERT_EQ(a.size(), 23u) << r.log;
    EXPECT_TRUE(a[3]["active"].Bool()) << "a video is ready at the start";
    EXPECT_TRUE(a[6]["active"].Bool()) << "the video plays over the menu";
    EXPECT_FALSE(a[7]["active"].Bool()) << "no offer while a video plays";
    EXPECT_EQ(a[10]["type"].String(), "absent") << "left early: nothing paid";
    EXPECT_FALSE(a[11]["active"].Bool()) << "the next video is still loading";
    EXPECT_TRUE(a[13]["active"].Bool());
    EXPECT_EQ(a[16]["value"].Int(), 10000);
    EXPECT_EQ(a[17]["count"].Int(), 1);
    EXPECT_EQ(a[18]["count"].Int(), 1);
    EXPECT_EQ(a[22]["value"].Int(), 20000) << "two watched videos pay twice, each once";
}

}  // namespace
}  // namespace bc::e2e
