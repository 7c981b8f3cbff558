// The environment set-up through the real game: which land, sky, light and
// weather a level starts in, decided by the level index and the run's seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/RunGame.h"
#include "menus/EnviornmentSelection.h"
#include "platform/core/Random.h"
#include "platform/data/Json.h"
#include "platform/render/PngFile.h"

namespace bc::e2e {
namespace {

const char* const kEnvironments[] = {"Environments/Forest", "Environments/Snow", "Environments/Dirt",
                                     "Environments/Canyon"};
const char* const kLightSetups[] = {"TimeLine/Dawn", "TimeLine/Day", "TimeLine/Dusk", "TimeLine/Night"};
const char* const kPhases[] = {"dawn", "day", "dusk", "night"};

// What a start of a level showed: the logged choice and which objects are on.
struct Start {
    std::string line;  // "level L, environment E, PHASE, rain|dry"
    std::vector<bool> environments, lightSetups;
    bool snow = false, rain = false, terrainInPlayedRoot = false;  // rain: the wet weather is on
    std::string log;
    std::vector<std::string> answers;
};

// Where snow lies (levels 4 to 6) the wet weather is a snowstorm, elsewhere rain.
bool Snowy(int level) { return level >= 3 && level <= 5; }

std::string StartScript(int level) {
    std::string s = R"({"op":"set_pref","key":"SelectedLevel","int":)" + std::to_string(level) + R"(}
{"op":"load","scene":"Gameplay"}
{"op":"frames","n":2}
)";
    for (const char* o : kEnvironments) s += R"({"op":"active","object":")" + std::string(o) + "\"}\n";
    for (const char* o : kLightSetups) s += R"({"op":"active","object":")" + std::string(o) + "\"}\n";
    s += R"({"op":"active","object":"Snowfall"}
{"op":"active","object":")" +
        std::string(Snowy(level) ? "Snowstorm" : "Rain") + "\"}\n";
    return s;
}

Start StartLevel(int level, int seed, const std::string& extra = "", std::vector<std::string> args = {"--headless"}) {
    args.insert(args.end(),
                {"--seed", std::to_string(seed), "--data-dir",
                 FreshDataDir("env" + std::to_string(level) + "_" + std::to_string(seed)), "--script", "-"});
    const RunResult r = RunGame(args, StartScript(level) + extra);
    Start s;
    s.log = r.log;
    s.answers = r.answers;
    EXPECT_EQ(r.exitCode, 0) << r.log;
    const auto a = Answers(r);
    if (a.size() < 13) return s;
    for (int i = 0; i < 4; ++i) s.environments.push_back(a[std::size_t(3 + i)]["active"].Bool());
    for (int i = 0; i < 4; ++i) s.lightSetups.push_back(a[std::size_t(7 + i)]["active"].Bool());
    s.snow = a[11]["active"].Bool();
    s.rain = a[12]["active"].Bool();
    const std::string marker = "EnviornmentSelection: ";
    const auto at = r.log.find(marker);
    if (at != std::string::npos) s.line = r.log.substr(at + marker.size(), r.log.find('\n', at) - at - marker.size());
    return s;
}

struct Shot {
    int w = 0, h = 0;
    std::vector<Color32> px;
};

Shot ReadShot(const std::string& path) {
    Shot shot;
    std::string error;
    EXPECT_TRUE(PngFile::Read(path, shot.w, shot.h, shot.px, &error)) << error;
    return shot;
}

// Starts `level` with `seed` in a window and shoots the chase view once the
// objective is closed; the picture's path.
std::string ShootLevel(int level, int seed, const std::filesystem::path& dir, const std::string& name, Start& run) {
    const std::string path = (dir / (name + ".png")).string();
    std::filesystem::remove(path);
    run = StartLevel(level, seed,
                     R"({"op":"tap","object":"OkButton"}
{"op":"frames","n":20}
{"op":"screenshot","path":")" +
                         path + "\"}\n",
                     {});
    return path;
}

struct Tone {
    double r = 0, g = 0, b = 0;
};

// The mean colour of a part of a picture (fractions of its width and height, from the top).
Tone ToneOf(const std::string& path, double x0, double y0, double x1, double y1) {
    const auto [w, h, px] = ReadShot(path);
    Tone t;
    int n = 0;
    for (int y = int(y0 * h); y < int(y1 * h); ++y)
        for (int x = int(x0 * w); x < int(x1 * w); ++x, ++n) {
            const Color32& p = px[std::size_t(y * w + x)];
            t.r += p.r;
            t.g += p.g;
            t.b += p.b;
        }
    if (n) t = {t.r / n, t.g / n, t.b / n};
    return t;
}

int PhaseOf(const Start& s) {
    for (int p = 0; p < 4; ++p)
        if (s.line.find(std::string(", ") + kPhases[p] + ",") != std::string::npos) return p;
    return -1;
}

struct LevelCase {
    int level, environment;
    bool snow, fixedDay;
};

class EnvironmentByLevel : public ::testing::TestWithParam<LevelCase> {};

TEST_P(EnvironmentByLevel, TheLevelIndexPicksTheLandAndSnowAndTheSceneShowsTheDraw) {
    const LevelCase& c = GetParam();
    const Start s = StartLevel(c.level, 5);
    ASSERT_EQ(s.environments.size(), 4u) << s.log;
    for (int e = 0; e < 4; ++e) EXPECT_EQ(s.environments[std::size_t(e)], e == c.environment) << kEnvironments[e];
    EXPECT_EQ(s.snow, c.snow);
    EXPECT_NE(s.line.find("environment " + std::to_string(c.environment)), std::string::npos) << s.line;
    const int phase = PhaseOf(s);
    ASSERT_GE(phase, 0) << s.line;
    if (c.fixedDay) {
        EXPECT_EQ(s.line,
                  "level " + std::to_string(c.level) + ", environment " + std::to_string(c.environment) + ", day, dry");
    }
    // The objects follow the draw: the wet weather puts every light set-up out.
    EXPECT_EQ(s.rain, s.line.ends_with(", rain"));
    for (int p = 0; p < 4; ++p) EXPECT_EQ(s.lightSetups[std::size_t(p)], p == phase && !s.rain) << kLightSetups[p];
}

INSTANTIATE_TEST_SUITE_P(Levels, EnvironmentByLevel,
                         ::testing::Values(LevelCase{0, 0, false, true}, LevelCase{2, 0, false, false},
                                           LevelCase{3, 1, true, true}, LevelCase{4, 1, true, false},
                                           LevelCase{6, 2, false, true}, LevelCase{8, 2, false, false},
                                           LevelCase{9, 3, false, false}, LevelCase{11, 3, false, false}),
                         [](const ::testing::TestParamInfo<LevelCase>& shown) {
                             return "Level" + std::to_string(shown.param.level + 1);
                         });

TEST(EnvironmentSelectionTest, TheSameSeedGivesTheSameLookAndOtherSeedsOthers) {
    const Start first = StartLevel(7, 21), again = StartLevel(7, 21);
    ASSERT_FALSE(first.line.empty()) << first.log;
    EXPECT_EQ(first.line, again.line);
    EXPECT_EQ(first.lightSetups, again.lightSetups);
    EXPECT_EQ(first.rain, again.rain);
    // Over a handful of seeds the look changes: the seed, not the level, decides it.
    bool differs = false;
    for (int seed = 1; seed <= 8 && !differs; ++seed) differs = StartLevel(7, seed).line != first.line;
    EXPECT_TRUE(differs);
}

// The snowy courses' wet weather is a snowstorm instead of rain: no rain
// falls through the snow, and the storm puts the light set-ups out as rain does.
TEST(EnvironmentSelectionTest, OnTheSnowyCoursesTheWetWeatherIsASnowstorm) {
    int seed = 0;
    for (int s = 1; s <= 200 && !seed; ++s) {
        RandomSource random{std::uint64_t(s)};
        if (EnviornmentSelection::Decide(4, random).rain) seed = s;
    }
    ASSERT_TRUE(seed) << "no wet start in 200 seeds";
    const Start storm = StartLevel(4, seed);
    EXPECT_TRUE(storm.snow);
    EXPECT_TRUE(storm.rain) << "the snowstorm blows";
    for (bool on : storm.lightSetups) EXPECT_FALSE(on);
    const RunResult rain =
        RunGame({"--headless", "--seed", std::to_string(seed), "--data-dir", FreshDataDir("storm"), "--script", "-"},
                R"({"op":"set_pref","key":"SelectedLevel","int":4}
{"op":"load","scene":"Gameplay"}
{"op":"frames","n":2}
{"op":"active","object":"Rain"}
)");
    ASSERT_EQ(rain.answers.size(), 4u);
    EXPECT_NE(rain.answers[3].find("error"), std::string::npos) << "no rain in the snow: " << rain.answers[3];
}

// In a window: a night is dark with its road lit ahead, and the run draws
// exactly what the same seed draws headless.
TEST(EnvironmentSelectionWindowed, NightIsDarkWithTheRoadLitAheadAndDrawsMatchHeadless) {
    if (!std::getenv("DISPLAY")) ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    int nightSeed = 0, daySeed = 0;
    for (int seed = 1; seed <= 40 && (!nightSeed || !daySeed); ++seed) {
        const Start s = StartLevel(1, seed);
        if (!nightSeed && s.line.ends_with("night, dry")) nightSeed = seed;
        if (!daySeed && s.line.ends_with("day, dry")) daySeed = seed;
    }
    ASSERT_TRUE(nightSeed && daySeed);
    // Beside the run's own data folder, so runs side by side never share a picture.
    const std::filesystem::path dir = FreshDataDir("environment-shots");
    auto shoot = [&](int seed, const std::string& name, Start& windowed) {
        return ShootLevel(1, seed, dir, name, windowed);
    };
    Start nightRun, dayRun;
    const std::string nightShot = shoot(nightSeed, "night", nightRun), dayShot = shoot(daySeed, "day", dayRun);
    if (nightRun.answers.empty() || nightRun.answers.back().find("nothing renders") != std::string::npos)
        GTEST_SKIP() << "no window can be opened here";
    EXPECT_EQ(nightRun.line, StartLevel(1, nightSeed).line) << "windowed and headless draw alike";
    EXPECT_EQ(dayRun.line, StartLevel(1, daySeed).line);

    auto brightness = [](const std::string& path, double x0, double y0, double x1, double y1) {
        const auto [w, h, px] = ReadShot(path);
        double sum = 0;
        int n = 0;
        for (int y = int(y0 * h); y < int(y1 * h); ++y)
            for (int x = int(x0 * w); x < int(x1 * w); ++x, ++n) {
                const Color32& p = px[std::size_t(y * w + x)];
                sum += 0.299 * p.r + 0.587 * p.g + 0.114 * p.b;
            }
        return n ? sum / n : 0.0;
    };
    // The sky band, and the road just beyond the vehicle's roof (the near
    // pool of light is under the vehicle from the chase camera).
    const double nightSky = brightness(nightShot, 0.35, 0.2, 0.65, 0.3);
    const double daySky = brightness(dayShot, 0.35, 0.2, 0.65, 0.3);
    const double road = brightness(nightShot, 0.44, 0.575, 0.56, 0.61);
    const double dayRoad = brightness(dayShot, 0.44, 0.575, 0.56, 0.61);
    EXPECT_LT(nightSky, daySky * 0.4) << "the night sky is dark";
    EXPECT_GT(road, nightSky * 4) << "the road ahead is lit";
    // Moon and ambient light alone leave it at about 36.
    EXPECT_GT(road, 50) << "the headlights light the road ahead";
    EXPECT_LT(road, dayRoad) << "but it is still night";
}

// In a window: rain comes under a grey sky, not a blue one, and dawn and
// dusk are two lights apart, a cool lilac morning and an orange evening.
TEST(EnvironmentSelectionWindowed, RainGreysTheSkyAndDawnAndDuskLookApart) {
    if (!std::getenv("DISPLAY")) ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The first seed of each look, as the scene draws it (the run's log
    // below says whether it did).
    using Sel = EnviornmentSelection;
    const struct {
        const char* line;
        int phase;
        bool rain;
    } looks[] = {{"day, dry", Sel::Day_, false},
                 {"day, rain", Sel::Day_, true},
                 {"dawn, dry", Sel::Dawn_, false},
                 {"dusk, dry", Sel::Dusk_, false}};
    int seeds[4] = {};
    for (int seed = 1; seed <= 500; ++seed) {
        RandomSource random{std::uint64_t(seed)};
        const Sel::Choice c = Sel::Decide(1, random);
        for (int k = 0; k < 4; ++k)
            if (!seeds[k] && c.phase == looks[k].phase && c.rain == looks[k].rain) seeds[k] = seed;
    }
    for (int k = 0; k < 4; ++k) ASSERT_TRUE(seeds[k]) << looks[k].line;
    const std::filesystem::path dir = FreshDataDir("sky-shots");
    Tone sky[4];
    for (int k = 0; k < 4; ++k) {
        Start run;
        const std::string shot = ShootLevel(1, seeds[k], dir, "sky" + std::to_string(k), run);
        if (run.answers.empty() || run.answers.back().find("nothing renders") != std::string::npos)
            GTEST_SKIP() << "no window can be opened here";
        ASSERT_TRUE(run.line.ends_with(looks[k].line)) << run.line;
        sky[k] = ToneOf(shot, 0.35, 0.2, 0.65, 0.3);
    }
    EXPECT_GT(sky[0].b - sky[0].r, 40) << "a clear day's sky is blue";
    const double rainSpread = std::max({sky[1].r, sky[1].g, sky[1].b}) - std::min({sky[1].r, sky[1].g, sky[1].b});
    EXPECT_LT(rainSpread, 25) << "the rain's sky is grey: " << sky[1].r << " " << sky[1].g << " " << sky[1].b;
    const double dawnWarmth = sky[2].r - sky[2].b, duskWarmth = sky[3].r - sky[3].b;
    EXPECT_GT(duskWarmth, dawnWarmth + 40) << "dawn " << dawnWarmth << ", dusk " << duskWarmth;
}

// In a window, from the driver's seat at night: the headlights' pool starts
// at the bonnet, so the road just ahead is as lit as the road further on.
TEST(EnvironmentSelectionWindowed, AtNightTheHeadlightsLightTheRoadFromTheBonnetOn) {
    if (!std::getenv("DISPLAY")) ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    int seed = 0;
    for (int s = 1; s <= 500 && !seed; ++s) {
        RandomSource random{std::uint64_t(s)};
        const EnviornmentSelection::Choice c = EnviornmentSelection::Decide(1, random);
        if (c.phase == EnviornmentSelection::Night_ && !c.rain) seed = s;
    }
    ASSERT_TRUE(seed);
    const std::string shot = (std::filesystem::path(FreshDataDir("headlight-shots")) / "seat.png").string();
    const Start run = StartLevel(1, seed,
                                 R"({"op":"tap","object":"OkButton"}
{"op":"frames","n":20}
{"op":"key","key":"C","state":"tap"}
{"op":"frames","n":3}
{"op":"screenshot","path":")" + shot +
                                     "\"}\n",
                                 {});
    if (run.answers.empty() || run.answers.back().find("nothing renders") != std::string::npos)
        GTEST_SKIP() << "no window can be opened here";
    ASSERT_TRUE(run.line.ends_with("night, dry")) << run.line;
    auto light = [&](double y0, double y1) {
        const Tone t = ToneOf(shot, 0.42, y0, 0.58, y1);
        return 0.299 * t.r + 0.587 * t.g + 0.114 * t.b;
    };
    // Just over the cockpit (the lower fifth), and a stretch further on.
    const double near = light(0.7, 0.78), on = light(0.58, 0.64);
    // A pool that starts well down the road leaves it at about 80.
    EXPECT_GT(near, 130) << "the road over the bonnet is lit";
    EXPECT_GT(near, on * 0.8) << "near " << near << ", further on " << on;
}

// Rain reads as rain at every quality: at the lowest, which thins the
// particles to a quarter, the downpour still streaks the ground beside the
// road about as much as at High.
TEST(EnvironmentSelectionWindowed, RainStreaksTheViewAtTheLowestQualityAsAtHigh) {
    if (!std::getenv("DISPLAY")) ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    int rainSeed = 0;
    for (int seed = 1; seed <= 40 && !rainSeed; ++seed)
        if (StartLevel(1, seed).rain) rainSeed = seed;
    ASSERT_TRUE(rainSeed);
    const std::filesystem::path dir = FreshDataDir("rain-shots");
    // The share of the ground on both sides of the road (HUD and vehicle
    // left out) that a light grey streak covers, over four pictures a
    // quarter of a second apart: one picture of falling rain is too few
    // drops to judge by.
    constexpr int kShots = 4;
    auto streaks = [&](int quality) {
        std::string script = R"({"op":"tap","object":"OkButton"}
{"op":"advance","seconds":1.5}
)";
        std::vector<std::string> paths;
        for (int i = 0; i < kShots; ++i) {
            paths.push_back((dir / ("rain-q" + std::to_string(quality) + "-" + std::to_string(i) + ".png")).string());
            std::filesystem::remove(paths.back());
            script += R"({"op":"screenshot","path":")" + paths.back() + "\"}\n";
            script += "{\"op\":\"advance\",\"seconds\":0.25}\n";
        }
        const Start run = StartLevel(1, rainSeed, script, {"--quality", std::to_string(quality)});
        if (run.answers.empty()) return -1.0;
        for (const std::string& answer : run.answers)
            if (answer.find("nothing renders") != std::string::npos) return -1.0;
        EXPECT_TRUE(run.rain);
        int streak = 0, all = 0;
        for (const std::string& path : paths) {
            const auto [w, h, px] = ReadShot(path);
            for (int y = int(0.4 * h); y < int(0.72 * h); ++y)
                for (int x = int(0.05 * w); x < int(0.95 * w); ++x) {
                    if (x >= int(0.4 * w) && x < int(0.6 * w)) continue;  // the road and the vehicle
                    const Color32& p = px[std::size_t(y * w + x)];
                    const int lo = std::min({p.r, p.g, p.b}), hi = std::max({p.r, p.g, p.b});
                    ++all;
                    if (lo > 140 && hi - lo < 70) ++streak;
                }
        }
        return all ? double(streak) / all : 0.0;
    };
    const double high = streaks(3);
    if (high < 0) GTEST_SKIP() << "no window can be opened here";
    const double lowest = streaks(0);
    EXPECT_GT(high, 0.02) << "it rains at High";
    // Spread thin over the whole box, the lowest quality's rain covered less than half as much.
    EXPECT_GT(lowest, high * 0.75) << "High " << high << ", lowest " << lowest;
}

}  // namespace
}  // namespace bc::e2e
