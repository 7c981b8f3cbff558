#include "scenes/GameplayVehicles.h"

#include "levelplay/CollisionDetector.h"
#include "levelplay/DamageManager.h"
#include "levelplay/GameplayController.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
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
    t.LookAt(vehicle->transform().position() + Vector3{0, 1, 0});
}

void DamageSmokeLink::LateUpdate() {
    if (linked_) return;
    GameplayController* gp = gameplay.get();
    GameObject* vehicle = gp ? gp->currentVehicle.get() : nullptr;
    DamageManager* manager = damage.get();
    if (!vehicle || !manager) return;
    linked_ = true;
    if (Transform* smoke = vehicle->transform().Find("DamageSmoke")) manager->Smoke = &smoke->gameObject();
}

void BuildGameplayVehicles(Scene& scene, GameplayController& gp, GameObject& finishCamera) {
    GameObject& holder = scene.CreateObject("Vehicles");
    for (const std::string& name : VehicleNames()) {
        std::string error;
        GameObject* vehicle = BuildVehicleFromFile(scene, name, &holder.transform(), &error);
        if (!vehicle) {
            // The list keeps its order (stored vehicle numbers index it), so
            // a broken template still takes its place, as an empty object.
            Log::Error("Vehicle '" + name + "' could not be built: " + error);
            vehicle = &holder.CreateChild(name);
        }
        // Checkpoints count the "Player" collider; the on-screen controls
        // and the keyboard both arrive through the virtual axes.
        vehicle->SetTag("Player");
        if (auto* car = vehicle->GetComponent<OffroadCarController>()) car->isMobileController = true;
        auto& coneHit = vehicle->AddComponent<AudioSource>();
        coneHit.clip = AudioClips::ConeHit();
        coneHit.mixerGroup = "Effects";
        auto& detector = vehicle->AddComponent<CollisionDetector>();
        detector.Vlc = &coneHit;
        detector.SecondaryCamera = &finishCamera;
        vehicle->SetActive(false);
        gp.Vehicles.push_back(vehicle);
    }
}

}  // namespace bc::scenes
