// The advertising layer in whole runs of the game, against a local settings
// server: an interstitial after a failed and after a completed level and its
// close, in a window; the game beneath deaf while an ad is up; and no
// account identifier or secret in anything a run leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "e2e/RunGame.h"
#include "platform/data/Json.h"
#include "platform/net/LocalHttpServer.h"
#include "platform/render/PngFile.h"

namespace bc::e2e {
namespace {

// A file that cannot be opened gives an empty string, in which no search finds anything. Callers
// that look for the absence of a text must first check that the file holds something they expect.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// How much the luma varies over a patch left of the middle of the screen:
// small on the ad's even panel, large over a drawn scene.
double LumaSpread(const std::vector<Color32>& pixels, int w, int h) {
    // The patch runs from an eighth to a quarter of the width and from a quarter to a third of the
    // height. In a 640 x 360 shot that is x 80 to 159 and y 90 to 119, or 2400 pixels.
    double sum = 0, sum2 = 0;
    int n = 0;
    for (int y = h / 4; y < h / 3; ++y)
        for (int x = w / 8; x < w / 4; ++x) {
            const Color32& p = pixels[std::size_t(y) * w + x];
            // The usual Rec. 601 weights, which add up to 1, so the luma stays on the 0 to 255
            // scale of the colours and the spread can be read in the same units.
            const double l = 0.299 * p.r + 0.587 * p.g + 0.114 * p.b;
            sum += l;
            sum2 += l * l;
            ++n;
        }
    const double mean = sum / n;
    // The standard deviation, as the root of the mean square less the squared mean. Half the
    // pixels at 0 and half at 10 give a mean of 5 and a mean square of 50, so the spread is
    // sqrt(50 - 25) = 5. On an even patch rounding can push the difference just below zero, which
    // max stops from turning into NaN.
    return std::sqrt(std::max(0.0, sum2 / n - mean * mean));
}

// Gives each test its own settings server and the helpers to fill it. A test registers its
// documents with Serve, starts the server, writes a file that describes the simulated networks,
// and passes the server's address and that file to the game on its command line. The address is
// asked for only after the start.
class AdsRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a display SDL is told to draw offscreen. The last argument, 0, leaves a driver
        // already chosen in the environment as it is.
        if (!std::getenv("DISPLAY")) ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    // "{server}" in the body reads as the server's address once it runs.
    void Serve(const std::string& name, const std::string& body) {
        // The handler runs long after Serve has returned, so it holds its own copy of the body. It
        // reaches the server through this, which is valid because the server is a member of the
        // fixture.
        local.server.Get("/advertisement_settings/" + name,
                         [this, body](const httplib::Request&, httplib::Response& res) {
                             std::string text = body;
                             // Filled in per request, since the address is not known when the
                             // document is registered. The 8 is the length of "{server}", so
                             // "{server}/icon.png" becomes the address followed by /icon.png. The
                             // loop ends because the address put in does not contain the
                             // placeholder.
                             for (std::size_t at; (at = text.find("{server}")) != std::string::npos;)
                                 text.replace(at, 8, local.Url(""));
                             res.set_content(text, "text/xml");
                         });
    }
    // Settings in which `moment` always draws the display network, and a
    // display network that fills at once and whose ads stay until closed.
    std::string ServeDisplayAdAt(const std::string& moment, const std::string& delay, const std::string& dir,
                                 const std::string& closableAfter) {
        // The delay and closableAfter are strings pasted in as they are: the first lands in an XML
        // attribute, the second stands bare in the JSON below and so must be a valid JSON number.
        Serve("com.backcountry.offroad.xml",
              R"(<S><AdShowDelay Value=")" + delay + R"("/><Advertisement Name=")" + moment + R"(">)" +
                  R"(<AdvertisementType Name="DisplayNetwork"><Percentage>100</Percentage></AdvertisementType>)" +
                  R"(</Advertisement></S>)");
        local.Start();
        // The 600 seconds of showing are longer than any run that uses these settings, so an ad
        // that is gone was closed and did not simply run out.
        return NetworksFile(dir,
                            R"({"DisplayNetwork": {"fillRate": 1, "loadSeconds": 0.2, "showSeconds": 600, )"
                            R"("closableAfter": )" +
                                closableAfter + "}}");
    }
    // The luma spread of a screenshot (LumaSpread); a large number when it
    // cannot be read.
    static double ShotSpread(const std::string& shot) {
        int w = 0, h = 0;
        std::vector<Color32> pixels;
        std::string error;
        if (!PngFile::Read(shot, w, h, pixels, &error)) {
            ADD_FAILURE() << error;
            // ADD_FAILURE records the error but does not leave the function, and the ASSERT macros
            // cannot be used in one that returns a value. The huge number also fails the caller's
            // "less than 6" check, so an unreadable shot can never pass for an even panel.
            return 1e9;
        }
        return LumaSpread(pixels, w, h);
    }
    std::string NetworksFile(const std::string& dir, const std::string& json) {
        // The folder must already exist, as a file stream does not create one; the tests pass the
        // data folder of their run.
        const std::string file = dir + "/networks-test.json";
        std::ofstream(file) << json;
        return file;
    }
    // Settings and a brand document that give every network an account
    // identifier (kSecrets), plus `moments` (Advertisement elements).
    void ServeSecrets(const std::string& moments) {
        // Wraps one key and its value in the element that the settings use for an identifier.
        auto id = [](const char* key, const std::string& value) {
            return std::string("<AdvertisementIDName Name=\"") + key + "\"><Value>" + value +
                "</Value></AdvertisementIDName>";
        };
        // The brand name given here is the one listed in ApplicationBrands.xml below, which ties
        // the two documents together. GamePause has MoreAppsNetwork as its only network, so that
        // moment can draw no other. The first AppID is not among kSecrets, so a loop over that
        // array does not cover it.
        Serve("com.backcountry.offroad.xml",
              "<S><ApplicationBrandName Value=\"backcountry\"/><AdShowDelay Value=\"0\"/>"
              "<Advertisement Name=\"GamePause\"><AdvertisementType Name=\"MoreAppsNetwork\"><Percentage>1</Percentage>"
              "</AdvertisementType></Advertisement>" +
                  moments + "<AdvertisementIDs><AdvertisementID Name=\"MoreAppsNetwork\">" +
                  id("AppID", "MOREAPPS-x1") + id("AppSignature", kSecrets[0]) +
                  "</AdvertisementID><AdvertisementID Name=\"DisplayNetwork\">" +
                  id("DisplayNetworkBannerUnitID", kSecrets[1]) + id("DisplayNetworkInterstitialUnitID", kSecrets[2]) +
                  "</AdvertisementID><AdvertisementID Name=\"VideoNetwork\">" + id("VideoNetworkGameID", kSecrets[3]) +
                  "</AdvertisementID><AdvertisementID Name=\"ZoneVideoNetwork\">" +
                  id("ZoneVideoNetworkAppID", kSecrets[4]) + id("ZoneVideoNetworkAppZoneID", kSecrets[5]) +
                  "</AdvertisementID><AdvertisementID Name=\"PlacementVideoNetwork\">" +
                  id("PlacementVideoNetworkAppIDs", kSecrets[6]) +
                  id("PlacementVideoNetworkPlacementReferenceID", kSecrets[7]) +
                  "</AdvertisementID><AdvertisementID Name=\"Analytics\">" + id("AnalyticsAPI", kSecrets[8]) +
                  "</AdvertisementID></AdvertisementIDs></S>");
        Serve("ApplicationBrands.xml",
              "<Brands><Brand Name=\"backcountry\"><BannerNetworkAppID Value=\"" + std::string(kSecrets[9]) +
                  "\"/></Brand></Brands>");
    }
    // ServeSecrets picks these by index, 0 to 8 for the settings and 9 for the brand document, so
    // a new one goes at the end and needs a place in one of the documents. The texts are odd
    // enough that finding one in a log or on the screen can only mean that it leaked from there.
    static constexpr const char* kSecrets[] = {"SIGNATURE-7f3a9", "UNIT-b2c4d",    "INTER-e5f6a", "VIDEO-1a2b3",
                                               "ZONEAPP-4c5d6",   "ZONE-7e8f9",    "PLACE-0a1b2", "PLACEREF-3c4d",
                                               "ANALYTICS-9d1e",  "BANNERKEY-5e6f"};
    test::LocalHttpServer local;
};

TEST_F(AdsRunTest, AnInterstitialFollowsAFailedLevelOnceTheDelayAllowsAndCloses) {
    const std::string dir = WithNoticesSeen(FreshDataDir("ads-level"));
    const std::string networks = ServeDisplayAdAt("GameFail", "1", dir, "15");
    const std::string shot = (std::filesystem::temp_directory_path() / "bc-e2e-interstitial.png").string();
    // A shot left by an earlier run would otherwise be judged in place of this run's if no new one
    // were written.
    std::filesystem::remove(shot);
    // Frames of a tenth of a second in a small window, as below.
    const RunResult r = RunGame({"--data-dir", dir, "--ads-server", local.Url("/"), "--ad-networks", networks,
                                 "--frame-dt", "0.1", "--window", "640x360", "--quality", "0", "--uncapped",
                                 "--script", "-"},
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
    // Answer 8 is the screenshot's. This comes before the check of the exit code because a command
    // that answers an error makes the run exit with 1, and a machine without a window should skip
    // the test, not fail it.
    if (r.answers.size() > 8 && r.answers[8].find("nothing renders") != std::string::npos)
        GTEST_SKIP() << "no window can be opened here";
    ASSERT_EQ(r.exitCode, 0) << r.log;
    const auto a = Answers(r);
    // Fatal on purpose: the indexes below are only valid if all 13 commands answered.
    ASSERT_EQ(a.size(), 13u) << r.log;
    EXPECT_TRUE(a[3]["interstitials"].size() == 0) << "nothing before the result";
    EXPECT_TRUE(a[6]["active"].Bool()) << "the time ran out: the level's result";
    EXPECT_EQ(a[7]["interstitials"].size(), 1u);
    EXPECT_EQ(a[7]["interstitials"][0].String(), "DisplayNetwork");
    EXPECT_EQ(a[7]["showing"].String(), "DisplayNetwork");
    // The settings ask for a delay of 1, so the ad must have been shown later than that.
    EXPECT_GT(a[7]["LastTime"].Float(), 1.0f);
    // The two close commands bracket the moment of the ad. Refused at first, it had been up for
    // less than 15 seconds; accepted 12 seconds later, it had been up for at least about 3. So it
    // appeared roughly 75 to 87 seconds into the advance of 90, when the level's time ran out.
    EXPECT_FALSE(a[9]["closed"].Bool()) << "the close button comes after 15 seconds";
    EXPECT_TRUE(a[11]["closed"].Bool());
    EXPECT_TRUE(a[12]["showing"].isNull());

    // The ad covers the level: the middle of the screen is the overlay's
    // even panel, not the varied scene.
    EXPECT_LT(ShotSpread(shot), 6) << "the overlay hides the scene";
}

TEST_F(AdsRunTest, AnInterstitialFollowsACompletedLevelAndItsCloseButtonTakesItAway) {
    const std::string dir = WithNoticesSeen(FreshDataDir("ads-complete"));
    // Closable after 2 seconds, which the advance of 3 in the script passes before the button is
    // tapped.
    const std::string networks = ServeDisplayAdAt("GameComplete", "1", dir, "2");
    const std::string shot = (std::filesystem::temp_directory_path() / "bc-e2e-complete-interstitial.png").string();
    std::filesystem::remove(shot);
    // The first level as a replay (no tutorial holding the clock), driven by
    // the autopilot to the finish (about 38 s in); it ends without a card
    // pick. Frames of a tenth of a second in a small window at the lowest
    // quality: the drive is the same, the ad is drawn over the result all
    // the same, and the run takes a fifth of the time.
    const RunResult r = RunGame({"--data-dir", dir, "--ads-server", local.Url("/"), "--ad-networks", networks,
                                 "--frame-dt", "0.1", "--window", "640x360", "--quality", "0", "--uncapped",
                                 "--script", "-"},
                                R"({"op":"set_pref","key":"SelectedLevel","int":0}
{"op":"set_pref","key":"StarsOfLevel0","int":1}
{"op":"load","scene":"Gameplay"}
{"op":"frames","n":2}
{"op":"click","object":"OkButton"}
{"op":"autopilot","on":true}
{"op":"advance","seconds":45}
{"op":"active","object":"GameCompleteScreen"}
{"op":"ads"}
{"op":"screenshot","path":")" + shot +
                                    R"("}
{"op":"advance","seconds":3}
{"op":"tap","object":"AdOverlay/CloseButton"}
{"op":"frames","n":2}
{"op":"ads"}
{"op":"active","object":"AdOverlay"}
)");
    // Here the screenshot is the tenth command, so its answer is number 9.
    if (r.answers.size() > 9 && r.answers[9].find("nothing renders") != std::string::npos)
        GTEST_SKIP() << "no window can be opened here";
    ASSERT_EQ(r.exitCode, 0) << r.log;
    const auto a = Answers(r);
    ASSERT_EQ(a.size(), 15u) << r.log;
    EXPECT_TRUE(a[7]["active"].Bool()) << "the level was completed";
    ASSERT_EQ(a[8]["interstitials"].size(), 1u) << r.log;
    EXPECT_EQ(a[8]["interstitials"][0].String(), "DisplayNetwork");
    EXPECT_EQ(a[8]["showing"].String(), "DisplayNetwork") << "the ad is up over the result";
    // The finish is at about 38 seconds, so a time above 30 tells an ad shown at the result from
    // one shown when the level was loaded.
    EXPECT_GT(a[8]["LastTime"].Float(), 30.0f) << "shown at the result, not at the start";
    // Closed by a tap that goes through the hit testing to the overlay's own button, not by the
    // "ad" command that the test of the failed level uses.
    EXPECT_TRUE(a[13]["showing"].isNull()) << "the close button took it away";
    EXPECT_FALSE(a[14]["active"].Bool());

    EXPECT_LT(ShotSpread(shot), 6) << "the ad covers the result screen";
}

TEST_F(AdsRunTest, TapsAndTheBackKeyUnderAnAdReachNothingButItsCloseButton) {
    const std::string dir = WithNoticesSeen(FreshDataDir("ads-input"));
    // No delay, so that the ad is already allowed at the level's start, and closable only after 3
    // seconds. The taps and the back key made in the first few frames therefore meet an ad that
    // cannot be closed yet.
    const std::string networks = ServeDisplayAdAt("GameplayStart", "0", dir, "3");
    const RunResult r = RunGame(
        {"--headless", "--data-dir", dir, "--ads-server", local.Url("/"), "--ad-networks", networks, "--script", "-"},
        R"({"op":"ad","action":"wait"}
{"op":"advance","seconds":1}
{"op":"set_pref","key":"SelectedLevel","int":0}
{"op":"set_pref","key":"StarsOfLevel0","int":1}
{"op":"load","scene":"Gameplay"}
{"op":"frames","n":2}
{"op":"ads"}
{"op":"tap","object":"Canvas/ObjectiveScreen/OkButton"}
{"op":"key","key":"Escape","state":"tap"}
{"op":"frames","n":3}
{"op":"active","object":"Canvas/ObjectiveScreen"}
{"op":"timescale"}
{"op":"log","contains":"Escape Button Pressed"}
{"op":"tap","object":"AdOverlay/CloseButton"}
{"op":"advance","seconds":3}
{"op":"tap","object":"AdOverlay/CloseButton"}
{"op":"frames","n":2}
{"op":"ads"}
{"op":"tap","object":"Canvas/ObjectiveScreen/OkButton"}
{"op":"frames","n":2}
{"op":"active","object":"Canvas/ObjectiveScreen"}
{"op":"key","key":"Escape","state":"tap"}
{"op":"frames","n":3}
{"op":"log","contains":"Escape Button Pressed"}
)");
    ASSERT_EQ(r.exitCode, 0) << r.log;
    const auto a = Answers(r);
    ASSERT_EQ(a.size(), 24u) << r.log;
    // Fatal, because without an ad on the screen the checks of blocked input would say nothing.
    ASSERT_EQ(a[6]["showing"].String(), "DisplayNetwork") << "the level's start shows the ad";
    EXPECT_TRUE(a[10]["active"].Bool()) << "the tap on the objective's button went to the ad";
    EXPECT_FLOAT_EQ(a[11]["timescale"].Float(), 1.0f) << "the back key did not reach the level";
    // The log is searched for the whole run up to that command. It is 0 after the press under the
    // ad and 1 after the press without it, so exactly one of the two reached the game.
    EXPECT_EQ(a[12]["count"].Int(), 0);
    EXPECT_TRUE(a[17]["showing"].isNull()) << "the close button, once there, closes the ad";
    // The same tap as before, on the same button, now closes the objective. This shows that it was
    // the ad that stopped the first one, not a tap that missed.
    EXPECT_FALSE(a[20]["active"].Bool()) << "with the ad gone the objective's button works";
    EXPECT_EQ(a[23]["count"].Int(), 1) << "and so does the back key";
}

TEST_F(AdsRunTest, NoIdentifierIsDrawnWhileAdsAreOnTheScreen) {
    // Every moment of the test screen shows a network's interstitial, and
    // its level-start moment an icon too; every network fills at once.
    ServeSecrets(
        R"(<Advertisement Name="GameplayStart"><AdvertisementType Name="DisplayNetwork"><Percentage>1</Percentage>)"
        R"(</AdvertisementType><AdvertisementType Name="IconAd"><Percentage>0</Percentage></AdvertisementType>)"
        R"(</Advertisement><AdvertisementIcons><DelayPerAd Value="1"/><Icons><IconAd><Icon Value="{server}/icon.png"/>)"
        R"(<PlayStoreURL Value="https://example.com/app"/></IconAd></Icons>)"
        R"(</AdvertisementIcons>)");
    // The icon is a plain 32 x 32 picture, written to disk by PngFile and read back as bytes,
    // which the server then hands out under the address in the settings.
    const auto png = std::filesystem::temp_directory_path() / "bc-e2e-secrets-icon.png";
    ASSERT_TRUE(PngFile::Write(png.string(), 32, 32, std::vector<Color32>(32 * 32, Color32{200, 40, 40, 255})));
    const std::string icon = ReadAll(png);
    local.server.Get("/icon.png",
                     [icon](const httplib::Request&, httplib::Response& res) { res.set_content(icon, "image/png"); });
    local.Start();
    const std::string dir = WithNoticesSeen(FreshDataDir("ads-drawn"));
    // One entry for each network, with a comma before all but the first: the string is longer than
    // its opening brace only once an entry is in it. With closableAfter at 0 the script can close
    // an ad at once and go on to the next.
    std::string everyNetwork = "{";
    for (const char* role : {"DisplayNetwork", "MoreAppsNetwork", "VideoNetwork", "BannerNetwork", "ZoneVideoNetwork",
                             "PlacementVideoNetwork"})
        everyNetwork += std::string(everyNetwork.size() > 1 ? "," : "") + "\"" + role +
            R"(": {"fillRate": 1, "loadSeconds": 0.1, "showSeconds": 600, "closableAfter": 0, "bannerFillRate": 1})";
    everyNetwork += "}";
    // Run without --headless, since drawn_texts reports what is really drawn and needs a window or
    // an offscreen one.
    const RunResult r = RunGame({"--data-dir", dir, "--ads-server", local.Url("/"), "--ad-networks",
                                 NetworksFile(dir, everyNetwork), "--uncapped", "--script", "-"},
                                R"({"op":"ad","action":"wait"}
{"op":"load","scene":"AdsTestScene"}
{"op":"frames","n":30}
{"op":"click","object":"BannerShowButton"}
{"op":"frames","n":30}
{"op":"drawn_texts","frames":5}
{"op":"click","object":"GameplayStartButton"}
{"op":"frames","n":120}
{"op":"ads"}
{"op":"drawn_texts","frames":5}
{"op":"ad","action":"close"}
{"op":"click","object":"GamePauseButton"}
{"op":"drawn_texts","frames":5}
{"op":"ad","action":"close"}
{"op":"click","object":"VideoNetworkButton"}
{"op":"drawn_texts","frames":5}
)");
    if (r.answers.size() > 5 && r.answers[5].find("nothing is drawn") != std::string::npos)
        GTEST_SKIP() << "no window can be opened here";
    ASSERT_EQ(r.exitCode, 0) << r.log;
    const auto a = Answers(r);
    ASSERT_EQ(a.size(), 16u) << r.log;
    // Without this the test could pass for the wrong reason: identifiers that were never loaded
    // cannot be drawn either.
    ASSERT_NE(r.log.find("Using Ads From XML"), std::string::npos) << "the identifiers were read";
    EXPECT_EQ(a[8]["icons"].size(), 1u) << "an icon is on the test screen";
    // An index of -1 stands for an icon that has no picture yet.
    EXPECT_NE(a[8]["icons"][0]["index"].Int(), -1) << "its picture arrived";
    std::string drawn;
    // Returns the texts of one answer, one to a line, and also adds them to drawn, which the
    // searches at the end go through as a whole.
    auto list = [&drawn](const Json& answer) {
        std::string texts;
        for (std::size_t i = 0; i < answer["texts"].size(); ++i) {
            const std::string text = answer["texts"][i].String();
            // The test screen's own readout lists the networks with an ad ready.
            if (text.rfind("initialized ", 0) != 0) texts += text + "\n";
        }
        drawn += texts;
        return texts;
    };
    // The ads are the game's own: tagged, with a headline, and no network
    // named anywhere.
    EXPECT_NE(list(a[5]).find("Ad\n"), std::string::npos) << "the banner strip is up: " << drawn;
    EXPECT_NE(list(a[9]).find("Advertisement - ends in"), std::string::npos) << "the interstitial is up: " << drawn;
    // Called only to add the texts of these two ads to drawn; what they return is not needed.
    list(a[12]);
    list(a[15]);
    EXPECT_NE(drawn.find("Course "), std::string::npos) << "a course's house ad: " << drawn;
    for (const char* role : {"DisplayNetwork", "MoreAppsNetwork", "VideoNetwork", "BannerNetwork", "ZoneVideoNetwork",
                             "PlacementVideoNetwork"})
        EXPECT_EQ(drawn.find(role), std::string::npos) << role << " is drawn: " << drawn;
    // A counter-check that the collected text is not empty or cut short, as every search for an
    // absent word would then succeed.
    EXPECT_NE(drawn.find("Advertising test"), std::string::npos) << "the test screen itself was read";
    for (const std::string secret : kSecrets) EXPECT_EQ(drawn.find(secret), std::string::npos) << secret << " is drawn";
    EXPECT_EQ(drawn.find("MOREAPPS-x1"), std::string::npos);
}

TEST_F(AdsRunTest, IdentifiersAndTheSignatureReachNoLogLineAndNoAnalyticsEvent) {
    // No extra moments: only the identifiers and the GamePause advertisement are served, and the
    // buttons of the test screen are pressed to make the game report on them.
    ServeSecrets("");
    local.Start();
    const std::string dir = WithNoticesSeen(FreshDataDir("ads-secrets"));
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
    // Proves that the analytics file exists and recorded the pressed moment, so that finding no
    // identifier in it means something.
    ASSERT_NE(analytics.find("GamePause v 1.0"), std::string::npos) << analytics;
    // Joined by a lambda that is called on the spot, so the result can be const.
    const std::string answers = [&] {
        std::string all;
        for (const std::string& line : r.answers) all += line + "\n";
        return all;
    }();
    for (const std::string secret : kSecrets) {
        EXPECT_EQ(r.log.find(secret), std::string::npos) << secret << " is in the log";
        EXPECT_EQ(analytics.find(secret), std::string::npos) << secret << " is in the analytics file";
        EXPECT_EQ(answers.find(secret), std::string::npos) << secret << " is in the automation answers";
    }
}

}  // namespace
}  // namespace bc::e2e
