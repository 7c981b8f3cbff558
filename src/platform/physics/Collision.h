#pragma once
// What a component learns about a contact. The collider, object and body are
// those of the OTHER side.
#include "platform/math/Vector3.h"

namespace bc {

class Collider;
class GameObject;
class Rigidbody;

struct Collision {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;  // null when the other side is static
    // Other side's velocity minus ours at the contact, before the step's
    // impulses (m/s): its length is the impact speed damage code wants.
    Vector3 relativeVelocity;
    Vector3 point;  // world contact point
    Vector3 normal;  // unit, pointing from the other side towards us
    Vector3 impulse;  // N·s the solver pushed us with during the step
};

}  // namespace bc
