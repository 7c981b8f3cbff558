// The ads are the game's own: an interstitial shows one of its courses and
// its button takes the player there, whatever network filled the slot.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "e2e/RunGame.h"

namespace bc::e2e {
namespace {

TEST(HouseAdsTest, AnInterstitialsOfferTakesThePlayerToItsCourse) {
    const std::string dir = FreshDataDir("house-ads");
    const std::string networks = dir + "/networks-test.json";
    // The ad cannot be closed: only its offer ends it.
    std::ofstream(networks)
        << R"({"DisplayNetwork": {"fillRate": 1, "loadSeconds": 0.1, "showSeconds": 600, "closableAfter": 600}})";
    const RunResult r = RunGame({"--headless", "--data-dir", WithNoticesSeen(dir), "--ad-networks", networks,
                                 "--script", "-"},
                                R"({"op":"ad","action":"wait"}
{"op":"set_pref","key":"UnlockedLevelsCount","int":12}
{"op":"load","scene":"AdsTestScene"}
{"op":"frames","n":30}
{"op":"click","object":"DisplayNetworkButton"}
{"op":"frames","n":2}
{"op":"ads"}
{"op":"text","object":"AdOverlay/Title"}
{"op":"text","object":"AdOverlay/OfferButton/Text"}
{"op":"tap","object":"AdOverlay/OfferButton"}
{"op":"frames","n":5}
{"op":"ads"}
{"op":"pref","key":"SelectedLevel"}
{"op":"scene"}
)");
    ASSERT_EQ(r.exitCode, 0) << r.log;
    const auto a = Answers(r);
    ASSERT_EQ(a.size(), 14u) << r.log;
    ASSERT_EQ(a[6]["showing"].String(), "DisplayNetwork") << r.log;
    EXPECT_EQ(a[7]["text"].String().rfind("Course 2", 0), 0u) << a[7]["text"].String();
    EXPECT_EQ(a[8]["text"].String(), "Play course 2");
    EXPECT_TRUE(a[11]["showing"].isNull()) << "taking the offer ends the ad";
    EXPECT_EQ(a[12]["value"].Int(), 1) << "the course it showed";
    EXPECT_NE(a[13]["scene"].String(), "AdsTestScene") << "on the way to the level";
}

}  // namespace
}  // namespace bc::e2e
