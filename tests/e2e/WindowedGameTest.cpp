// The game in a real window (Xvfb in CI, or Mesa's offscreen surface): what
// a player sees, and a tap on the on-screen pause button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "e2e/RunGame.h"
#include "platform/data/Json.h"
#include "platform/render/PngFile.h"

namespace bc::e2e {
namespace {

struct Region {
    double brightness = 0, spread = 0;  // mean and standard deviation of luminance
    double blue = 0, green = 0, red = 0;
};

Region Measure(const std::vector<Color32>& pixels, int width, int x0, int y0, int x1, int y1) {
    double sum = 0, sum2 = 0, r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Color32& p = pixels[static_cast<std::size_t>(y * width + x)];
            const double l = 0.299 * p.r + 0.587 * p.g + 0.114 * p.b;
            sum += l;
            sum2 += l * l;
            r += p.r;
            g += p.g;
            b += p.b;
            ++n;
        }
    Region out;
    out.brightness = sum / n;
    out.spread = std::sqrt(std::max(0.0, sum2 / n - out.brightness * out.brightness));
    out.red = r / n;
    out.green = g / n;
    out.blue = b / n;
    return out;
}

class WindowedGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a display the game can still render on Mesa's offscreen surface.
        if (!std::getenv("DISPLAY")) ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
};

TEST_F(WindowedGameTest, GameplayScreenshotShowsSkyGroundAndHud) {
    const std::string shot =
        (std::filesystem::temp_directory_path() / ("bc-e2e-gameplay-" + std::to_string(::getpid()) + ".png")).string();
    std::filesystem::remove(shot);
    const RunResult r = RunGame({"--data-dir", FreshDataDir("window"), "--script", "-"},
                                R"({"op":"set_pref","key":"SelectedLevel","int":0}
{"op":"load","scene":"Gameplay"}
{"op":"frames","n":2}
{"op":"tap","object":"OkButton"}
{"op":"frames","n":30}
{"op":"screenshot","path":")" + shot +
                                    R"("}
{"op":"tap","object":"PauseButton"}
{"op":"frames","n":2}
{"op":"timescale"}
{"op":"active","object":"PauseScreen"}
)");
    if (r.answers.size() > 5 && r.answers[5].find("nothing renders") != std::string::npos)
        GTEST_SKIP() << "no window can be opened here";
    ASSERT_EQ(r.exitCode, 0) << r.log;
    ASSERT_EQ(r.answers.size(), 10u);

    int w = 0, h = 0;
    std::vector<Color32> pixels;
    std::string error;
    ASSERT_TRUE(PngFile::Read(shot, w, h, pixels, &error)) << error;
    ASSERT_GT(w, 0);
    const Region whole = Measure(pixels, w, 0, 0, w, h);
    EXPECT_GT(whole.spread, 20) << "not a blank image";
    // The band above the horizon is sky (bright and bluish); the band just
    // above the vehicle is ground, which is darker and less blue.
    const Region sky = Measure(pixels, w, w / 3, h / 8, 2 * w / 3, h / 5);
    const Region ground = Measure(pixels, w, w / 8, 3 * h / 5, 3 * w / 8, 4 * h / 5);
    EXPECT_GT(sky.blue, sky.red) << "sky is bluish";
    EXPECT_GT(sky.blue - sky.red, ground.blue - ground.red) << "ground is less blue than sky";
    // The countdown's text at the top centre is drawn: light strokes on sky.
    const Region clock = Measure(pixels, w, w / 2 - 60, 15, w / 2 + 60, 65);
    EXPECT_GT(clock.spread, 15) << "the time read-out has text in it";
    // Under it the time bar, nearly full this early: a green fill.
    auto at = [&](double x, double y) { return std::pair{int(x * w / 1280), int(y * h / 720)}; };
    const auto [barX0, barY0] = at(520, 71);
    const auto [barX1, barY1] = at(740, 78);
    const Region bar = Measure(pixels, w, barX0, barY0, barX1, barY1);
    EXPECT_GT(bar.green, bar.red + 40) << "the time bar's fill shows";
    EXPECT_GT(bar.green, bar.blue + 40);
    // The coin read-out's gold coin under the damage panel.
    const auto [coinX0, coinY0] = at(44, 116);
    const auto [coinX1, coinY1] = at(56, 128);
    const Region coin = Measure(pixels, w, coinX0, coinY0, coinX1, coinY1);
    EXPECT_GT(coin.red, coin.blue + 80) << "the coin icon is gold";
    EXPECT_GT(coin.green, coin.blue + 40);

    EXPECT_FLOAT_EQ(Json::Parse(r.answers[8])["timescale"].Float(), 0.01f) << "the pause button paused the game";
    EXPECT_TRUE(Json::Parse(r.answers[9])["active"].Bool());
}

// A player's second launch reads the HUD's painted controls and the baked
// letters from the cache folder instead of painting and baking them again,
// and the level looks as it did: the pause and reset icons (white on dark
// glass) and the gold coin are where they were.
TEST_F(WindowedGameTest, ASecondLaunchDrawsTheHudFromTheCacheFolder) {
    // Mesa's offscreen surface: two launches need no place on a display that
    // other tests' windows share (a window covered by another reads back
    // what covers it).
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::string dataDir = FreshDataDir("window-cache");
    struct Launch {
        RunResult run;
        std::vector<Color32> pixels;
        int w = 0, h = 0;
    };
    auto launch = [&](const char* name) {
        Launch l;
        const std::string shot = (std::filesystem::temp_directory_path() /
                                  ("bc-e2e-" + std::string(name) + "-" + std::to_string(::getpid()) + ".png"))
                                     .string();
        l.run = RunGame({"--data-dir", dataDir, "--script", "-"},
                        R"({"op":"set_pref","key":"SelectedLevel","int":0}
{"op":"load","scene":"Gameplay"}
{"op":"frames","n":2}
{"op":"tap","object":"OkButton"}
{"op":"frames","n":30}
{"op":"screenshot","path":")" +
                            shot + R"("}
)");
        std::string error;
        if (l.run.exitCode == 0) { EXPECT_TRUE(PngFile::Read(shot, l.w, l.h, l.pixels, &error)) << error; }
        std::filesystem::remove(shot);
        return l;
    };
    const Launch first = launch("first-launch");
    if (first.run.answers.size() > 5 && first.run.answers[5].find("nothing renders") != std::string::npos)
        GTEST_SKIP() << "no window can be opened here";
    ASSERT_EQ(first.run.exitCode, 0) << first.run.log;
    EXPECT_NE(first.run.log.find("Painting sprite-pause.bin"), std::string::npos) << first.run.log;
    EXPECT_NE(first.run.log.find("Baking font-"), std::string::npos);
    const Launch second = launch("second-launch");
    ASSERT_EQ(second.run.exitCode, 0) << second.run.log;
    EXPECT_EQ(second.run.log.find("Painting "), std::string::npos) << second.run.log;
    EXPECT_EQ(second.run.log.find("Baking "), std::string::npos) << second.run.log;
    for (const Launch* l : {&first, &second}) {
        ASSERT_GT(l->w, 0);
        auto at = [&](double x, double y) { return std::pair{int(x * l->w / 1280), int(y * l->h / 720)}; };
        const auto [coinX0, coinY0] = at(44, 116);
        const auto [coinX1, coinY1] = at(56, 128);
        const Region coin = Measure(l->pixels, l->w, coinX0, coinY0, coinX1, coinY1);
        EXPECT_GT(coin.red, coin.blue + 80) << "the coin icon is gold";
        // The pause icon's two white bars stand out of its dark backing.
        const auto [pauseX0, pauseY0] = at(1112, 12);
        const auto [pauseX1, pauseY1] = at(1188, 88);
        EXPECT_GT(Measure(l->pixels, l->w, pauseX0, pauseY0, pauseX1, pauseY1).spread, 40) << "the pause icon shows";
    }
}

// A window without sound, asked for (--mute) or because the machine has no
// sound device: the level plays on, and the log says which it was.
TEST_F(WindowedGameTest, MutedOrWithNoSoundDeviceTheLevelPlaysOn) {
    const struct {
        const char* environment;
        std::vector<std::string> options;
        const char* says;
    } cases[] = {
        {"env", {"--mute"}, "Sound is off for this run (--mute)"},
        {"env SDL_AUDIODRIVER=no-such-sound-driver", {}, "Audio: no sound output"},
    };
    const std::string shot =
        (std::filesystem::temp_directory_path() / ("bc-e2e-sound-" + std::to_string(::getpid()) + ".png")).string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        // Few frames in a small window: the sound is what is asked about.
        std::vector<std::string> args = {"--data-dir", FreshDataDir("sound"), "--window", "640x360", "--quality", "0",
                                         "--frame-dt", "0.1", "--script", "-"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const RunResult r = RunGameVia(std::string(c.environment) + " '" + BC_BACKCOUNTRY + "'", args,
                                       R"({"op":"set_pref","key":"SelectedLevel","int":0}
{"op":"load","scene":"Gameplay"}
{"op":"frames","n":2}
{"op":"tap","object":"OkButton"}
{"op":"axis","name":"Vertical","value":1}
{"op":"advance","seconds":2}
{"op":"screenshot","path":")" + shot + R"("}
{"op":"scene"}
{"op":"log","contains":")" + c.says + R"("}
{"op":"log","contains":"Audio: playing through"}
)");
        std::filesystem::remove(shot);
        if (r.answers.size() > 6 && r.answers[6].find("nothing renders") != std::string::npos)
            GTEST_SKIP() << "no window can be opened here";
        ASSERT_EQ(r.exitCode, 0) << r.log;
        const auto a = Answers(r);
        ASSERT_EQ(a.size(), 10u) << r.log;
        EXPECT_EQ(a[7]["scene"].String(), "Gameplay");
        EXPECT_EQ(a[8]["count"].Int(), 1) << r.log;
        EXPECT_EQ(a[9]["count"].Int(-1), 0) << "no sound device was opened";
    }
}

// The loading screen on the way into a level, at two moments: a picture
// with the game's name over it, never a black screen, and a bar that has
// grown between the two along with the percentage.
// One game throughout: the start-up screen, the main menu and the loading
// screen all carry the same wordmark and tagline.
TEST_F(WindowedGameTest, StartUpMenuAndLoadingScreensCarryOneWordmarkAndTagline) {
    const RunResult r = RunGame({"--data-dir", WithNoticesSeen(FreshDataDir("wordmark")), "--script", "-"},
                                R"({"op":"drawn_texts","frames":3}
{"op":"advance","seconds":2}
{"op":"scene"}
{"op":"drawn_texts","frames":3}
{"op":"set_pref","key":"SelectedLevel","int":0}
{"op":"load","scene":"LevelSelection"}
{"op":"frames","n":2}
{"op":"click","object":"PlayButton"}
{"op":"frames","n":20}
{"op":"scene"}
{"op":"drawn_texts","frames":3}
)");
    if (!r.answers.empty() && r.answers[0].find("nothing renders") != std::string::npos)
        GTEST_SKIP() << "no window can be opened here";
    ASSERT_EQ(r.exitCode, 0) << r.log;
    const auto a = Answers(r);
    ASSERT_EQ(a.size(), 11u);
    EXPECT_EQ(a[2]["scene"].String(), "MainMenu");
    EXPECT_EQ(a[9]["scene"].String(), "QORNInGameLoadingAnimated");
    for (std::size_t i : {0u, 3u, 10u}) {
        std::vector<std::string> texts;
        for (std::size_t k = 0; k < a[i]["texts"].size(); ++k) texts.push_back(a[i]["texts"][k].String());
        auto shows = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
        EXPECT_TRUE(shows("BACKCOUNTRY")) << "answer " << i;
        EXPECT_TRUE(shows("offroad trials")) << "answer " << i;
        for (const std::string& t : texts) {
            EXPECT_EQ(t.find("offroad driving"), std::string::npos) << t;
            EXPECT_NE(t, "backcountry") << "answer " << i;
        }
    }
}

TEST_F(WindowedGameTest, LoadingScreenShowsAPictureAndAGrowingBar) {
    // Beside the run's own data folder, so runs side by side never share a picture.
    const std::filesystem::path dir = FreshDataDir("loading-shots");
    const std::string early = (dir / "early.png").string();
    const std::string later = (dir / "later.png").string();
    std::filesystem::remove(early);
    std::filesystem::remove(later);
    const RunResult r = RunGame({"--data-dir", FreshDataDir("loading"), "--script", "-"},
                                R"({"op":"set_pref","key":"SelectedLevel","int":0}
{"op":"load","scene":"LevelSelection"}
{"op":"frames","n":2}
{"op":"click","object":"PlayButton"}
{"op":"frames","n":50}
{"op":"text","object":"LoadingPercentage"}
{"op":"screenshot","path":")" + early +
                                    R"("}
{"op":"frames","n":30}
{"op":"text","object":"LoadingPercentage"}
{"op":"screenshot","path":")" + later +
                                    R"("}
{"op":"frames","n":60}
{"op":"scene"}
)");
    if (r.answers.size() > 6 && r.answers[6].find("nothing renders") != std::string::npos)
        GTEST_SKIP() << "no window can be opened here";
    ASSERT_EQ(r.exitCode, 0) << r.log;
    ASSERT_EQ(r.answers.size(), 12u);
    const int earlyPercent = std::stoi(Json::Parse(r.answers[5])["text"].String());
    const int laterPercent = std::stoi(Json::Parse(r.answers[8])["text"].String());
    EXPECT_GT(laterPercent, earlyPercent) << "the percentage moves";
    EXPECT_EQ(Json::Parse(r.answers[11])["scene"].String(), "Gameplay");

    struct Shot {
        int w = 0, h = 0;
        std::vector<Color32> pixels;
    } a, b;
    std::string error;
    ASSERT_TRUE(PngFile::Read(early, a.w, a.h, a.pixels, &error)) << error;
    ASSERT_TRUE(PngFile::Read(later, b.w, b.h, b.pixels, &error)) << error;
    ASSERT_EQ(a.w, b.w);
    const int w = a.w, h = a.h;
    auto at = [&](double x, double y) { return std::pair{int(x * w / 1280), int(y * h / 720)}; };
    const Region whole = Measure(a.pixels, w, 0, 0, w, h);
    EXPECT_GT(whole.brightness, 60) << "not a black screen";
    EXPECT_GT(whole.spread, 25) << "a picture, not a flat colour";
    const Region sky = Measure(a.pixels, w, 0, 0, w, h / 10);
    EXPECT_GT(sky.blue, sky.red + 40) << "sky at the top";
    // The name: light letters across the upper middle.
    const auto [titleX0, titleY0] = at(320, 130);
    const auto [titleX1, titleY1] = at(960, 210);
    EXPECT_GT(Measure(a.pixels, w, titleX0, titleY0, titleX1, titleY1).spread, 40) << "the title has letters in it";
    // The bar's left half, near the foot of the screen: orange fill grows in.
    const auto [barX0, barY0] = at(300, 620);
    const auto [barX1, barY1] = at(620, 636);
    const Region barEarly = Measure(a.pixels, w, barX0, barY0, barX1, barY1);
    const Region barLater = Measure(b.pixels, w, barX0, barY0, barX1, barY1);
    EXPECT_GT(barLater.red - barLater.blue, barEarly.red - barEarly.blue + 60) << "the bar has filled in";
}

}  // namespace
}  // namespace bc::e2e
