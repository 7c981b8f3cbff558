/*
 * Builds small scenes around the settings components and checks how a value travels between a
 * control, the running audio or quality state, and PlayerPrefs. Typically a test adds the
 * components, runs one frame so they start up from what is stored, then changes the control and
 * calls the component's handler by hand. The audio, mixer, quality and preference state is static
 * and outlives a test, so the fixture sets it to known values before each one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/QualitySettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "progress/ButtonClickSound.h"
#include "progress/FullScreenOption.h"
#include "progress/MixerLevelSetting.h"
#include "progress/QualitySettingsDropDown.h"
#include "progress/SettingsController.h"

namespace bc {
namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        PlayerPrefs::Bind(store.get());
        AudioListener::volume = 1;
        AudioListener::pause = false;
        AudioMixer::ClearFloat("MusicVolume");
        AudioMixer::ClearFloat("EffectsVolume");
        // Starts from level 0, so a test that later finds another level knows that something set
        // it.
        QualitySettings::SetQualityLevel(0);
    }
    void TearDown() override {
        PlayerPrefs::Bind(nullptr);
        AudioListener::volume = 1;
        AudioListener::pause = false;
        AudioMixer::ClearFloat("MusicVolume");
        AudioMixer::ClearFloat("EffectsVolume");
    }
    void Frame() { engine.Frame(1.0f / 60); }
    // Returns the current value of a mixer parameter. db starts at 1, which no test here expects,
    // so a read that leaves db alone shows up as a mismatch.
    static float Mixer(const char* parameter) {
        float db = 1;
        AudioMixer::GetFloat(parameter, db);
        return db;
    }

    std::unique_ptr<PreferenceStore> store = PreferenceStore::InMemory();
    Engine engine;
};

TEST_F(SettingsTest, TheSettingsScreenCreatesVolumeOnFirstStartAndStoresTheSlider) {
    GameObject& o = engine.activeScene().CreateObject("Settings");
    auto& slider = o.CreateChild("Volume").AddComponent<Slider>();
    auto& settings = o.AddComponent<SettingsController>();
    settings.volume = &slider;
    // 0.3 is neither the default nor a stored value, so the 1 seen after the frame shows that
    // start-up applied the newly created setting to the listener.
    AudioListener::volume = 0.3f;
    Frame();
    EXPECT_EQ(store->KindName("Volume"), "float");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 1.0f);
    EXPECT_FLOAT_EQ(slider.value, 1.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume, 1.0f);
    slider.value = 0.25f;
    // Assigning slider.value is only half of the step; this call carries it to the listener and
    // into the store.
    settings.VolumeSettings();
    EXPECT_FLOAT_EQ(AudioListener::volume, 0.25f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.25f);
}

TEST_F(SettingsTest, TheSoundButtonPausesAndResumesEverythingWithoutStoringIt) {
    GameObject& o = engine.activeScene().CreateObject("Settings");
    auto& icon = o.AddComponent<Image>();
    auto& settings = o.AddComponent<SettingsController>();
    settings.Sound = &icon;
    // The two textures differ in colour, so comparing the icon with each tells which of them is
    // shown.
    settings.SoundOn = Texture::Solid(Color::white());
    settings.SoundOff = Texture::Solid(Color::black());
    Frame();
    settings.SoundSettings();
    EXPECT_TRUE(AudioListener::pause);
    EXPECT_EQ(icon.sprite, settings.SoundOff);
    settings.SoundSettings();
    EXPECT_FALSE(AudioListener::pause);
    EXPECT_EQ(icon.sprite, settings.SoundOn);
    EXPECT_FALSE(PlayerPrefs::HasKey("Sound"));
}

// The settings screen's four steps: entry -> quality level and line.
TEST_F(SettingsTest, TheFourQualityStepsMapToLevelsAndStoreNothing) {
    GameObject& o = engine.activeScene().CreateObject("Settings");
    auto& dropdown = o.AddComponent<Dropdown>();
    // The fifth option gives the dropdown an entry with index 4, for which the settings screen has
    // no step.
    dropdown.options = {"Low", "Medium", "High", "Ultra", "Beyond"};
    auto& settings = o.AddComponent<SettingsController>();
    settings.qualitySettings = &dropdown;
    Frame();
    // A dropdown entry is not a quality level: entry 1 selects level 2 and entry 2 selects level
    // 4, so levels 1 and 3 cannot be reached from this screen.
    const struct {
        int entry, level;
        const char* line;
    } steps[] = {{0, 0, "Low quality"}, {1, 2, "M quality"}, {2, 4, "High quality"}, {3, 5, "Ultra quality"}};
    for (const auto& step : steps) {
        dropdown.value = step.entry;
        settings.QualitySettings_OnValueChanged();
        EXPECT_EQ(QualitySettings::GetQualityLevel(), step.level) << step.entry;
        EXPECT_EQ(Log::CountContaining(step.line), 1u) << step.entry;
    }
    dropdown.value = 4;  // past the four steps: ignored
    settings.QualitySettings_OnValueChanged();
    // Still 5 from the last step, so an entry past the end neither resets the level nor selects
    // another.
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
    EXPECT_FALSE(PlayerPrefs::HasKey("QualityLevel"));
}

TEST_F(SettingsTest, MixerLevelsApplyTheStoredValueWithOrWithoutASlider) {
    // The music setting is stored as BackgroundMusicVolume but drives the mixer parameter
    // MusicVolume, while the effects setting uses EffectsVolume for both. Changing one name does
    // not change the other.
    PlayerPrefs::SetFloat("BackgroundMusicVolume", -12);
    PlayerPrefs::SetFloat("EffectsVolume", -30);
    engine.activeScene().CreateObject("Music").AddComponent<BackgroundMusicVolume>();  // no slider
    GameObject& e = engine.activeScene().CreateObject("Effects");
    auto& slider = e.AddComponent<Slider>();
    // The range is set before the first frame, so the stored -30 lies inside it when start-up
    // copies the value to the slider.
    slider.minValue = -80;
    slider.maxValue = 0;
    auto& effects = e.AddComponent<EffectsVolume>();
    effects.Slide = &slider;
    Frame();
    EXPECT_FLOAT_EQ(Mixer("MusicVolume"), -12);
    EXPECT_FLOAT_EQ(Mixer("EffectsVolume"), -30);
    EXPECT_FLOAT_EQ(slider.value, -30);
    slider.value = -6;
    effects.SetValue();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("EffectsVolume"), -6);
    EXPECT_FLOAT_EQ(Mixer("EffectsVolume"), -6);
    // The reset reaches both the mixer and the store, so a later start reads 0 and not the -6 set
    // above.
    effects.ResetToDefault();
    EXPECT_FLOAT_EQ(Mixer("EffectsVolume"), 0);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("EffectsVolume"), 0);
}

TEST_F(SettingsTest, TheQualityDropDownStoresItsIndexAndResetsToOne) {
    // 4 differs from the level 0 set by the fixture, so finding it in both the dropdown and the
    // renderer shows that the stored value was applied.
    PlayerPrefs::SetInt("QualityLevel", 4);
    GameObject& o = engine.activeScene().CreateObject("Quality");
    auto& dropdown = o.AddComponent<Dropdown>();
    dropdown.options = {"a", "b", "c", "d", "e", "f"};
    auto& quality = o.AddComponent<QualitySettingsDropDown>();
    Frame();
    EXPECT_EQ(dropdown.value, 4);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 4);
    dropdown.value = 1;
    quality.SetValue();
    EXPECT_EQ(PlayerPrefs::GetInt("QualityLevel"), 1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    // This choice is never applied with SetValue, so the reset also has to move the dropdown
    // itself back to 1.
    dropdown.value = 3;
    quality.ResetToDefault();
    EXPECT_EQ(dropdown.value, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("QualityLevel"), 1);
}

TEST_F(SettingsTest, TheQualityDropDownStartsOnTheRunningQualityWhenNoneIsStored) {
    // With no stored key the running level is the source: the first frame copies 3 into the
    // dropdown and also writes it to the store.
    QualitySettings::SetQualityLevel(3);
    GameObject& o = engine.activeScene().CreateObject("Quality");
    auto& dropdown = o.AddComponent<Dropdown>();
    dropdown.options = {"a", "b", "c", "d", "e", "f"};
    o.AddComponent<QualitySettingsDropDown>();
    Frame();
    EXPECT_EQ(dropdown.value, 3);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("QualityLevel"), 3);
}

TEST_F(SettingsTest, AStoredQualityTheRendererLacksIsClampedWithALogLine) {
    PlayerPrefs::SetInt("QualityLevel", 9);
    GameObject& o = engine.activeScene().CreateObject("Quality");
    auto& dropdown = o.AddComponent<Dropdown>();
    // The highest level is 5, so the stored 9 comes down to 5. Eight entries make the last index
    // 7, so clamping to the dropdown's length instead of the renderer's levels would be noticed.
    dropdown.options = {"a", "b", "c", "d", "e", "f", "g", "h"};  // more entries than levels
    o.AddComponent<QualitySettingsDropDown>();
    Frame();
    EXPECT_EQ(dropdown.value, 5);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
    EXPECT_EQ(Log::CountContaining("\"QualityLevel\" holds 9"), 1u);
}

TEST_F(SettingsTest, TheClickSoundPlaysOnAPressThroughItsMixerGroup) {
    GameObject& o = engine.activeScene().CreateObject("Button");
    auto& button = o.AddComponent<Button>();
    auto& click = o.AddComponent<ButtonClickSound>();
    click.Clip = AudioClip::Create("click", 1, std::vector<float>(4410, 0.1f));
    Frame();
    // The test assigns no audio source, so the component has to provide one by now. It is asserted
    // because the lines below dereference it.
    ASSERT_TRUE(click.Audio);
    EXPECT_FALSE(click.Audio->isPlaying());
    EXPECT_EQ(click.Audio->mixerGroup, "Effects");
    EXPECT_FLOAT_EQ(click.Audio->spatialBlend, 0);
    // A refused press would say nothing about the sound, so it ends the test here.
    ASSERT_TRUE(button.Press());
    EXPECT_TRUE(click.Audio->isPlaying());
}

TEST(FullScreenOptionTest, TwoTogglesFromAWindowEndInA1280By720Window) {
    // Starts from 1600 by 900 on purpose: ending at 1280 by 720 shows that leaving full screen
    // uses a fixed window size and does not restore the earlier one.
    Screen::SetResolution(1600, 900, false);
    FullScreenOption::Toggle();
    EXPECT_TRUE(Screen::fullScreen());
    FullScreenOption::Toggle();
    EXPECT_FALSE(Screen::fullScreen());
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
}

}  // namespace
}  // namespace bc
