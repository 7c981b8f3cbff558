// Coins for a rewarded video, through the real menu and the video network
// the networks file configures: the offer shows only while a video is
// ready, a video left early pays nothing, one watched to the end pays 10000
// once; an empty or failing network never shows the offer.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "e2e/RunGame.h"
#include "platform/data/Json.h"

namespace bc::e2e {
namespace {

std::string NetworksFile(const std::string& dir, const std::string& video) {
    const std::string file = dir + "/networks-video.json";
    // `video` is pasted in as it stands, so it has to be a complete JSON value. The unnamed stream
    // closes at the end of this statement, before the game reads the file.
    std::ofstream(file) << R"({"VideoNetwork": )" << video << "}";
    return file;
}

// Runs `script` on the menu, the daily reward closed, with the video network
// configured as `video`; the three opening steps are answers 0-2.
RunResult RunOnMenu(const std::string& name, const std::string& video, const std::string& script) {
    const std::string dir = FreshDataDir(name);
    const std::string networks = NetworksFile(dir, video);
    return RunGame({"--headless", "--data-dir", WithNoticesSeen(dir), "--ad-networks", networks, "--script", "-"},
                   R"({"op":"advance","seconds":1.6}
{"op":"click","object":"DailyRewardDialogue/CloseButton"}
{"op":"frames","n":3}
)" + script);
}

TEST(RewardedVideoTest, OnlyAVideoWatchedToTheEndPaysAndTheOfferWaitsForTheNextOne) {
    // Videos of 5 s, closable after 1 s, each loaded 1 s after asking.
    const RunResult r = RunOnMenu("video", R"({"fillRate": 1, "loadSeconds": 1, "showSeconds": 5, "closableAfter": 1})",
                                  R"({"op":"active","object":"WatchVideoButton"}
{"op":"tap","object":"WatchVideoButton"}
{"op":"advance","seconds":2}
{"op":"ads"}
{"op":"active","object":"WatchVideoButton"}
{"op":"tap","object":"AdOverlay/CloseButton"}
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
{"op":"ads"}
)");
    ASSERT_EQ(r.exitCode, 0) << r.log;
    const auto a = Answers(r);
    ASSERT_EQ(a.size(), 24u) << r.log;
    EXPECT_TRUE(a[3]["active"].Bool()) << "a video is ready once the network has loaded it";
    EXPECT_EQ(a[6]["showing"].String(), "VideoNetwork") << "the video plays over the menu";
    EXPECT_FALSE(a[7]["active"].Bool()) << "no offer while a video plays";
    EXPECT_EQ(a[10]["type"].String(), "absent") << "left early: nothing paid";
    EXPECT_FALSE(a[11]["active"].Bool()) << "the next video is still loading";
    EXPECT_TRUE(a[13]["active"].Bool());
    EXPECT_EQ(a[16]["value"].Int(), 10000);
    EXPECT_EQ(a[17]["count"].Int(), 1);
    EXPECT_EQ(a[18]["count"].Int(), 1);
    EXPECT_EQ(a[22]["value"].Int(), 20000) << "two watched videos pay twice, each once";
    EXPECT_EQ(a[23]["interstitials"].size(), 0u) << "a rewarded video is not an interstitial";
}

// The payout is seen on the menu the player returns to: the word for the
// coins and a few coins flying from the middle to the balance read-out at
// the top right, all gone once their time is up.
TEST(RewardedVideoTest, APaidVideoShowsItsCoinsArrivingAtTheBalance) {
    const RunResult r =
        RunOnMenu("video-shown", R"({"fillRate": 1, "loadSeconds": 1, "showSeconds": 1, "closableAfter": 1})",
                  R"({"op":"active","object":"VideoCoins/CoinsWord"}
{"op":"tap","object":"WatchVideoButton"}
{"op":"advance","seconds":1.1}
{"op":"pref","key":"TotalCoins"}
{"op":"active","object":"VideoCoins/CoinsWord"}
{"op":"text","object":"VideoCoins/CoinsWord"}
{"op":"advance","seconds":0.3}
{"op":"active","object":"VideoCoins/FlyingCoin0"}
{"op":"transform","object":"VideoCoins/FlyingCoin0"}
{"op":"advance","seconds":2.5}
{"op":"active","object":"VideoCoins/FlyingCoin0"}
{"op":"active","object":"VideoCoins/FlyingCoin5"}
{"op":"active","object":"VideoCoins/CoinsWord"}
)");
    ASSERT_EQ(r.exitCode, 0) << r.log;
    const auto a = Answers(r);
    ASSERT_EQ(a.size(), 16u) << r.log;
    EXPECT_FALSE(a[3]["active"].Bool()) << "nothing shown before a payout";
    ASSERT_EQ(a[6]["value"].Int(), 10000) << r.log;
    EXPECT_TRUE(a[7]["active"].Bool()) << "the word comes with the payout";
    EXPECT_EQ(a[8]["text"].String(), "+10,000 coins");
    EXPECT_TRUE(a[10]["active"].Bool()) << "the coins fly";
    const auto& at = a[11]["anchored"];
    EXPECT_GT(at[0].Float(), 20.0f) << "towards the read-out at the right";
    EXPECT_GT(at[1].Float(), 20.0f) << "and up";
    EXPECT_FALSE(a[13]["active"].Bool()) << "landed and gone";
    EXPECT_FALSE(a[14]["active"].Bool());
    EXPECT_FALSE(a[15]["active"].Bool()) << "the word goes too";
}

// The video is a flyover of a course: its picture drifts across the overlay
// and closes in while the video plays, where an interstitial's card stands.
TEST(RewardedVideoTest, TheVideoFliesOverACoursePicture) {
    const RunResult r =
        RunOnMenu("video-flyover", R"({"fillRate": 1, "loadSeconds": 1, "showSeconds": 4, "closableAfter": 4})",
                  R"({"op":"tap","object":"WatchVideoButton"}
{"op":"advance","seconds":0.5}
{"op":"transform","object":"AdOverlay/Picture"}
{"op":"advance","seconds":2.5}
{"op":"transform","object":"AdOverlay/Picture"}
{"op":"active","object":"AdOverlay/OfferButton"}
{"op":"ads"}
)");
    ASSERT_EQ(r.exitCode, 0) << r.log;
    const auto a = Answers(r);
    ASSERT_EQ(a.size(), 10u) << r.log;
    ASSERT_EQ(a[9]["showing"].String(), "VideoNetwork") << "still playing";
    const auto& early = a[5];
    const auto& late = a[7];
    EXPECT_LT(late["anchored"][0].Float(), early["anchored"][0].Float() - 40) << "it pans across";
    EXPECT_GT(late["anchored"][1].Float(), early["anchored"][1].Float() + 10);
    EXPECT_GT(late["scale"][0].Float(), early["scale"][0].Float() + 0.05f) << "and closes in";
    EXPECT_FALSE(a[8]["active"].Bool()) << "a video makes no offer";
}

TEST(RewardedVideoTest, AnEmptyOrFailingVideoNetworkNeverOffersAVideo) {
    // One network never fills a request, the other fails. The load time of 0.5 s is well inside
    // the 6.6 s that pass before the offer is checked.
    for (const char* video : {R"({"fillRate": 0, "loadSeconds": 0.5})", R"({"failing": true, "loadSeconds": 0.5})"}) {
        SCOPED_TRACE(video);
        // Both passes use the same name, but the folder is emptied each time, so no coins or
        // settings carry over.
        const std::string dir = FreshDataDir("video-none");
        const RunResult r =
            RunGame({"--headless", "--data-dir", dir, "--ad-networks", NetworksFile(dir, video), "--script", "-"},
                    R"({"op":"advance","seconds":1.6}
{"op":"click","object":"DailyRewardDialogue/CloseButton"}
{"op":"advance","seconds":5}
{"op":"active","object":"WatchVideoButton"}
{"op":"frames","n":1}
{"op":"ads"}
{"op":"pref","key":"TotalCoins"}
)");
        const auto a = Answers(r);
        ASSERT_EQ(a.size(), 7u) << r.log;
        EXPECT_FALSE(a[3]["active"].Bool()) << "no video loaded: no offer";
        EXPECT_TRUE(a[5]["showing"].isNull());
        EXPECT_EQ(a[6]["type"].String(), "absent");
    }
}

}  // namespace
}  // namespace bc::e2e
