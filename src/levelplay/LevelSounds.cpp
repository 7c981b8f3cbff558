#include "levelplay/LevelSounds.h"

#include "levelplay/GameplayController.h"
#include "levelplay/GameplayScreensHandler.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/kits/Weather.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Rigidbody.h"
#include "vehicle/VehicleDriveLink.h"

namespace bc {
namespace {

bool Shown(const Ref<GameObject>& screen) {
    const GameObject* o = screen.get();
    return o && o->activeSelf();
}

void SetHeard(AudioSource* source, bool heard) {
    if (source) source->mute = !heard;
}

void Loop(AudioSource* source) {
    if (!source) return;
    source->loop = true;
    source->spatialBlend = 0;  // all around, not from a point
    source->mixerGroup = "Ambience";
    if (!source->isPlaying()) source->Play();
}

}  // namespace

bool LevelSounds::PlayGoesOn(float timeScale, bool covered, bool resultShown) {
    return timeScale >= 1 && !covered && !resultShown;
}

LevelSounds::Air LevelSounds::AirNow(float speed) {
    Air air;
    for (const Weather* w : Registry<Weather>::all()) {
        if (!w->isActiveAndEnabled()) continue;
        const float strength = Mathf::Clamp01(w->intensity());
        if (w->kind() == WeatherKind::Rain) air.rain = Mathf::Max(air.rain, strength);
        if (w->kind() == WeatherKind::Snow || w->kind() == WeatherKind::Dust) air.wind = Mathf::Max(air.wind, strength);
    }
    air.wind = Mathf::Max(air.wind, Mathf::Clamp01((speed - kRushFrom) / (kRushFull - kRushFrom)));
    return air;
}

bool LevelSounds::ResultShown() const {
    const GameplayScreensHandler* screens = GameplayScreensHandler::Instance.get();
    return screens && (Shown(screens->GCScreen) || Shown(screens->GFScreen) || Shown(screens->RandomCardScreen));
}

void LevelSounds::Start() {
    Loop(bed.get());
    Loop(rain.get());
    Loop(wind.get());
}

void LevelSounds::LateUpdate() {
    const bool covered = Engine::Current().clock().covered;
    const bool heard = PlayGoesOn(Time::timeScale(), covered, ResultShown());
    GameplayController* gp = gameplay.get();
    GameObject* vehicle = gp ? gp->currentVehicle.get() : nullptr;
    const VehicleDriveLink* drive = vehicle ? vehicle->GetComponentInChildren<VehicleDriveLink>(true) : nullptr;
    const Rigidbody* body = vehicle ? vehicle->GetComponent<Rigidbody>() : nullptr;

    const Air air = AirNow(body ? body->velocity().Magnitude() : 0.0f);
    if (AudioSource* s = bed.get()) s->volume = bedVolume;
    if (AudioSource* s = rain.get()) s->volume = rainVolume * air.rain;
    if (AudioSource* s = wind.get()) s->volume = windVolume * air.wind;

    SetHeard(drive ? drive->EngineSound() : nullptr, heard);
    SetHeard(bed.get(), heard);
    SetHeard(rain.get(), heard);
    SetHeard(wind.get(), heard);
    if (gp) SetHeard(gp->bgMusic.get(), !covered);
}

}  // namespace bc
