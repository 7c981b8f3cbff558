// The cross-promotion icon in whole runs of the game, against a local
// settings and picture server: a large picture keeps to the icon's place
// and leaves the level cards their taps, a tiny delay neither spins the
// cycle nor fetches pictures again, a tap opens the link of the picture on
// screen after new settings replaced the list, and the start-up ends even
// when a second layer component goes with its scene while it waits.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "e2e/RunGame.h"
#include "platform/net/LocalHttpServer.h"
#include "platform/render/PngFile.h"

namespace bc::e2e {
namespace {

// Runs the whole game headless against an HTTP server inside the test process, which hands out a
// settings document and generated pictures. Each test registers its routes through the fixture,
// starts the server, passes its address as --ads-server and feeds the game a script. The answers
// are checked by position: a[n] belongs to script line n counted from zero, so a line added to a
// script shifts the indices after it. Downloads are read from the fixture's counters once the run
// is over.
constexpr const char* kSettingsPath = "/advertisement_settings/com.backcountry.offroad.xml";

// Builds a document in which the given moment asks for the icon ad at 100 percent. The {server}
// mark stays in the text because Settings is called before the server starts; Filled puts the
// address in later. The delay is a string so that 1e-30 reaches the game as written, where
// std::to_string would make it 0.000000.
std::string IconsAt(const std::string& moment, const std::string& delay, const std::vector<std::string>& icons) {
    std::string doc = "<S><AdShowDelay Value=\"600\"/><Advertisement Name=\"" + moment +
        "\"><AdvertisementType Name=\"IconAd\"><Percentage>100</Percentage></AdvertisementType></Advertisement>"
        "<AdvertisementIcons><DelayPerAd Value=\"" +
        delay + "\"/><Icons>";
    for (const std::string& name : icons)
        doc += "<IconAd><Icon Value=\"{server}/" + name + ".png\"/><PlayStoreURL Value=\"https://example.com/" + name +
            "\"/></IconAd>";
    return doc + "</Icons></AdvertisementIcons></S>";
}

class IconAdRunTest : public ::testing::Test {
protected:
    // A picture of w x h pixels at /name.png, its downloads counted.
    void Picture(const std::string& name, int w, int h) {
        const auto file = std::filesystem::temp_directory_path() / ("bc-e2e-icon-" + name + ".png");
        ASSERT_TRUE(PngFile::Write(file.string(), w, h, std::vector<Color32>(std::size_t(w) * h, {220, 90, 30, 255})));
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // The map creates the counter at zero and keeps its nodes in place, so the handler's
        // reference stays valid when further pictures are added. It is atomic because the server
        // answers on its own threads.
        std::atomic<int>& hits = hits_[name];
        local.server.Get("/" + name + ".png", [bytes, &hits](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.set_content(bytes, "image/png");
        });
    }
    // The settings document, answered after `delayMs` of real time.
    void Settings(const std::string& doc, int delayMs = 0) {
        local.server.Get(kSettingsPath, [this, doc, delayMs](const httplib::Request&, httplib::Response& res) {
            // Real time, not game time: the script can go on while the answer is held back.
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            res.set_content(Filled(doc), "text/xml");
        });
    }
    std::string Filled(std::string doc) const {
        // The 8 is the length of {server}. The search starts over after each replacement until no
        // mark is left.
        for (std::size_t at; (at = doc.find("{server}")) != std::string::npos;) doc.replace(at, 8, local.Url(""));
        return doc;
    }
    int Hits(const std::string& name) { return hits_[name].load(); }

    // Declared before the server and so destroyed after it, because the handlers refer to these
    // counters.
    std::map<std::string, std::atomic<int>> hits_;
    test::LocalHttpServer local;
};

TEST_F(IconAdRunTest, ALargePictureFitsTheIconsPlaceAndTheLevelCardsKeepTheirTaps) {
    Picture("big", 512, 512);
    Picture("wide", 400, 100);
    // A delay of next to nothing: every picture would come again each frame.
    Settings(IconsAt("SelectionScene", "1e-30", {"big", "wide"}));
    local.Start();
    const std::string dir = FreshDataDir("icon-fit");
    const RunResult r = RunGame({"--headless", "--data-dir", WithNoticesSeen(dir), "--ads-server", local.Url("/"),
                                 "--script", "-"},
                                R"({"op":"ad","action":"wait"}
{"op":"set_pref","key":"UnlockedLevelsCount","int":12}
{"op":"load","scene":"LevelSelection"}
{"op":"ad","action":"icons"}
{"op":"ads"}
{"op":"tap","object":"Level4"}
{"op":"tap","object":"Level8"}
{"op":"frames","n":2}
{"op":"text","object":"Canvas/PlayButton/Text"}
{"op":"ads"}
{"op":"advance","seconds":0.5}
{"op":"ads"}
{"op":"advance","seconds":5}
{"op":"ads"}
)");
    ASSERT_EQ(r.exitCode, 0) << r.log;
    const auto a = Answers(r);
    ASSERT_EQ(a.size(), 14u) << r.log;
    ASSERT_TRUE(a[0]["initialized"].Bool()) << r.log;
    ASSERT_TRUE(a[3]["shown"].Bool()) << "the selection screen shows the icon";
    EXPECT_EQ(a[4]["icons"][0]["index"].Int(), 0);
    EXPECT_EQ(a[8]["text"].String(), "Play level 8") << "the cards beside the icon took the taps";
    EXPECT_EQ(a[9]["links"].size(), 0u) << "and the icon none";
    // Two frames and half a second after the first reading, which is short of a second, so picture
    // 0 must still be up.
    EXPECT_EQ(a[11]["icons"][0]["index"].Int(), 0) << "a picture stays at least a second";
    // Five more seconds have passed by now, time for the pictures to come round again, so a
    // repeated download would show in the count.
    EXPECT_EQ(Hits("big"), 1) << "each picture is fetched once per settings document";
    EXPECT_EQ(Hits("wide"), 1);
    EXPECT_NE(r.log.find("Icon delay 1e-30 is below"), std::string::npos) << "the floor is logged";
}

TEST_F(IconAdRunTest, ATapOpensTheLinkOfThePictureOnScreenAfterNewSettingsReplaceTheList) {
    Picture("first", 64, 64);
    Picture("second", 64, 64);
    // The stored settings list one icon; the server's answer, which comes
    // while it is on screen, another.
    const std::string dir = FreshDataDir("icon-link");
    // The answer comes 1.5 seconds late, so the stored list gets on screen first, and the 30
    // second delay keeps its picture there through the tap.
    Settings(IconsAt("SelectionScene", "30", {"second"}), 1500);
    local.Start();
    {
        // The file name is the last part of kSettingsPath. The block closes the stream, and so
        // writes it out, before the game starts.
        std::ofstream stored(std::filesystem::path(dir) / "com.backcountry.offroad.xml", std::ios::trunc);
        stored << Filled(IconsAt("SelectionScene", "30", {"first"}));
    }
    const RunResult r = RunGame({"--headless", "--data-dir", WithNoticesSeen(dir), "--ads-server", local.Url("/"),
                                 "--script", "-"},
                                R"({"op":"load","scene":"AdsTestScene"}
{"op":"click","object":"SelectionSceneButton"}
{"op":"ad","action":"icons"}
{"op":"ads"}
{"op":"ad","action":"wait"}
{"op":"tap","object":"IconAd/Icon"}
{"op":"ads"}
)");
    ASSERT_EQ(r.exitCode, 0) << r.log;
    const auto a = Answers(r);
    ASSERT_EQ(a.size(), 7u) << r.log;
    ASSERT_TRUE(a[2]["shown"].Bool()) << r.log;
    EXPECT_EQ(a[3]["icons"][0]["url"].String(), local.Url("/first.png"));
    ASSERT_TRUE(a[4]["initialized"].Bool()) << "the new settings are in";
    EXPECT_EQ(a[6]["icons"][0]["url"].String(), local.Url("/first.png")) << "the picture stays until its time is up";
    ASSERT_EQ(a[6]["links"].size(), 1u);
    // Both lists hold their one icon at index 0, so a link looked up by index in the new list
    // would come out as the second picture's.
    EXPECT_EQ(a[6]["links"][0].String(), "https://example.com/first") << "the link of the picture on screen";
}

TEST_F(IconAdRunTest, TheStartUpEndsWhenASecondLayerGoesWithItsSceneWhileTheFirstWaits) {
    // Answered a second late, so that the script can load StartUp and leave it for MainMenu while
    // the settings are still on their way.
    Settings("<S><Advertisement Name=\"GamePause\"><AdvertisementType Name=\"DisplayNetwork\"><Percentage>1"
             "</Percentage></AdvertisementType></Advertisement></S>",
             1000);
    local.Start();
    const std::string dir = FreshDataDir("icon-startup");
    const RunResult r = RunGame({"--headless", "--data-dir", WithNoticesSeen(dir), "--ads-server", local.Url("/"),
                                 "--script", "-"},
                                R"({"op":"load","scene":"StartUp"}
{"op":"frames","n":2}
{"op":"load","scene":"MainMenu"}
{"op":"frames","n":2}
{"op":"ad","action":"wait"}
)");
    ASSERT_EQ(r.exitCode, 0) << r.log;
    const auto a = Answers(r);
    ASSERT_EQ(a.size(), 5u) << r.log;
    EXPECT_TRUE(a[4]["initialized"].Bool()) << r.log;
    EXPECT_NE(r.log.find("All Ads Are Loaded"), std::string::npos);
}

}  // namespace
}  // namespace bc::e2e
