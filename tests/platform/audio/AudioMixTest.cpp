#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMix.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace bc {
namespace {

TEST(AudioMixer, DecibelsMapToGainBothWays) {
    // Gain is 10^(dB/20): -20 dB gives 10^-1 = 0.1, and -6.0206 dB gives 0.5. The bottom rows
    // stand for silence and expect 0.
    struct Case {
        float db, gain;
    } cases[] = {{0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {-40, 0.01f}, {6.0206f, 2}, {-80, 0}, {-120, 0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(AudioMixer::DecibelsToGain(c.db), c.gain, 1e-4f) << c.db << " dB";
        // Zero has no finite logarithm, so the silent rows are left out of the way back; the check
        // after the loop covers a gain of 0 by itself.
        if (c.gain > 0) { EXPECT_NEAR(AudioMixer::GainToDecibels(c.gain), c.db, 1e-3f) << c.gain; }
    }
    EXPECT_FLOAT_EQ(AudioMixer::GainToDecibels(0), AudioMixer::kSilentDb);
    // A NaN level must come out as silence, because a NaN gain would turn every sample it
    // multiplies into NaN.
    EXPECT_FLOAT_EQ(AudioMixer::DecibelsToGain(std::nanf("")), 0);
}

TEST(AudioMixer, GroupsCombineWithMasterAndUnknownNamesAreRefused) {
    Log::SetEcho(false);
    ASSERT_TRUE(AudioMixer::SetFloat("MusicVolume", -20));
    ASSERT_TRUE(AudioMixer::SetFloat("MasterVolume", -6.0206f));
    // The gains multiply: -20 dB is 0.1, the master's -6.0206 dB is 0.5, together 0.05. Effects
    // has no level of its own here, so it gets the master's 0.5 alone.
    EXPECT_NEAR(AudioMixer::GroupGain("Music"), 0.05f, 1e-4f);
    EXPECT_NEAR(AudioMixer::GroupGain("Effects"), 0.5f, 1e-4f);
    float db = 0;
    EXPECT_TRUE(AudioMixer::GetFloat("MusicVolume", db));
    EXPECT_FLOAT_EQ(db, -20);
    EXPECT_FALSE(AudioMixer::SetFloat("Volume", 0));
    EXPECT_TRUE(AudioMixer::SetFloat("EffectsVolume", -500));  // clamped to silence
    EXPECT_FLOAT_EQ(AudioMixer::GroupGain("Effects"), 0);
    // The levels are static and outlive this test; left in place, they would scale what later
    // tests mix.
    for (const char* n : {"MasterVolume", "MusicVolume", "EffectsVolume"}) AudioMixer::ClearFloat(n);
}

TEST(AudioRollOff, LinearBetweenMinAndMax) {
    // Between the two distances the gain is (max - distance) / (max - min): at 55 that is 45 / 90
    // = 0.5. Nearer than 10 it stays at 1, and beyond 100 it stays at 0 instead of going negative.
    struct Case {
        float distance, gain;
    } cases[] = {{0, 1}, {5, 1}, {10, 1}, {55, 0.5f}, {100, 0}, {400, 0}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(LinearRollOff(c.distance, 10, 100), c.gain) << c.distance;
    EXPECT_FLOAT_EQ(LinearRollOff(50, 100, 100), 1);  // inside min wins over a degenerate range
}

class AudioMixTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        device = AudioDevice::Open(false);
        listener = &engine.activeScene().CreateObject("Ears").AddComponent<AudioListener>();
        // Another test may have left these static values changed, and either one would alter the
        // results here.
        AudioListener::volume = 1;
        AudioListener::pause = false;
    }
    // The scene owns the object and its source; the reference is good only while the fixture's
    // engine lives.
    AudioSource& MakeSource(std::shared_ptr<AudioClip> clip) {
        auto& s = engine.activeScene().CreateObject("Speaker").AddComponent<AudioSource>();
        s.clip = std::move(clip);
        return s;
    }
    // Sums the squares of one channel, 0 for left and 1 for right, by starting at that channel and
    // stepping over the other. Energy goes with the square of the amplitude, so half the amplitude
    // gives a quarter of the energy.
    static double Energy(const std::vector<float>& b, int channel) {
        double e = 0;
        for (std::size_t i = std::size_t(channel); i < b.size(); i += 2) e += double(b[i]) * b[i];
        return e;
    }

    // Declared before the device, so it is destroyed after it: the device is closed while the
    // scene's sources still exist.
    Engine engine;
    std::unique_ptr<AudioDevice> device;
    AudioListener* listener = nullptr;
};

TEST_F(AudioMixTest, ConstantClipMixesAtItsGainAndStopsAtItsEnd) {
    auto clip = AudioClip::Create("dc", 1, std::vector<float>(1000, 0.5f));
    AudioSource& s = MakeSource(clip);
    s.volume = 0.5f;
    s.Play();
    device->Publish();
    // Frame f is at index 2 * f for the left and 2 * f + 1 for the right. The mono clip's 0.5 at
    // volume 0.5 gives 0.25 in both; its 1000 frames end with frame 999, so frame 1001 has to be
    // silent.
    const std::vector<float> out = device->MixForTest(1200);
    EXPECT_NEAR(out[0], 0.25f, 1e-5f);
    EXPECT_NEAR(out[1], 0.25f, 1e-5f);
    EXPECT_NEAR(out[2 * 999], 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(out[2 * 1001], 0);  // a one-time clip ends
    // The voice does not restart while the main thread still lists it.
    device->Publish();
    const std::vector<float> again = device->MixForTest(100);
    EXPECT_FLOAT_EQ(again[0], 0);
}

TEST_F(AudioMixTest, ThreeDSourceFadesWithDistanceAndPansToItsSide) {
    AudioSource& s = MakeSource(AudioClips::EngineLoop());
    s.loop = true;
    s.spatialBlend = 1;
    s.minDistance = 1;
    s.maxDistance = 21;
    s.transform().SetPosition({1, 0, 0});  // at min distance, to the listener's right
    s.Play();
    device->Publish();
    const std::vector<float> near = device->MixForTest(4410);
    EXPECT_GT(Energy(near, 1), 0);
    EXPECT_LT(Energy(near, 0), Energy(near, 1) * 0.01);

    s.transform().SetPosition({11, 0, 0});  // half way: half the amplitude
    device->Publish();
    const std::vector<float> mid = device->MixForTest(4410);
    EXPECT_NEAR(Energy(mid, 1) / Energy(near, 1), 0.25, 0.05);

    s.transform().SetPosition({30, 0, 0});
    device->Publish();
    device->MixForTest(AudioMix::kGlideFrames);  // it glides out, then is gone
    EXPECT_DOUBLE_EQ(Energy(device->MixForTest(4410), 1), 0);
}

// A sound muted between frames fades over a few milliseconds rather than
// stepping to nothing (a click); one that starts keeps its attack.
TEST_F(AudioMixTest, AGainChangeGlidesInsteadOfStepping) {
    AudioSource& s = MakeSource(AudioClip::Create("dc", 1, std::vector<float>(1000, 0.5f)));
    s.loop = true;
    s.Play();
    device->Publish();
    EXPECT_NEAR(device->MixForTest(100)[0], 0.5f, 1e-5f) << "a new sound starts at its level";
    s.mute = true;
    device->Publish();
    const std::vector<float> out = device->MixForTest(2 * AudioMix::kGlideFrames);
    EXPECT_GT(out[0], 0.49f);
    EXPECT_NEAR(out[2 * (AudioMix::kGlideFrames / 2)], 0.25f, 0.01f);
    EXPECT_FLOAT_EQ(out[2 * AudioMix::kGlideFrames + 2], 0);
}

// However many loud sounds pile up, the output's peaks stay at -1 dBFS,
// and the level comes back once they have gone.
TEST_F(AudioMixTest, TheSumNeverPassesMinusOneDbfs) {
    std::vector<AudioSource*> loud;
    for (int i = 0; i < 3; ++i) {
        AudioSource& s = MakeSource(AudioClips::Thunder());
        s.Play();
        loud.push_back(&s);
    }
    device->Publish();
    float peak = 0;
    for (float v : device->MixForTest(44100)) peak = std::max(peak, std::abs(v));
    EXPECT_LE(peak, AudioMix::kCeiling + 1e-6f);
    EXPECT_GT(peak, 0.8f) << "held at the ceiling, not squashed far below it";
    for (AudioSource* s : loud) s->Stop();
    AudioSource& quiet = MakeSource(AudioClip::Create("dc", 1, std::vector<float>(44100, 0.5f)));
    quiet.Play();
    device->Publish();
    EXPECT_NEAR(device->MixForTest(8820).back(), 0.5f, 1e-4f) << "back at unity after the release";
}

TEST_F(AudioMixTest, PlayheadRunsOnRealTimeAndPauseHoldsIt) {
    AudioSource& s = MakeSource(AudioClips::ButtonClick());
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    s.Advance(0.02f);  // the frame it started in: the mixer starts it from its first sample
    EXPECT_FLOAT_EQ(s.time(), 0);
    s.Advance(0.02f);
    EXPECT_NEAR(s.time(), 0.02f, 1e-4f);
    AudioListener::pause = true;
    s.Advance(1);
    EXPECT_TRUE(s.isPlaying());
    AudioListener::pause = false;
    s.Advance(1);  // past the 40 ms click
    EXPECT_FALSE(s.isPlaying());
    s.clip = nullptr;
    s.Play();  // logged, nothing plays
    EXPECT_FALSE(s.isPlaying());
}

// Every clip peaks at the same -3 dBFS (the mix sets their levels), and a
// loop's end runs into its start no harder than its samples step anywhere
// inside it: no click at the seam.
TEST(AudioClips, EveryClipPeaksAtMinusThreeDbfsAndLoopsWithoutASeam) {
    struct Case {
        std::shared_ptr<AudioClip> clip;
        bool loops;
    };
    const Case cases[] = {{AudioClips::EngineLoop(), true}, {AudioClips::ButtonClick(), false},
                          {AudioClips::Play(), false},       {AudioClips::Win(), false},
                          {AudioClips::Lose(), false},       {AudioClips::Reset(), false},
                          {AudioClips::ConeHit(), false},    {AudioClips::Shatter(), false},
                          {AudioClips::Thunder(), false},    {AudioClips::Music(), true},
                          {AudioClips::Rain(), true},        {AudioClips::Wind(), true},
                          {AudioClips::EnvironmentBed(0), true}, {AudioClips::EnvironmentBed(1), true},
                          {AudioClips::EnvironmentBed(2), true}, {AudioClips::EnvironmentBed(3), true}};
    for (const Case& c : cases) {
        const AudioClip& clip = *c.clip;
        ASSERT_GT(clip.frames(), 1u) << clip.name;
        float peak = 0;
        for (float v : clip.samples()) peak = std::max(peak, std::abs(v));
        EXPECT_NEAR(peak, AudioClips::kClipPeak, 1e-4f) << clip.name;
        if (!c.loops) continue;
        for (int ch = 0; ch < clip.channels; ++ch) {
            float step = 0;
            for (std::size_t f = 1; f < clip.frames(); ++f) step = std::max(step, std::abs(clip.At(f, ch) - clip.At(f - 1, ch)));
            EXPECT_LE(std::abs(clip.At(0, ch) - clip.At(clip.frames() - 1, ch)), step) << clip.name << " channel " << ch;
        }
    }
    EXPECT_EQ(AudioClips::Music()->channels, 2);
    EXPECT_GE(AudioClips::ButtonClick()->length(), 0.06f) << "long enough to be heard as a click";
    EXPECT_NE(AudioClips::EnvironmentBed(1), AudioClips::EnvironmentBed(2)) << "each environment sounds its own";
    EXPECT_EQ(AudioClips::EnvironmentBed(7), AudioClips::EnvironmentBed(0));
}

// Made on first read, once, with the length known before; a synthesiser
// that gives another length is fitted to it, so frames() never lies.
TEST(AudioClips, DeferredClipIsMadeOnceWhenFirstRead) {
    Log::SetEcho(false);
    // Once an output has been opened, deferred clips are made on creation and the count of 0 below
    // could not hold. The fixture tests open one, so a run of all tests in one process may skip
    // this.
    if (AudioClip::heard()) GTEST_SKIP() << "an output opened earlier in this process makes clips at once";
    int made = 0;
    const auto clip = AudioClip::Deferred("ramp", 2, 100, [&made] {
        ++made;
        // Two channels of 100 frames make 200 samples. At(10, 1) reads index 10 * 2 + 1 = 21,
        // hence 21 / 200 below.
        std::vector<float> s(200);
        for (std::size_t i = 0; i < s.size(); ++i) s[i] = float(i) / 200.0f;
        return s;
    });
    // The length is known from the arguments of Deferred, so asking for it must not run the
    // synthesiser.
    EXPECT_EQ(clip->frames(), 100u);
    EXPECT_FALSE(clip->synthesised());
    EXPECT_EQ(made, 0);
    EXPECT_FLOAT_EQ(clip->At(10, 1), 21.0f / 200.0f);
    EXPECT_TRUE(clip->synthesised());
    clip->samples();
    EXPECT_EQ(made, 1);

    // Only 20 of the 50 promised samples are given: frame 19 is the last real one, and the rest
    // are filled with zeros.
    const auto shortOne = AudioClip::Deferred("short", 1, 50, [] { return std::vector<float>(20, 0.5f); });
    ASSERT_EQ(shortOne->samples().size(), 50u);
    EXPECT_FLOAT_EQ(shortOne->At(19, 0), 0.5f);
    EXPECT_FLOAT_EQ(shortOne->At(49, 0), 0.0f);
}

// A level run without sound output never synthesises its music; once an
// output is open, clips made after it are ready before they first play.
TEST(AudioClips, MusicIsMadeOnlyWhereItCanBeHeard) {
    if (AudioClip::heard()) GTEST_SKIP() << "an output opened earlier in this process";
    Engine engine;
    Scene& scene = engine.activeScene();
    AudioSource* music = nullptr;
    {
        Scene::BuildScope build(scene);
        music = &scene.CreateObject("Music").AddComponent<AudioSource>();
        music->clip = AudioClips::Music();
        music->loop = true;
    }
    music->Play();
    // With no device open nothing reads the samples, so the source can play for ten frames while
    // its clip stays unmade.
    for (int i = 0; i < 10; ++i) engine.Frame(1 / 60.0f);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(AudioClips::Music()->synthesised());
    EXPECT_EQ(AudioClips::Music()->frames(), std::size_t(8 * AudioClip::kFrequency));

    // From here on there is an output, so the next deferred clip is made within the call that
    // creates it.
    auto device = AudioDevice::Open(false);
    const auto late = AudioClip::Deferred("late", 1, 10, [] { return std::vector<float>(10, 0.25f); });
    EXPECT_TRUE(late->synthesised());
    device->Publish();  // the playing music is handed to the mixer, made first
    EXPECT_TRUE(AudioClips::Music()->synthesised());
}

}  // namespace
}  // namespace bc
