/*
 * Answers "settings" by reading the audio listener, mixer, quality level and screen at the moment
 * of the call. These are process-wide, so the handler needs no runtime and captures nothing.
 */
#include "app/SettingsCommands.h"

#include "app/AutomationDriver.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Screen.h"
#include "platform/render/QualitySettings.h"

namespace bc {

void RegisterSettingsCommands(AutomationDriver& driver) {
    driver.AddCommand("settings", [](const Json&, std::string&) -> Json {
        Json mixer = Json::Object();
        for (const char* parameter : {"MasterVolume", "MusicVolume", "EffectsVolume"}) {
            // Set beforehand so that a defined number is reported even if GetFloat leaves it
            // untouched.
            float db = 0;
            AudioMixer::GetFloat(parameter, db);
            mixer.Set(parameter, db);
        }
        return Json::Object()
            .Set("volume", AudioListener::volume)
            .Set("paused", AudioListener::pause)
            .Set("mixer", mixer)
            .Set("quality", QualitySettings::GetQualityLevel())
            .Set("fullScreen", Screen::fullScreen());
    });
}

}  // namespace bc
