/*
 * Keeps a small table of levels in decibels and turns them into the linear gain of a mixer group.
 * SetFloat, GetFloat and ClearFloat find an entry by name, while GroupGain reads entries by index
 * and multiplies them down the chain from master to group. The table is process-wide and has no
 * lock, so changes belong on the thread that publishes the voices.
 */
#include "platform/audio/AudioMixer.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/math/Mathf.h"

namespace bc::AudioMixer {
namespace {

struct Parameter {
    std::string_view name;
    float decibels;
};
// The order matters: GroupGain uses these positions as fixed indices, so a new entry goes at the
// end and the array sizes grow with it.
std::array<Parameter, 6> g_params{{{"MasterVolume", 0},
                                   {"MusicVolume", 0},
                                   {"EffectsVolume", 0},
                                   {"EngineVolume", 0},
                                   {"AmbienceVolume", 0},
                                   {"UiVolume", 0}}};

float Gain(std::size_t parameter) { return DecibelsToGain(g_params[parameter].decibels); }

Parameter* Find(std::string_view name) {
    for (Parameter& p : g_params)
        if (p.name == name) return &p;
    return nullptr;
}

}  // namespace

float DecibelsToGain(float db) {
    // Silence is exactly 0 here, where the formula would give 0.0001 at -80 dB.
    if (!(db > kSilentDb)) return 0;  // also catches NaN
    return std::pow(10.0f, Mathf::Min(db, 20.0f) / 20.0f);
}

float GainToDecibels(float gain) {
    if (!(gain > 0.0001f)) return kSilentDb;
    return Mathf::Clamp(20.0f * std::log10(gain), kSilentDb, 20.0f);
}

bool SetFloat(std::string_view name, float db) {
    Parameter* p = Find(name);
    if (!p) {
        Log::Warning("AudioMixer: no exposed parameter named " + std::string(name));
        return false;
    }
    // Refusing NaN keeps the previous level; stored, it would silence the group.
    if (std::isnan(db)) {
        Log::Warning("AudioMixer: " + std::string(name) + " set to NaN; ignored");
        return false;
    }
    p->decibels = Mathf::Clamp(db, kSilentDb, 20.0f);
    return true;
}

// On an unknown name `db` keeps the value the caller gave it.
bool GetFloat(std::string_view name, float& db) {
    const Parameter* p = Find(name);
    if (!p) {
        Log::Warning("AudioMixer: no exposed parameter named " + std::string(name));
        return false;
    }
    db = p->decibels;
    return true;
}

void ClearFloat(std::string_view name) {
    if (Parameter* p = Find(name)) p->decibels = 0;
}

const std::array<std::string_view, 6>& ParameterNames() {
    static const std::array<std::string_view, 6> names{g_params[0].name, g_params[1].name, g_params[2].name,
                                                       g_params[3].name, g_params[4].name, g_params[5].name};
    return names;
}

float GroupGain(std::string_view group) {
    const float master = Gain(0);
    if (group == "Music") return master * Gain(1);
    // Levels add in decibels: master -6, effects -6 and engine 0 give the engine -12 dB, a gain of
    // about 0.25. Music has already returned above, untouched by the effects level.
    const float effects = master * Gain(2);
    if (group == "Engine") return effects * Gain(3);
    if (group == "Ambience") return effects * Gain(4);
    if (group == "UI") return effects * Gain(5);
    return effects;
}

}  // namespace bc::AudioMixer
