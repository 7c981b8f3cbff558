#pragma once
// The vehicle's visible running gear: each physics step it follows the wheel
// colliders (axles, arms, shocks, springs, shafts, steering, hubs). It also
// applies the garage's geometry values; each has an operation that recomputes
// the affected parts from their template placement, so values may be set at
// any time and in any order. Only the wheel colliders' positions and radii
// change the physics; everything else is visual.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "vehicle/OffroadWheel.h"
#include "vehicle/OtherOffroadElements.h"

namespace bc {

class SuspensionOffroadCar : public Component {
public:
    // Index 0 front left, 1 front right, 2 rear left, 3 rear right, 4 and 5
    // the third axle (left, right). 4 or 6 wheels.
    std::vector<OffroadWheel> Wheels;
    OtherOffroadElements otherElements;
    Ref<GameObject> CarBody;  // only the tuning overlay switches it
    float SteeringAngleMultiplier = 1;  // steering-shaft turn per degree of steer

    // Geometry values (local units) and the values last applied by the editor hook.
    float SuspensionWidth = 0, _suspensionWidth = 0;  // track widening per side
    float WheelsRadius = 1, _wheelsRadius = 1;  // size factor
    float WheelsWidth = 1, _wheelsWidth = 1;  // width factor
    float FrontAxleOffset = 0, _frontAxleOffset = 0;  // front axle forward
    float RearAxlesOffset = 0, _rearAxlesOffset = 0;  // rear axles backward
    float RearRearAxlesOffset = 0, _rearRearAxlesOffset = 0;  // third axle further back
    float CenterHeight = 0, _centerHeight = 0;
    float AbsorbersOffset = 0, _absorbersOffset = 0;  // upper mounts stay this far inboard
    float SteeringWheelOffset_X = 0, SteeringWheelOffset_Y = 0, SteeringWheelOffset_Z = 0;
    float _steeringWheelOffset_X = 0, _steeringWheelOffset_Y = 0, _steeringWheelOffset_Z = 0;

    float SteeringSpeed = 70;  // degrees per second the visible steering follows the wheels
    bool ShowGUI = false;  // tuning overlay
    float SmoothedSteeringAngle = 0;  // visible steer angle, degrees
    bool ExternalSpinConnected = false;  // another component writes AngularVelocity

    void FixedUpdate() override;
    void OnGUI() override;

    // Geometry operations.
    void DoSuspensionWidth();
    void DoWheelsRadiusWidth();
    void DoCenterHeight();
    void DoSteeringWheelOffset();

    // Rig steps of the physics step.
    void DoCardans();
    void DoAbsorbers(const OffroadWheel& wheel);
    void DoArms(const OffroadWheel& wheel);
    void DoSprings(const OffroadWheel& wheel);

    // For editing tools: re-applies the values that differ from the last
    // applied ones and straightens the rig without spinning anything.
    void OnValidate();

    // Hub spin in degrees per physics step for a wheel turning at `rpm`.
    static float SpinPerStep(float rpm, float fixedStepSeconds);

private:
    // The parts' transforms, looked up from the references above once, and
    // again after any change of the scene hierarchy's shape or a run of the
    // editing hook: following a reference reads its target's lifetime record,
    // one more cache miss per part every step.
    // For each pair that look at each other: whether the second hangs below
    // the first, which only a change of the hierarchy changes.
    struct WheelParts {
        Transform *hub1, *hub2, *arm1, *arm2, *absorberUp, *absorberDown, *spring, *knuckle;
        bool downBelowUp;
    };
    struct OtherParts {
        Transform* cardans[3][4];  // front, rear, third axle; 1 to 4
        Transform *steeringWheel, *steeringRod, *steeringShaft1, *steeringShaft2;
        Transform* tieRods[4];
        Transform* leftAxles[3];  // front, rear, third axle
        bool shaftBelowCardan[2], shaftBelowSteeringWheel, tieRodBelow[2];
    };
    static WheelParts PartsOf(const OffroadWheel& wheel);
    void EnsureParts();

    void CalculateRotationSpeed(OffroadWheel& wheel);
    void DoSteeringJoints(const WheelParts& parts, float angularVelocity);
    void Absorbers(const WheelParts& parts);
    void Arms(const WheelParts& parts);
    void Springs(const WheelParts& parts);
    void DoSteeringWheel();
    void DoTieRods();
    void DoSteering();
    void DoAxles();
    void AlignCardans();
    void SpinCardans();
    void FollowAxle(Transform* leftAxle, const OffroadWheel& left, const OffroadWheel& right, Vector3 up);
    bool hasThirdAxle() const { return Wheels.size() > 4; }

    static constexpr std::size_t kMaxWheels = 6;
    WheelParts wheelParts_[kMaxWheels] = {};
    OtherParts otherParts_ = {};
    std::size_t resolvedWheels_ = 0;
    std::uint64_t resolvedEpoch_ = 0;
    bool resolved_ = false;
};

}  // namespace bc
