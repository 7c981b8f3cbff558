/*
 * Start turns the stored level index into a look for the scene: the level's range gives the
 * environment and snow, then a phase and rain are drawn unless the level is a fixed sunny one. The
 * look methods record themselves in chosen_ as they switch the scene's objects, and the closing
 * log line reads it. Order matters: the environment picks the sky before a phase tints it, and
 * rain comes last because it overrides the phase. Decide makes the same choice without touching
 * the scene.
 */
#include "menus/EnviornmentSelection.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/core/Log.h"
#include "platform/kits/SkyDayNightCamera.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/RenderSettings.h"

namespace bc {
namespace {

// Levels by environment: three each, the rest in the last one.
struct LevelRange {
    int first, environment;
    bool snow;
};
// Rows must stay sorted by first level, since RangeOf keeps the last row that starts at or below
// the level. Level 4 passes the rows for 0 and 3, so it gets environment 1 with snow.
constexpr std::array<LevelRange, 4> kEnvironments{{{0, 0, false}, {3, 1, true}, {6, 2, false}, {9, 3, false}}};

// The first level of each of the first three environments is always a
// clear day: the player meets each land in good light first.
bool AlwaysSunny(int level) { return level == 0 || level == 3 || level == 6; }

// A negative level matches no row and keeps the first one; levels from 9 up get the last.
const LevelRange& RangeOf(int level) {
    const LevelRange* r = &kEnvironments.front();
    for (const LevelRange& e : kEnvironments)
        if (level >= e.first) r = &e;
    return *r;
}

constexpr const char* kPhaseNames[4] = {"dawn", "day", "dusk", "night"};

void TintSky(Color tint) {
    // A sky material without "_Tint" keeps its own colours.
    if (Material* sky = RenderSettings::skybox.get(); sky && sky->HasProperty("_Tint")) sky->SetColor("_Tint", tint);
}

// The two draws, uniform over 0..3: the phase by its number, rain on a 1.
int DrawPhase(RandomSource& random) { return random.Range(0, 4); }
bool DrawRain(RandomSource& random) { return random.Range(0, 4) == 1; }

}  // namespace

int EnviornmentSelection::EnvironmentOf(int level) { return RangeOf(level).environment; }

EnviornmentSelection::Choice EnviornmentSelection::Decide(int level, RandomSource& random) {
    Choice c;
    c.environment = RangeOf(level).environment;
    c.snow = RangeOf(level).snow;
    // Fixed levels return before any draw, so they use up no random numbers and keep the defaults,
    // day and dry.
    if (AlwaysSunny(level)) return c;
    c.drawn = true;
    // Phase first, then rain, the order Start uses, so the same random sequence gives the same
    // choice.
    c.phase = DrawPhase(random);
    c.rain = DrawRain(random);
    return c;
}

int EnviornmentSelection::StoredLevel() const {
    const int stored = PlayerPrefs::GetInt("SelectedLevel");
    // Without a level count the stored index is its own upper bound, so only negatives are
    // corrected. With 12 levels a stored 15 becomes 11. The inner max keeps the bounds in order,
    // as std::clamp requires, when the stored value is negative.
    const int last = levelCount > 0 ? levelCount - 1 : stored;
    const int level = std::clamp(stored, 0, std::max(last, 0));
    if (level != stored)
        Log::Info("EnviornmentSelection: stored level " + std::to_string(stored) + " taken as " +
                  std::to_string(level));
    return level;
}

void EnviornmentSelection::Start() {
    const int level = StoredLevel();
    if (GameObject* s = snow.get()) s->SetActive(false);
    const LevelRange& range = RangeOf(level);
    // Reset first, because no look method sets rain back to false.
    chosen_ = Choice{};
    chosen_.environment = range.environment;
    chosen_.snow = range.snow;
    if (GameObject* s = snow.get(); s && range.snow) s->SetActive(true);
    DefaultEnvironment(range.environment);
    if (AlwaysSunny(level)) {
        Sunny();
    } else {
        chosen_.drawn = true;
        // Must run before Weather, as rain switches off the lights and replaces the tint that the
        // phase has just set.
        TimeLine();
        Weather();
    }
    Log::Info("EnviornmentSelection: level " + std::to_string(level) + ", environment " +
              std::to_string(chosen_.environment) + ", " + kPhaseNames[chosen_.phase] +
              (chosen_.rain ? ", rain" : ", dry"));
}

// Everything goes off before the index is checked, so a bad index leaves no environment showing
// and the sky unchanged.
void EnviornmentSelection::DefaultEnvironment(int i) {
    for (const Ref<GameObject>& e : Environment)
        if (GameObject* o = e.get()) o->SetActive(false);
    if (i < 0 || std::size_t(i) >= Environment.size()) {
        Log::Warning("EnviornmentSelection: no environment " + std::to_string(i));
        return;
    }
    if (GameObject* o = Environment[std::size_t(i)].get()) o->SetActive(true);
    // An absent or null sky leaves the current one in place.
    if (std::size_t(i) < skyBox.size() && skyBox[std::size_t(i)]) RenderSettings::skybox = skyBox[std::size_t(i)];
}

void EnviornmentSelection::TimeLine() {
    // Cleared before the draw, since only Night switches it on again.
    SetNightView(false);
    switch (DrawPhase(Random::Source())) {
        case 0:
            Dawn();
            break;
        case 1:
            Sunny();
            break;
        case 2:
            Dusk();
            break;
        default:
            Night();
            break;
    }
}

void EnviornmentSelection::Weather() {
    if (DrawRain(Random::Source())) Rainy();
}

void EnviornmentSelection::SwitchOn(std::size_t lightSetup) {
    // A phase with no entry in the list just adds no light.
    if (lightSetup < TimeLineLights.size())
        if (GameObject* o = TimeLineLights[lightSetup].get()) o->SetActive(true);
}

void EnviornmentSelection::SetNightView(bool on) {
    if (GameObject* cam = MainCam.get())
        if (auto* night = cam->GetComponent<SkyDayNightCamera>()) night->SetEnabled(on);
}

void EnviornmentSelection::Sunny() {
    chosen_.phase = Day_;
    SwitchOn(1);
    TintSky(kDayTint);
}

void EnviornmentSelection::Dawn() {
    chosen_.phase = Dawn_;
    SwitchOn(0);
    TintSky(kDawnTint);
}

void EnviornmentSelection::Dusk() {
    chosen_.phase = Dusk_;
    SwitchOn(2);
    TintSky(kDuskTint);
}

// The one phase that leaves the sky tint alone; it switches on the camera's night view instead.
void EnviornmentSelection::Night() {
    chosen_.phase = Night_;
    SwitchOn(3);
    SetNightView(true);
}

void EnviornmentSelection::Rainy() {
    chosen_.rain = true;
    for (const Ref<GameObject>& r : RainyEffect)
        if (GameObject* o = r.get()) o->SetActive(true);
    // Under cloud no light set-up shines, the one just chosen included; the
    // night view on the camera stays as the time line left it.
    for (const Ref<GameObject>& l : TimeLineLights)
        if (GameObject* o = l.get()) o->SetActive(false);
    TintSky(kRainTint);
}

}  // namespace bc
