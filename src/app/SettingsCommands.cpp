/*
 * Registers two handlers that capture nothing: both work on the static state of the audio, screen
 * and quality classes, so no runtime is passed in. What "mixer" sets is therefore what a later
 * "settings" reads, unless something else changes it in between.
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
        for (std::string_view parameter : AudioMixer::ParameterNames()) {
            float db = 0;
            AudioMixer::GetFloat(parameter, db);
            mixer.Set(std::string(parameter), db);
        }
        return Json::Object()
            .Set("volume", AudioListener::volume)
            .Set("paused", AudioListener::pause)
            .Set("mixer", mixer)
            .Set("quality", QualitySettings::GetQualityLevel())
            .Set("fullScreen", Screen::fullScreen());
    });
    // Sets one mixer parameter for the rest of the run (nothing is stored):
    // a recording can single out one kind of sound.
    driver.AddCommand("mixer", [](const Json& command, std::string& error) -> Json {
        const std::string parameter = command["parameter"].String();
        const Json db = command["db"];
        // Checked before the mixer is touched, so a command with a missing or non-numeric "db"
        // changes nothing.
        if (!db.isNumber()) {
            error = "mixer needs \"db\", a number";
            return {};
        }
        if (!AudioMixer::SetFloat(parameter, db.Float())) {
            error = "no mixer parameter named " + parameter;
            return {};
        }
        // Read back from the mixer, so the answer gives the level it reports now rather than
        // echoing the number in the command.
        float now = 0;
        AudioMixer::GetFloat(parameter, now);
        return Json::Object().Set("parameter", parameter).Set("db", now);
    });
}

}  // namespace bc
