/*
 * Places the arrow over the vehicle each frame, then turns it towards the point NextTarget picks.
 * That choice comes from the checkpoints' own passed() state, not from the gate controller's
 * index. When there is no target the arrow still follows the vehicle and keeps its last heading.
 */
#include "levelplay/PlayerArrow.h"

#include <cmath>

#include "levelplay/CheckPointsController.h"
#include "levelplay/GameplayController.h"
#include "levelplay/GatesController.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace bc {
namespace {

// Depth first, starting with the object itself: the first one tagged "Finish" wins.
const GameObject* FindFinish(const GameObject& o) {
    if (o.CompareTag("Finish")) return &o;
    for (const auto& child : o.children())
        if (const GameObject* f = FindFinish(*child)) return f;
    return nullptr;
}

}  // namespace

bool PlayerArrow::NextTarget(Vector3& target) const {
    GameplayController* gp = gameplay.get();
    LevelInfo* level = gp ? gp->CurrentLevel() : nullptr;
    if (!level) return false;
    // The gates open in driving order: the first one not yet passed is next.
    if (GatesController* gates = level->gateController.get())
        for (const Ref<GameObject>& gate : gates->Gates)
            if (const GameObject* g = gate.get())
                if (const auto* cp = g->GetComponent<CheckPointsController>(); cp && !cp->passed()) {
                    target = g->transform().position();
                    return true;
                }
    const GameObject* course = level->LevelObject.get();
    const GameObject* finish = course ? FindFinish(*course) : nullptr;
    if (!finish) return false;
    target = finish->transform().position();
    return true;
}

void PlayerArrow::LateUpdate() {
    if (!gameplay) gameplay = gameObject().scene().FindObjectOfType<GameplayController>();
    GameplayController* gp = gameplay.get();
    const GameObject* vehicle = gp ? gp->currentVehicle.get() : nullptr;
    if (!vehicle) return;
    const Vector3 at = vehicle->transform().position() + Vector3::up() * heightAbove;
    transform().SetPosition(at);
    Vector3 target;
    if (!NextTarget(target)) return;
    const Vector3 flat{target.x - at.x, 0, target.z - at.z};
    // Closer than 0.1 units (0.1 squared is 0.01) the direction means little and would make the
    // arrow spin, so the heading stays.
    if (flat.SqrMagnitude() < 0.01f) return;
    // x comes first because yaw 0 looks along +z: a target straight along +x gives atan2(5, 0),
    // which is 90 degrees.
    transform().SetRotation(Quaternion::Euler(0, std::atan2(flat.x, flat.z) * Mathf::Rad2Deg, 0));
}

}  // namespace bc
