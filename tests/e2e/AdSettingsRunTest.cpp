// Settings that once broke the advertising layer, in whole runs of the game
// against a local settings server: weights near the integer limit, and an
// app version that cannot be read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "e2e/RunGame.h"
#include "platform/core/ContentFolder.h"
#include "platform/data/Json.h"
#include "platform/net/LocalHttpServer.h"

namespace bc::e2e {
namespace {

namespace fs = std::filesystem;

void ServeSettings(test::LocalHttpServer& local, const std::string& doc) {
    // The handler answers after this function has returned, so it holds its own copy of the
    // document. The route is in place before the server starts.
    local.server.Get("/advertisement_settings/com.backcountry.offroad.xml",
                     [doc](const httplib::Request&, httplib::Response& res) { res.set_content(doc, "text/xml"); });
    local.Start();
}

// The weights add up to 2147483648, one more than a 32-bit int can hold. With 1 against 2147483647
// a draw by weight goes to DisplayNetwork in all but one of 2147483648 cases, so the test can name
// the source without fixing a seed.
TEST(AdSettingsRunTest, AWeightNearTheIntegerLimitStillDrawsItsSource) {
    test::LocalHttpServer local;
    ServeSettings(local,
                  "<S><AdShowDelay Value=\"0\"/><Advertisement Name=\"GamePause\">"
                  "<AdvertisementType Name=\"BannerNetwork\"><Percentage>1</Percentage></AdvertisementType>"
                  "<AdvertisementType Name=\"DisplayNetwork\"><Percentage>2147483647</Percentage></AdvertisementType>"
                  "</Advertisement></S>");
    const std::string dir = FreshDataDir("ads-weights");
    const std::string networks = dir + "/networks-test.json";
    // A show of 600 seconds keeps the interstitial up until the last command asks about it; the
    // temporary stream closes the file before the game starts.
    std::ofstream(networks) << R"({"DisplayNetwork": {"fillRate": 1, "loadSeconds": 0.1, "showSeconds": 600}})";
    const RunResult r = RunGame({"--headless", "--data-dir", WithNoticesSeen(dir), "--ads-server", local.Url("/"),
                                 "--ad-networks", networks, "--script", "-"},
                                R"({"op":"ad","action":"wait"}
{"op":"load","scene":"AdsTestScene"}
{"op":"frames","n":30}
{"op":"click","object":"GamePauseButton"}
{"op":"ads"}
)");
    ASSERT_EQ(r.exitCode, 0) << r.log;
    const auto a = Answers(r);
    // One answer for each command line, in order: a[0] belongs to the wait and a[4] to the ads
    // query.
    ASSERT_EQ(a.size(), 5u) << r.log;
    ASSERT_TRUE(a[0]["initialized"].Bool());
    ASSERT_EQ(a[4]["interstitials"].size(), 1u) << r.log;
    EXPECT_EQ(a[4]["interstitials"][0].String(), "DisplayNetwork");
}

struct VersionCase {
    const char* name;
    const char* version;  // null: the field is left out
    bool asked;
};

// Each case runs the game on its own copy of the content folder, in which only the bundle version
// in the settings file is changed, so the real content is not written to.
class AppVersionRunTest : public ::testing::TestWithParam<VersionCase> {
protected:
    void SetUp() override {
        // The case name and process id keep parallel runs apart; a folder left under the same name
        // is removed before the copy.
        content_ = fs::temp_directory_path() / ("bc-content-version-" + std::string(GetParam().name) + "-" +
                                                std::to_string(getpid()));
        fs::remove_all(content_);
        fs::copy(ContentFolder::Path(), content_, fs::copy_options::recursive);
        const fs::path ids = content_ / "settings" / "QORN Ids.json";
        Json settings = Json::ReadFile(ids.string());
        ASSERT_TRUE(settings.isObject());
        // The object is rebuilt without the version key, which is then added back unless the case
        // has none; that way a missing field is truly absent and not empty.
        Json changed = Json::Object();
        for (const std::string& key : settings.keys())
            if (key != "BUNDLE_VERSION") changed.Set(key, settings[key]);
        if (GetParam().version) changed.Set("BUNDLE_VERSION", Json(std::string(GetParam().version)));
        std::ofstream(ids, std::ios::trunc) << changed.Dump();
    }
    void TearDown() override { fs::remove_all(content_); }
    fs::path content_;
};

TEST_P(AppVersionRunTest, AnUpdateNoticeOnlyForAVersionThatReadsOlder) {
    test::LocalHttpServer local;
    // The live version is 1.0 for every case, so the outcome turns on the local version alone.
    ServeSettings(local,
                  "<S><Advertisement Name=\"GamePause\"/><UpdateVersionDialogue><SkipCount>0</SkipCount>"
                  "<Text>A new version is out.</Text><LiveVersion Value=\"1.0\"/></UpdateVersionDialogue></S>");
    const std::string dir = FreshDataDir(std::string("ads-version-") + GetParam().name);
    const RunResult r = RunGame({"--headless", "--data-dir", WithNoticesSeen(dir), "--content-dir", content_.string(),
                                 "--ads-server", local.Url("/"), "--script", "-"},
                                R"({"op":"ad","action":"wait"}
{"op":"load","scene":"MainMenu"}
{"op":"frames","n":5}
{"op":"find","component":"UpdateDialogueHandler"}
)");
    ASSERT_EQ(r.exitCode, 0) << r.log;
    const auto a = Answers(r);
    ASSERT_EQ(a.size(), 4u) << r.log;
    ASSERT_TRUE(a[0]["initialized"].Bool()) << r.log;
    EXPECT_EQ(a[3]["objects"].size(), GetParam().asked ? 1u : 0u) << r.log;
}

// 0.5 reads as older than 1.0 and brings up one dialogue; a version that cannot be read, or is not
// there, counts as no reason to ask.
INSTANTIATE_TEST_SUITE_P(Versions, AppVersionRunTest,
                         ::testing::Values(VersionCase{"Older", "0.5", true}, VersionCase{"Unreadable", "abc", false},
                                           VersionCase{"Missing", nullptr, false}),
                         [](const ::testing::TestParamInfo<VersionCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace bc::e2e
