#include "levelplay/JointsManager.h"

#include "levelplay/DamageManager.h"
#include "levelplay/MirrorBreak.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Rigidbody.h"

namespace bc {
namespace {

// A broken joint is gone for the part even before the engine frees it.
bool Gone(const Joint* joint) { return !joint || joint->broken() || joint->isDestroying(); }

}  // namespace

void JointsManager::Start() {
    hingeJoint = gameObject().GetComponent<HingeJoint>();
    fixedJoint = gameObject().GetComponent<FixedJoint>();
    hasHingeJoint = static_cast<bool>(hingeJoint);
    hasFixedJoint = static_cast<bool>(fixedJoint);
    if (!damageManager) damageManager = DamageManager::FindIn(gameObject().scene());
}

void JointsManager::FixedUpdate() {
    HoldWhileFrozen(hingeJoint.get(), hingeHold_);
    HoldWhileFrozen(fixedJoint.get(), fixedHold_);
    // At most one joint is counted per step; the other follows in a later one.
    if (hasHingeJoint && Gone(hingeJoint.get())) {
        hasHingeJoint = false;
        Raise(hingeJointScore);
        if (Image* image = PartImage.get()) image->color = Color::red();
        return;
    }
    if (hasFixedJoint && Gone(fixedJoint.get())) {
        if (MirrorBreak* mirror = mirrorBreak.get()) mirror->Shatter();
        if (Image* image = PartImage.get()) image->color = Color::green();
        hasFixedJoint = false;
        Raise(fixedJointScore);
    }
}

// A vehicle frozen at the finish stops dead in one step: that jolt is no
// collision and must not tear its parts off. While the body it hangs on stays
// frozen after having moved, a joint cannot break; it gets its strength back
// when the body moves again. A body that never moved (a stand) is no freeze.
void JointsManager::HoldWhileFrozen(Joint* joint, Hold& hold) {
    if (!joint || Gone(joint)) return;
    const Rigidbody* body = joint->connectedBody.get();
    if (!body) return;
    const bool kinematic = body->isKinematic();
    if (!kinematic) hold.moved = true;
    const bool frozen = kinematic && hold.moved;
    if (frozen == hold.holding) return;
    if (frozen) {
        hold.breakForce = joint->breakForce;
        hold.breakTorque = joint->breakTorque;
        joint->breakForce = joint->breakTorque = Mathf::Infinity;
    } else {
        joint->breakForce = hold.breakForce;
        joint->breakTorque = hold.breakTorque;
    }
    hold.holding = frozen;
}

void JointsManager::Raise(float score) {
    if (DamageManager* manager = damageManager.get()) {
        manager->increaseDamageScore(score);
    } else if (!warnedNoManager_) {
        warnedNoManager_ = true;
        Log::Warning("No damage manager in the scene: a broken part is not counted");
    }
}

}  // namespace bc
