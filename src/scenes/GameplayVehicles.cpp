/*
 * Builds the player's vehicles switched off, lists them in the controller and gives the loader of
 * stored upgrades its tables. Two small components finish the wiring later, because the vehicle in
 * play is not known while the scene is built. Each checks currentVehicle in LateUpdate until it is
 * set, acts once, and from then on returns at its flag.
 */
#include "scenes/GameplayVehicles.h"

#include "garage/LoadData.h"
#include "garage/WheelKitModels.h"
#include "levelplay/CollisionDetector.h"
#include "levelplay/DamageManager.h"
#include "levelplay/GameplayController.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "scenes/GarageContent.h"
#include "scenes/SceneSounds.h"
#include "scenes/VehicleTemplates.h"
#include "vehicle/OffroadCarController.h"

namespace bc::scenes {

void FinishCameraRig::LateUpdate() {
    if (placed_) return;
    GameplayController* gp = gameplay.get();
    GameObject* vehicle = gp ? gp->currentVehicle.get() : nullptr;
    if (!vehicle) return;
    placed_ = true;
    Transform& t = transform();
    t.SetParent(&vehicle->transform(), false);
    t.SetLocalPosition({-6, 3, 8});
    // Aimed once, at a point one unit above the vehicle's origin. This has to follow the parenting
    // and the move, since both change where the camera looks from; afterwards the camera travels
    // and turns with the vehicle as its child.
    t.LookAt(vehicle->transform().position() + Vector3{0, 1, 0});
}

void DamageSmokeLink::LateUpdate() {
    if (linked_) return;
    GameplayController* gp = gameplay.get();
    GameObject* vehicle = gp ? gp->currentVehicle.get() : nullptr;
    DamageManager* manager = damage.get();
    if (!vehicle || !manager) return;
    // Set before the search, so a vehicle without a "DamageSmoke" child is searched only once and
    // the manager's Smoke stays as it was. Until both vehicle and manager exist the flag stays
    // false and the next frame tries again.
    linked_ = true;
    if (Transform* smoke = vehicle->transform().Find("DamageSmoke")) manager->Smoke = &smoke->gameObject();
}

void BuildGameplayVehicles(Scene& scene, GameplayController& gp, GameObject& finishCamera) {
    GameObject& holder = scene.CreateObject("Vehicles");
    for (GameObject* vehicle : BuildVehicleList(scene, &holder.transform())) {
        // Checkpoints count the "Player" collider; the on-screen controls
        // and the keyboard both arrive through the virtual axes.
        vehicle->SetTag("Player");
        if (auto* car = vehicle->GetComponent<OffroadCarController>()) car->isMobileController = true;
        auto& coneHit = vehicle->AddComponent<AudioSource>();
        coneHit.clip = AudioClips::ConeHit();
        coneHit.mixerGroup = "Effects";
        coneHit.volume = SoundLevels::kConeHit;
        auto& detector = vehicle->AddComponent<CollisionDetector>();
        detector.Vlc = &coneHit;
        detector.SecondaryCamera = &finishCamera;
        vehicle->SetActive(false);
        gp.Vehicles.push_back(vehicle);
    }
    // What the garage sold and stored, from the same tables it sells from.
    const GarageTables& tables = GarageContent::Shared().tables;
    auto& loader = scene.CreateObject("LoadData").AddComponent<LoadData>();
    loader.gpController = &gp;
    loader.MotorPower = tables.engine.values;
    loader.BrakingTorque = tables.brake.values;
    loader.Grip = tables.grip.values;
    loader.colors = tables.palette;
    loader.wheels = BuildWheelKits(tables.kits);
    gp.loadData = &loader;
}

}  // namespace bc::scenes
