#pragma once
// Watches the joints that hold a detachable part (bumper, door, panel,
// mirror) to the body. When the physics breaks one, the part is counted once:
// the damage rises, its symbol on the vehicle diagram changes colour, and a
// mirror held by the fixed joint shatters.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/ui/Image.h"

namespace bc {

class DamageManager;
class MirrorBreak;

class JointsManager : public Component {
public:
    float fixedJointScore = 2.5f;  // damage when the fixed joint breaks
    float hingeJointScore = 5;  // damage when the hinge joint breaks
    bool hasHingeJoint = false;  // had one and it is not yet counted as broken
    bool hasFixedJoint = false;
    Ref<HingeJoint> hingeJoint;  // found on this object at start
    Ref<FixedJoint> fixedJoint;
    Ref<Image> PartImage;  // optional symbol on the vehicle diagram
    Ref<DamageManager> damageManager;  // found at start
    Ref<MirrorBreak> mirrorBreak;  // optional mirror that shatters with the part

    void Start() override;
    void FixedUpdate() override;

private:
    struct Hold {
        bool moved = false;  // the body has been dynamic
        bool holding = false;
        float breakForce = 0, breakTorque = 0;  // the joint's own, while held
    };
    void HoldWhileFrozen(Joint* joint, Hold& hold);
    void Raise(float score);
    Hold hingeHold_, fixedHold_;
    bool warnedNoManager_ = false;
};

}  // namespace bc
