#include "levelplay/JointsManager.h"

#include "levelplay/DamageManager.h"
#include "levelplay/MirrorBreak.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/math/Color.h"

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

void JointsManager::Raise(float score) {
    if (DamageManager* manager = damageManager.get()) {
        manager->increaseDamageScore(score);
    } else if (!warnedNoManager_) {
        warnedNoManager_ = true;
        Log::Warning("No damage manager in the scene: a broken part is not counted");
    }
}

}  // namespace bc
