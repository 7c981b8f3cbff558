#include "levelplay/Autopilot.h"

#include <cmath>

#include "levelplay/GameplayController.h"
#include "levelplay/GatesController.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/input/VirtualInput.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "vehicle/VehicleDriveLink.h"

namespace bc {
namespace {
bool HasLiveCollider(const GameObject& gate) {
    for (const auto& c : gate.components())
        if (const auto* col = dynamic_cast<const Collider*>(c.get()); col && col->isActiveAndEnabled()) return true;
    for (const auto& child : gate.children())
        if (child->activeSelf() && HasLiveCollider(*child)) return true;
    return false;
}

const GameObject* FindFinish(const GameObject& course) {
    if (course.CompareTag("Finish")) return &course;
    for (const auto& child : course.children())
        if (child->activeSelf())
            if (const GameObject* f = FindFinish(*child)) return f;
    return nullptr;
}
}  // namespace

namespace {
// The one that is driving, so other input sources can stand aside without
// searching the scene every frame.
Ref<Autopilot> g_driving;
}  // namespace

bool Autopilot::Driving() { return static_cast<bool>(g_driving); }

void Autopilot::OnDestroy() {
    if (g_driving == this) g_driving.reset();
}

Autopilot& Autopilot::Of(Scene& scene) {
    if (Autopilot* a = scene.FindObjectOfType<Autopilot>(true)) return *a;
    return scene.CreateObject("Autopilot").AddComponent<Autopilot>();
}

GameplayController* Autopilot::Gameplay() const {
    if (!gameplay) gameplay = gameObject().scene().FindObjectOfType<GameplayController>();
    return gameplay.get();
}

void Autopilot::Engage(bool on) {
    if (engaged && !on) {
        Feed(0, 0);
        HandBack();
    }
    engaged = on;
    if (on) g_driving = this;
    else if (g_driving == this) g_driving.reset();
    stuckFor_ = reversingFor_ = 0;
}

// The autopilot feeds the virtual axes, so the vehicle reads those while it
// drives, whatever the player's own input source is.
void Autopilot::TakeWheel(GameObject* vehicle) {
    VehicleDriveLink* drive = vehicle ? vehicle->GetComponent<VehicleDriveLink>() : nullptr;
    if (!drive) vehicle = nullptr;
    if (vehicle == driven_.get()) return;
    HandBack();
    driven_ = vehicle;
    if (drive) {
        drivenWasMobile_ = drive->ReadsVirtualAxes();
        drive->SetReadsVirtualAxes(true);
    }
}

void Autopilot::HandBack() {
    if (GameObject* vehicle = driven_.get())
        if (VehicleDriveLink* drive = vehicle->GetComponent<VehicleDriveLink>())
            drive->SetReadsVirtualAxes(drivenWasMobile_);
    driven_.reset();
}

void Autopilot::Feed(float steer, float throttle) {
    VirtualInput::SetAxis("Horizontal", steer);
    VirtualInput::SetAxis("Vertical", throttle);
}

bool Autopilot::CurrentTarget(Vector3& target) const {
    GameplayController* gp = Gameplay();
    if (!gp) return false;
    LevelInfo* level = gp->CurrentLevel();
    if (!level) return false;
    if (GatesController* gates = level->gateController.get()) {
        // The live gate is the next one to pass; once the last has been
        // passed none is live and the finish is next.
        for (const auto& gate : gates->Gates)
            if (gate && gate->activeInHierarchy() && HasLiveCollider(*gate)) {
                target = gate->transform().position();
                return true;
            }
    }
    if (GameObject* course = level->LevelObject.get())
        if (const GameObject* finish = FindFinish(*course)) {
            target = finish->transform().position();
            return true;
        }
    return false;
}

void Autopilot::Update() {
    if (!engaged) return;
    GameplayController* gp = Gameplay();
    GameObject* vehicle = gp ? gp->currentVehicle.get() : nullptr;
    Rigidbody* body = vehicle ? vehicle->GetComponent<Rigidbody>() : nullptr;
    TakeWheel(vehicle);
    Vector3 target;
    if (!body || body->isKinematic() || !CurrentTarget(target)) {
        Feed(0, 0);
        return;
    }
    const Transform& t = vehicle->transform();
    const float dt = Time::deltaTime();

    if (reversingFor_ > 0) {
        reversingFor_ -= dt;
        Feed(reverseSteer_, -1);
        return;
    }

    // Bearing of the target off the nose, in the ground plane: positive right.
    const Vector3 local = t.InverseTransformDirection(target - t.position());
    const float bearing = std::atan2(local.x, local.z) * Mathf::Rad2Deg;
    const float turn = std::fabs(bearing);
    const float steer = Mathf::Clamp(bearing / fullLockAngle, -1.0f, 1.0f);

    const float forwardSpeed = Vector3::Dot(body->velocity(), t.forward());
    const float wanted = Mathf::Lerp(cruiseSpeed, cornerSpeed, turn / sharpTurn);
    float throttle = 0.35f;
    if (forwardSpeed < wanted - 1.0f) throttle = 1.0f;
    if (forwardSpeed > wanted + 1.5f) throttle = -1.0f;  // backwards on rolling wheels brakes them

    // Pushing without getting anywhere (a tree, a rock): back out turning the
    // other way, then try again.
    if (throttle > 0 && std::fabs(forwardSpeed) < stuckSpeed) {
        stuckFor_ += dt;
        if (stuckFor_ > stuckSeconds) {
            stuckFor_ = 0;
            reversingFor_ = reverseSeconds;
            reverseSteer_ = steer >= 0 ? -1.0f : 1.0f;
        }
    } else {
        stuckFor_ = 0;
    }
    Feed(steer, throttle);
}

}  // namespace bc
