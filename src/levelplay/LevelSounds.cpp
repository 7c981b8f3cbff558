/*
 * Each frame this works out from the time scale, the clock's covered flag and the result screens
 * whether the world is heard, then mutes or unmutes engine, bed, rain and wind together. The
 * vehicle and its parts are looked up afresh each time, so a changed vehicle needs no notice.
 * Missing sources are skipped.
 */
#include "levelplay/LevelSounds.h"

#include "levelplay/GameplayController.h"
#include "levelplay/GameplayScreensHandler.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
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

}  // namespace

bool LevelSounds::PlayGoesOn(float timeScale, bool covered, bool resultShown) {
    return timeScale >= 1 && !covered && !resultShown;
}

// Linear between the two speeds and clamped: 18 gives (18 - 6) / (30 - 6) = 0.5, and 6 or less
// gives 0.
float LevelSounds::Rush(float speed) { return Mathf::Clamp01((speed - kRushFrom) / (kRushFull - kRushFrom)); }

bool LevelSounds::ResultShown() const {
    const GameplayScreensHandler* screens = GameplayScreensHandler::Instance.get();
    return screens && (Shown(screens->GCScreen) || Shown(screens->GFScreen) || Shown(screens->RandomCardScreen));
}

void LevelSounds::Start() { WeatherSounds::StartAmbientLoop(bed.get()); }

void LevelSounds::LateUpdate() {
    const bool covered = Engine::Current().clock().covered;
    const bool heard = PlayGoesOn(Time::timeScale(), covered, ResultShown());
    GameplayController* gp = gameplay.get();
    GameObject* vehicle = gp ? gp->currentVehicle.get() : nullptr;
    const VehicleDriveLink* drive = vehicle ? vehicle->GetComponentInChildren<VehicleDriveLink>(true) : nullptr;
    const Rigidbody* body = vehicle ? vehicle->GetComponent<Rigidbody>() : nullptr;

    if (AudioSource* s = bed.get()) s->volume = bedVolume;
    SetHeard(drive ? drive->EngineSound() : nullptr, heard);
    SetHeard(bed.get(), heard);
    if (WeatherSounds* w = weather.get()) {
        w->rush = Rush(body ? body->velocity().Magnitude() : 0.0f);
        SetHeard(w->rain.get(), heard);
        SetHeard(w->wind.get(), heard);
    }
    // The music follows the covered flag alone, so a pause or result that mutes the rest leaves it
    // unmuted.
    if (gp) SetHeard(gp->bgMusic.get(), !covered);
}

}  // namespace bc
