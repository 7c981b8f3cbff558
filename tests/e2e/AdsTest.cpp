// The advertising layer in whole runs of the game, against a local settings
// server: an interstitial after a level's result and its close, in a window;
// and no account identifier or secret in anything a run leaves behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "e2e/RunGame.h"
#include "platform/data/Json.h"
#include "platform/net/LocalHttpServer.h"
#include "platform/render/PngFile.h"

namespace bc::e2e {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class AdsRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    void Serve(const std::string& name, const std::string& body) {
        local.server.Get("/advertisement_settings/" + name, [body](const httplib::Request&, httplib::Response& res) {
            res.set_content(body, "text/xml");
        });
    }
    std::string NetworksFile(const std::string& dir, const std::string& json) {
        const std::string file = dir + "/networks-test.json";
        std::ofstream(file) << json;
        return file;
    }
    test::LocalHttpServer local;
};

TEST_F(AdsRunTest, AnInterstitialFollowsAFailedLevelOnceTheDelayAllowsAndCloses) {
    Serve(
        "com.backcountry.offroad.xml",
        R"(<S><AdShowDelay Value="1"/><Advertisement Name="GameFail">)"
        R"(<AdvertisementType Name="DisplayNetwork"><Percentage>100</Percentage></AdvertisementType></Advertisement></S>)");
    local.Start();
    const std::string dir = FreshDataDir("ads-level");
    const std::string networks = NetworksFile(
        dir, R"({"DisplayNetwork": {"fillRate": 1, "loadSeconds": 0.2, "showSeconds": 600, "closableAfter": 15}})");
    const std::string shot = (std::filesystem::temp_directory_path() / "bc-e2e-interstitial.png").string();
    std::filesystem::remove(shot);
    const RunResult r = RunGame({"--data-dir", dir, "--ads-server", local.Url("/"), "--ad-networks", networks,
                                 "--frame-dt", "0.05", "--uncapped", "--script", "-"},
                                R"({"op":"set_pref","key":"SelectedLevel","int":1}
{"op":"load","scene":"Gameplay"}
{"op":"frames","n":2}
{"op":"ads"}
{"op":"click","object":"OkButton"}
{"op":"advance","seconds":90}
{"op":"active","object":"GameFailScreen"}
{"op":"ads"}
{"op":"screenshot","path":")" + shot +
                                    R"("}
{"op":"ad","action":"close"}
{"op":"advance","seconds":12}
{"op":"ad","action":"close"}
{"op":"ads"}
)");
    if (r.answers.size() > 8 && r.answers[8].find("nothing renders") != std::string::npos)
        GTEST_SKIP() << "no window can be opened here";
    ASSERT_EQ(r.exitCode, 0) << r.log;
    const auto a = Answers(r);
    ASSERT_EQ(a.size(), 13u) << r.log;
    EXPECT_TRUE(a[3]["interstitials"].size() == 0) << "nothing before the result";
    EXPECT_TRUE(a[6]["active"].Bool()) << "the time ran out: the level's result";
    EXPECT_EQ(a[7]["interstitials"].size(), 1u);
    EXPECT_EQ(a[7]["interstitials"][0].String(), "DisplayNetwork");
    EXPECT_EQ(a[7]["showing"].String(), "DisplayNetwork");
    EXPECT_GT(a[7]["LastTime"].Float(), 1.0f);
    EXPECT_FALSE(a[9]["closed"].Bool()) << "the close button comes after 15 seconds";
    EXPECT_TRUE(a[11]["closed"].Bool());
    EXPECT_TRUE(a[12]["showing"].isNull());

    int w = 0, h = 0;
    std::vector<Color32> pixels;
    std::string error;
    ASSERT_TRUE(PngFile::Read(shot, w, h, pixels, &error)) << error;
    // The ad covers the level: the middle of the screen is the overlay's
    // even panel, not the varied scene.
    double sum = 0, sum2 = 0;
    int n = 0;
    for (int y = h / 4; y < h / 3; ++y)
        for (int x = w / 8; x < w / 4; ++x) {
            const Color32& p = pixels[std::size_t(y) * w + x];
            const double l = 0.299 * p.r + 0.587 * p.g + 0.114 * p.b;
            sum += l;
            sum2 += l * l;
            ++n;
        }
    const double mean = sum / n;
    EXPECT_LT(std::sqrt(std::max(0.0, sum2 / n - mean * mean)), 6) << "the overlay hides the scene";
}

TEST_F(AdsRunTest, IdentifiersAndTheSignatureReachNoLogLineAndNoAnalyticsEvent) {
    const std::string secrets[] = {"SIGNATURE-7f3a9", "UNIT-b2c4d",    "INTER-e5f6a", "VIDEO-1a2b3",
                                   "ZONEAPP-4c5d6",   "ZONE-7e8f9",    "PLACE-0a1b2", "PLACEREF-3c4d",
                                   "ANALYTICS-9d1e",  "BANNERKEY-5e6f"};
    auto id = [](const char* key, const std::string& value) {
        return std::string("<AdvertisementIDName Name=\"") + key + "\"><Value>" + value +
            "</Value></AdvertisementIDName>";
    };
    Serve("com.backcountry.offroad.xml",
          "<S><ApplicationBrandName Value=\"backcountry\"/><AdShowDelay Value=\"0\"/>"
          "<Advertisement Name=\"GamePause\"><AdvertisementType Name=\"MoreAppsNetwork\"><Percentage>1</Percentage>"
          "</AdvertisementType></Advertisement><AdvertisementIDs>"
          "<AdvertisementID Name=\"MoreAppsNetwork\">" +
              id("AppID", "MOREAPPS-x1") + id("AppSignature", secrets[0]) +
              "</AdvertisementID><AdvertisementID Name=\"DisplayNetwork\">" +
              id("DisplayNetworkBannerUnitID", secrets[1]) + id("DisplayNetworkInterstitialUnitID", secrets[2]) +
              "</AdvertisementID><AdvertisementID Name=\"VideoNetwork\">" + id("VideoNetworkGameID", secrets[3]) +
              "</AdvertisementID><AdvertisementID Name=\"ZoneVideoNetwork\">" +
              id("ZoneVideoNetworkAppID", secrets[4]) + id("ZoneVideoNetworkAppZoneID", secrets[5]) +
              "</AdvertisementID><AdvertisementID Name=\"PlacementVideoNetwork\">" +
              id("PlacementVideoNetworkAppIDs", secrets[6]) +
              id("PlacementVideoNetworkPlacementReferenceID", secrets[7]) +
              "</AdvertisementID><AdvertisementID Name=\"Analytics\">" + id("AnalyticsAPI", secrets[8]) +
              "</AdvertisementID></AdvertisementIDs></S>");
    Serve("ApplicationBrands.xml",
          "<Brands><Brand Name=\"backcountry\"><BannerNetworkAppID Value=\"" + secrets[9] + "\"/></Brand></Brands>");
    local.Start();
    const std::string dir = FreshDataDir("ads-secrets");
    const RunResult r = RunGame({"--headless", "--data-dir", dir, "--ads-server", local.Url("/"), "--script", "-"},
                                R"({"op":"ad","action":"wait"}
{"op":"load","scene":"AdsTestScene"}
{"op":"frames","n":30}
{"op":"click","object":"GamePauseButton"}
{"op":"click","object":"GameplayStartButton"}
{"op":"click","object":"DisplayNetworkButton"}
{"op":"frames","n":30}
{"op":"ads"}
)");
    ASSERT_EQ(r.exitCode, 0) << r.log;
    ASSERT_NE(r.log.find("Using Ads From XML"), std::string::npos) << "the identifiers were read";
    const std::string analytics = ReadAll(std::filesystem::path(dir) / "analytics.jsonl");
    ASSERT_NE(analytics.find("GamePause v 1.0"), std::string::npos) << analytics;
    const std::string answers = [&] {
        std::string all;
        for (const std::string& line : r.answers) all += line + "\n";
        return all;
    }();
    for (const std::string& secret : secrets) {
        EXPECT_EQ(r.log.find(secret), std::string::npos) << secret << " is in the log";
        EXPECT_EQ(analytics.find(secret), std::string::npos) << secret << " is in the analytics file";
        EXPECT_EQ(answers.find(secret), std::string::npos) << secret << " is in the automation answers";
    }
}

}  // namespace
}  // namespace bc::e2e
