/*
 * Turns contacts from the whole vehicle into cone hits and one timed finish. Start gathers the
 * wheels and puts relays on the attached bodies; after that, wheel hits and collisions feed Knock,
 * which acts only on objects still tagged "CheckPoint". The "Finish" trigger starts a chain of
 * delayed messages in which each step books the next, and the last one hands over to the gameplay
 * controller.
 */
#include "levelplay/CollisionDetector.h"

#include "levelplay/Cross.h"
#include "levelplay/GameplayController.h"
#include "levelplay/GatesController.h"
#include "levelplay/VehiclePartContacts.h"
#include "platform/core/Engine.h"
#include "platform/input/Vibration.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/BlurEffect.h"

namespace bc {

void CollisionDetector::Start() {
    if (GameObject* camera = SecondaryCamera.get()) camera->SetActive(false);
    if (!gpController) gpController = Engine::Current().FindObjectOfType<GameplayController>(true);

    std::vector<WheelCollider*> wheels;
    gameObject().GetComponentsInChildren<WheelCollider>(wheels, true);
    for (WheelCollider* w : wheels) wheels_.emplace_back(w);

    Rigidbody* body = gameObject().GetComponent<Rigidbody>();
    std::vector<Rigidbody*> bodies;
    gameObject().GetComponentsInChildren<Rigidbody>(bodies, true);
    for (Rigidbody* part : bodies) {
        // The vehicle's own body is skipped because its contacts arrive in OnCollisionEnter here.
        // A part that already has a relay is skipped so that it does not get a second one.
        if (part == body || part->gameObject().GetComponent<VehiclePartContacts>()) continue;
        auto& relay = part->gameObject().AddComponent<VehiclePartContacts>();
        relay.detector = this;
        relay.vehicleBody = body;
    }
}

void CollisionDetector::FixedUpdate() {
    // What the wheels stood on in the last step.
    WheelHit hit;
    for (const Ref<WheelCollider>& w : wheels_)
        if (const WheelCollider* wheel = w.get(); wheel && wheel->GetGroundHit(hit) && hit.collider)
            Knock(hit.collider->gameObject());
}

void CollisionDetector::OnCollisionEnter(const Collision& collision) {
    if (GameObject* other = collision.gameObject) Knock(*other);
}

// Callers pass whatever they touched, and the tag decides. A wheel resting on a cone reports it
// step after step, so the tag is removed on the first hit and later contacts leave at the check.
void CollisionDetector::Knock(GameObject& object) {
    GameObject* cone = &object;
    if (!cone->CompareTag("CheckPoint")) return;
    if (Cross* cross = cone->GetComponentInParent<Cross>())
        if (GameObject* mark = cross->CrossObj.get()) mark->SetActive(true);
    if (AudioSource* hit = Vlc.get()) hit->Play();
    Vibration::Vibrate();
    if (GameplayController* gp = gpController.get()) ++gp->ConesTripped;
    cone->SetTag("Untagged");  // a cone counts once
}

void CollisionDetector::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Finish")) return;
    // Several colliders, or leaving and re-entering, must not run the finish twice.
    if (finishReached_) return;
    finishReached_ = true;
    // Counted from the trigger, VictoryEffects runs at 1.2 s, ShowVictoryEffects at 2.0 s and
    // LevelComplete at 3.8 s. The names must stay those listed in BC_MESSAGES.
    Invoke("VictoryEffects", kStopAfterSeconds);
}

void CollisionDetector::VictoryEffects() {
    GameplayController* gp = gpController.get();
    if (gp)
        if (AudioSource* music = gp->bgMusic.get()) music->Stop();
    // A kinematic body ignores forces, so the vehicle stands still for the rest of the sequence.
    if (auto* body = gameObject().GetComponentInParent<Rigidbody>()) body->SetKinematic(true);
    if (GameObject* camera = SecondaryCamera.get()) camera->SetActive(true);
    Invoke("ShowVictoryEffects", kEffectsAfterSeconds);
}

void CollisionDetector::ShowVictoryEffects() {
    GameplayController* gp = gpController.get();
    LevelInfo* level = gp ? gp->CurrentLevel() : nullptr;
    if (level)
        if (GatesController* gates = level->gateController.get()) gates->ShowVictoryEffects();
    Invoke("LevelComplete", kResultAfterSeconds);
}

void CollisionDetector::LevelComplete() {
    if (GameObject* camera = SecondaryCamera.get())
        if (auto* blur = camera->GetComponent<BlurEffect>()) blur->SetEnabled(true);
    if (GameplayController* gp = gpController.get()) gp->LevelComplete();
}

}  // namespace bc
