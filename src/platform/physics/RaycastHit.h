#pragma once
#include "platform/math/Vector3.h"

namespace bc {

class Collider;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;  // metres from the ray origin
    Collider* collider = nullptr;
};

}  // namespace bc
