#pragma once
// The visible running gear of one wheel, animated by SuspensionOffroadCar.
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/WheelCollider.h"

namespace bc {

struct OffroadWheel {
    Ref<WheelCollider> wheelCollider;
    Ref<GameObject> SteeringJoint1, SteeringJoint2;  // optional hub parts that spin
    Ref<GameObject> Wheel;  // holder; its first child is the model
    Ref<GameObject> Arm1, Arm2;  // both ends of an arm, or neither
    Ref<GameObject> AbsorberUp, AbsorberDown;
    Ref<GameObject> Spring;
    Ref<GameObject> Knuckle;  // front wheels

    // Run-time state of the last physics step.
    Vector3 WCPosition;
    Quaternion WCRotation;
    float AngularVelocity = 0;  // degrees per physics step

    // Template placement (local positions) the geometry operations start from.
    Vector3 AbsorberUpDefPos;
    Vector3 WheelColliderDefPos;
};

}  // namespace bc
