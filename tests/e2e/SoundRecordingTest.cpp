// What a player hears in a level, recorded: the game plays into a file
// through SDL's disk audio driver, in a window on Mesa's offscreen surface,
// with its frames paced to the clock. Each kind of sound is singled out
// with the mixer's groups and measured in dBFS against the game's table of
// levels (docs/sound.md).
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "e2e/LiveGame.h"
#include "e2e/RunGame.h"

namespace bc::e2e {
namespace {

struct Loudness {
    double rms = -200, peak = -200;  // dBFS
    double crossings = 0;  // zero crossings a second, of the left side
};

double Dbfs(double v) { return v > 1e-10 ? 20 * std::log10(v) : -200; }

class SoundRecordingTest : public ::testing::Test {
protected:
    void SetUp() override {
        recording_ = (std::filesystem::temp_directory_path() / ("bc-sound-" + std::to_string(::getpid()) + ".raw")).string();
        log_ = recording_ + ".log";
        std::filesystem::remove(recording_);
    }
    void TearDown() override {
        std::filesystem::remove(recording_);
        std::filesystem::remove(log_);
    }

    // Frames recorded so far (stereo 32-bit floats, 44.1 kHz).
    std::size_t Mark() const {
        std::error_code e;
        const auto bytes = std::filesystem::file_size(recording_, e);
        return e ? 0 : std::size_t(bytes / (2 * sizeof(float)));
    }
    // The recording between two marks.
    Loudness Measure(std::size_t from, std::size_t to) const {
        std::ifstream in(recording_, std::ios::binary);
        in.seekg(std::streamoff(from * 2 * sizeof(float)));
        std::vector<float> s((to - from) * 2);
        in.read(reinterpret_cast<char*>(s.data()), std::streamsize(s.size() * sizeof(float)));
        s.resize(std::size_t(in.gcount()) / sizeof(float));
        Loudness l;
        if (s.size() < 2) return l;
        double sum = 0, peak = 0;
        int crossings = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            sum += double(s[i]) * s[i];
            peak = std::max(peak, double(std::abs(s[i])));
            if (i >= 2 && i % 2 == 0 && (s[i] >= 0) != (s[i - 2] >= 0)) ++crossings;
        }
        l.rms = Dbfs(std::sqrt(sum / double(s.size())));
        l.peak = Dbfs(peak);
        l.crossings = crossings / (double(s.size() / 2) / 44100.0);
        return l;
    }
    // Plays `settle` seconds, then measures the next `seconds`.
    Loudness Listen(LiveGame& game, double settle, double seconds) {
        game.PlayFor(settle);
        const std::size_t from = Mark();
        game.PlayFor(seconds);
        return Measure(from, Mark());
    }
    // The game in a small window, its sound going to the recording.
    std::unique_ptr<LiveGame> Launch(const std::string& seed) {
        const std::string data = WithNoticesSeen(FreshDataDir("sound"));
        auto game = std::make_unique<LiveGame>(
            std::vector<std::string>{"--data-dir", data, "--seed", seed, "--window", "320x180", "--quality", "0",
                                     "--script", "-"},
            std::vector<std::pair<std::string, std::string>>{
                {"SDL_AUDIODRIVER", "disk"},
                {"SDL_DISKAUDIOFILE", recording_},
                {"SDL_VIDEODRIVER", std::getenv("DISPLAY") ? "x11" : "offscreen"}},
            log_);
        return game;
    }
    bool Windowed(LiveGame& game) {
        const std::string shot = recording_ + ".png";
        const bool windowed = !game.Send(R"({"op":"screenshot","path":")" + shot + R"("})").Has("error");
        std::filesystem::remove(shot);
        return windowed;
    }
    // Quits, and checks the run went through the disk driver without a refused line.
    void Finish(LiveGame& game) {
        EXPECT_EQ(game.Quit(), 0);
        for (const std::string& f : game.failed) ADD_FAILURE() << f;
        std::ifstream logFile(log_);
        const std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
        EXPECT_NE(log.find("playing through SDL driver disk"), std::string::npos) << log;
    }
    static std::string Mixer(const char* parameter, int db) {
        return std::string(R"({"op":"mixer","parameter":")") + parameter + R"(","db":)" + std::to_string(db) + "}";
    }

    std::string recording_, log_;
};

TEST_F(SoundRecordingTest, ALevelSoundsAsTheTableSaysGoesQuietUnderPauseAndTheEngineRisesWithTheThrottle) {
    // Level 2 on this seed: the forest in the rain.
    const auto run = Launch("7");
    LiveGame& game = *run;
    ASSERT_TRUE(game.started());
    game.Send(R"({"op":"set_pref","key":"SelectedLevel","int":1})");
    game.Send(R"({"op":"load","scene":"Gameplay"})");
    game.Send(R"({"op":"frames","n":2})");
    const Json rain = game.Send(R"({"op":"active","object":"Rain"})");
    if (!Windowed(game)) GTEST_SKIP() << "no window can be opened here";
    ASSERT_TRUE(rain["active"].Bool()) << "this seed no longer rains on level 2; pick another";
    game.PlayFor(0.5);  // the objective screen
    game.Send(R"({"op":"tap","object":"OkButton"})");

    game.Send(Mixer("EngineVolume", -80));
    game.Send(Mixer("AmbienceVolume", -80));
    const Loudness music = Listen(game, 0.6, 1.5);  // the play chirp dies away first

    game.Send(Mixer("MusicVolume", -80));
    game.Send(Mixer("EngineVolume", 0));
    const Loudness idle = Listen(game, 0.5, 1.5);
    game.Send(R"({"op":"axis","name":"Vertical","value":1})");
    const Loudness flatOut = Listen(game, 0.5, 1.5);
    game.Send(R"({"op":"axis","name":"Vertical","value":0})");

    game.Send(Mixer("EngineVolume", -80));
    game.Send(Mixer("AmbienceVolume", 0));
    const Loudness ambience = Listen(game, 0.6, 1.5);

    for (const char* p : {"MusicVolume", "EngineVolume"}) game.Send(Mixer(p, 0));
    game.PlayFor(0.5);
    const std::size_t beforePause = Mark();
    game.Send(R"({"op":"tap","object":"PauseButton"})");
    game.PlayFor(0.25);
    const Loudness click = Measure(beforePause, Mark());
    const Loudness paused = Listen(game, 0.2, 1.5);
    const Json scale = game.Send(R"({"op":"timescale"})");
    const Loudness whole = Measure(0, Mark());
    Finish(game);
    EXPECT_FLOAT_EQ(scale["timescale"].Float(), 0.01f) << "the pause screen is up";

    // The table (docs/sound.md): RMS in dBFS over a second and a half.
    struct Row {
        const char* kind;
        Loudness heard;
        double low, high;
    } table[] = {{"music", music, -23, -17},
                 {"engine at idle", idle, -33, -27},
                 {"engine flat out", flatOut, -22, -16},
                 {"ambience in the rain", ambience, -32, -24}};
    for (const Row& r : table) {
        EXPECT_GE(r.heard.rms, r.low) << r.kind;
        EXPECT_LE(r.heard.rms, r.high) << r.kind;
        EXPECT_LE(r.heard.peak, -1.0) << r.kind;
        std::printf("%-22s rms %6.1f dBFS  peak %6.1f dBFS\n", r.kind, r.heard.rms, r.heard.peak);
    }
    // The engine rises with the throttle: louder, and higher (its waveform
    // crosses zero more often).
    EXPECT_GT(flatOut.rms, idle.rms + 8);
    EXPECT_GT(flatOut.crossings, idle.crossings * 1.4);
    // The pause button's click stands out of the quiet (its first
    // milliseconds over the world's last, gliding out); then nothing at all.
    EXPECT_GE(click.peak, -14.0);  // scripted frames come fast: the mixer may take the click up a few ms in
    EXPECT_LE(click.peak, -4.0);
    EXPECT_GT(click.peak, music.rms + 8) << "the click is heard over the music's level";
    EXPECT_LT(paused.peak, -70.0) << "engine, rain and music are silent under the pause screen";
    EXPECT_LE(whole.peak, -1.0 + 1e-3) << "no peak of the whole run passes -1 dBFS";
    std::printf("click peak %.1f dBFS, paused peak %.1f dBFS, whole peak %.1f dBFS, engine %.0f -> %.0f crossings/s\n",
                click.peak, paused.peak, whole.peak, idle.crossings, flatOut.crossings);
}

// The showroom's storm: its thunder rolls about as loud as the music (it
// was 16 dB over it), and its rain is heard under both.
TEST_F(SoundRecordingTest, TheStormyMenusThunderAndRainSitWithTheMusic) {
    const auto run = Launch("3");  // on this seed the showroom has its storm
    LiveGame& game = *run;
    ASSERT_TRUE(game.started());
    game.Send(R"({"op":"advance","seconds":1.3})");  // the start-up scene hands over to the menu
    if (!Windowed(game)) GTEST_SKIP() << "no window can be opened here";
    ASSERT_TRUE(game.Send(R"({"op":"active","object":"ThunderStorm"})")["active"].Bool())
        << "this seed no longer brings the storm; pick another";
    // The mixer's levels are the menu's from its start on: single out the
    // thunder (an effect) for the first strike's clap, 2.2 s in.
    game.Send(Mixer("MusicVolume", -80));
    game.Send(Mixer("AmbienceVolume", -80));
    const std::size_t from = Mark();
    game.PlayFor(4.5);
    const std::size_t to = Mark();
    double thunder = -200;
    for (std::size_t at = from; at + 17640 <= to; at += 4410) thunder = std::max(thunder, Measure(at, at + 17640).rms);
    game.Send(Mixer("EffectsVolume", -80));
    game.Send(Mixer("MusicVolume", 0));
    const Loudness music = Listen(game, 0.2, 1.5);
    game.Send(Mixer("MusicVolume", -80));
    game.Send(Mixer("EffectsVolume", 0));
    game.Send(Mixer("AmbienceVolume", 0));
    game.Send(Mixer("UiVolume", -80));
    // The steady rain: the quietest 0.4 s of a second and a half, so a clap
    // of thunder rolling over it does not count.
    game.PlayFor(0.2);
    const std::size_t rainFrom = Mark();
    game.PlayFor(1.5);
    double rain = 0;
    for (std::size_t at = rainFrom; at + 17640 <= Mark(); at += 4410) rain = std::min(rain, Measure(at, at + 17640).rms);
    Finish(game);

    std::printf("storm: thunder %.1f dBFS (loudest 0.4 s), music %.1f dBFS, rain %.1f dBFS\n", thunder, music.rms, rain);
    EXPECT_GT(thunder, music.rms - 6) << "the thunder is heard";
    EXPECT_LT(thunder, music.rms + 6) << "but does not drown the music";
    EXPECT_GE(rain, -34);
    EXPECT_LE(rain, -24);
}

}  // namespace
}  // namespace bc::e2e
