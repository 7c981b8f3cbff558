#include "vehicle/SuspensionOffroadCar.h"

#include <cstddef>
#include <string_view>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/Gui.h"

namespace bc {
namespace {

// The spring model is this long at scale 1; the absorber's last 0.1 has no coil.
constexpr float kSpringModelLength = 0.4953054f;
constexpr float kSpringUncovered = 0.1f;
// The wheel model is this big at scale 1, so the collider radius follows the scale.
constexpr float kColliderRadiusPerScale = 0.4f;
// Hub spin was tuned at a 0.02 s step; 9.3 turns rpm into degrees per such step.
constexpr float kTunedStep = 0.02f;
constexpr float kRpmPerDegree = 9.3f;

GameObject* Get(const Ref<GameObject>& r) { return r.get(); }

void LookAt(const Ref<GameObject>& part, const Ref<GameObject>& target, Vector3 up) {
    if (GameObject* p = part.get())
        if (GameObject* t = target.get()) p->transform().LookAt(t->transform().position(), up);
}

// How the second part of a pair that look at each other is turned from the
// first: with the same up it faces back about that up axis; with the up
// negated, about its right axis.
enum class Facing { BackAboutUp, BackAboutRight };

// `a` looks at `b`, then `b` at `a`. Unless `b` hangs below `a` (so that
// turning `a` moves it), `b` faces exactly the other way, which is `a`'s
// rotation and a half turn: one aim serves the pair.
void LookAtEachOther(const Ref<GameObject>& a, const Ref<GameObject>& b, Vector3 up, Facing facing) {
    GameObject* pa = a.get();
    GameObject* pb = b.get();
    if (!pa || !pb) return;
    Transform& ta = pa->transform();
    Transform& tb = pb->transform();
    const Vector3 upOfB = facing == Facing::BackAboutUp ? up : -up;
    if (tb.IsChildOf(ta)) {
        ta.LookAt(tb.position(), up);
        tb.LookAt(ta.position(), upOfB);
        return;
    }
    const Vector3 towardsB = tb.position() - ta.position();
    if (towardsB.SqrMagnitude() < 1e-12f) return;  // on top of each other: nothing to aim at
    const Quaternion q = Quaternion::LookRotation(towardsB, up);
    ta.SetRotation(q);
    // q * (0, 1, 0, 0) and q * (1, 0, 0, 0): half turns about local y and x.
    tb.SetRotation(facing == Facing::BackAboutUp ? Quaternion{-q.z, q.w, q.x, -q.y} : Quaternion{q.w, q.z, -q.y, -q.x});
}

void SetLocalPosition(const Ref<GameObject>& part, Vector3 p) {
    if (GameObject* o = part.get()) o->transform().SetLocalPosition(p);
}

// Spin about the part's own z axis; one spin serves every part turning by the
// same angle, so each step pays one sine and cosine per angle, not per part.
Quaternion SpinOf(float degrees) { return Quaternion::AngleAxis(degrees, Vector3::forward()); }

void SpinAboutZ(const Ref<GameObject>& part, const Quaternion& spin) {
    if (GameObject* o = part.get()) o->transform().SetLocalRotation(o->transform().localRotation() * spin);
}

Vector3 UpOf(const Ref<GameObject>& part) {
    GameObject* o = part.get();
    return o ? o->transform().up() : Vector3::up();
}

Vector3 RightOf(const Ref<GameObject>& part) {
    GameObject* o = part.get();
    return o ? o->transform().right() : Vector3::right();
}

Vector3 ParentUp(const GameObject& part) {
    const Transform* parent = part.transform().parent();
    return parent ? parent->up() : Vector3::up();
}

}  // namespace

float SuspensionOffroadCar::SpinPerStep(float rpm, float fixedStepSeconds) {
    if (!(fixedStepSeconds > 0)) return 0;
    return rpm / (kTunedStep / fixedStepSeconds) / kRpmPerDegree;
}

void SuspensionOffroadCar::FixedUpdate() {
    if (!Wheels.empty())
        if (WheelCollider* front = Wheels[0].wheelCollider.get())
            SmoothedSteeringAngle = Mathf::MoveTowards(SmoothedSteeringAngle, front->steerAngle,
                                                       Time::fixedDeltaTime() * SteeringSpeed);

    // The knuckles' Euler angles (0, steer, 0): one turn about up serves both.
    const Quaternion steer = Quaternion::AngleAxis(SmoothedSteeringAngle, Vector3::up());
    for (OffroadWheel& wheel : Wheels) {
        if (WheelCollider* collider = wheel.wheelCollider.get())
            collider->GetWorldPose(wheel.WCPosition, wheel.WCRotation);
        if (!ExternalSpinConnected) CalculateRotationSpeed(wheel);
        DoSteeringJoints(wheel);
        DoAbsorbers(wheel);
        DoArms(wheel);
        DoSprings(wheel);
        if (GameObject* knuckle = wheel.Knuckle.get())
            knuckle->transform().SetLocalRotation(steer);
    }

    DoCardans();
    DoSteeringWheel();
    DoTieRods();
    DoSteering();
    DoAxles();
}

void SuspensionOffroadCar::CalculateRotationSpeed(OffroadWheel& wheel) {
    WheelCollider* collider = wheel.wheelCollider.get();
    wheel.AngularVelocity = collider ? SpinPerStep(collider->rpm(), Time::fixedDeltaTime()) : 0.0f;
}

void SuspensionOffroadCar::DoSteeringJoints(const OffroadWheel& wheel) {
    if (!wheel.SteeringJoint1 && !wheel.SteeringJoint2) return;
    const Quaternion spin = SpinOf(wheel.AngularVelocity);
    SpinAboutZ(wheel.SteeringJoint2, spin);
    SpinAboutZ(wheel.SteeringJoint1, spin);
}

void SuspensionOffroadCar::DoAbsorbers(const OffroadWheel& wheel) {
    const Vector3 forward = transform().forward();
    LookAtEachOther(wheel.AbsorberUp, wheel.AbsorberDown, forward, Facing::BackAboutUp);
}

void SuspensionOffroadCar::DoArms(const OffroadWheel& wheel) {
    if (GameObject* arm = Get(wheel.Arm1)) LookAt(wheel.Arm1, wheel.Arm2, ParentUp(*arm));
    if (GameObject* arm = Get(wheel.Arm2)) LookAt(wheel.Arm2, wheel.Arm1, ParentUp(*arm));
}

void SuspensionOffroadCar::DoSprings(const OffroadWheel& wheel) {
    GameObject* spring = Get(wheel.Spring);
    GameObject* up = Get(wheel.AbsorberUp);
    GameObject* down = Get(wheel.AbsorberDown);
    if (!spring || !up || !down) return;
    const float length = Vector3::Distance(up->transform().position(), down->transform().position());
    spring->transform().SetLocalScale({1, 1, (length - kSpringUncovered) / kSpringModelLength});
}

void SuspensionOffroadCar::AlignCardans() {
    const OtherOffroadElements& e = otherElements;
    LookAtEachOther(e.FrontCardan2, e.FrontCardan3, UpOf(e.FrontCardan4), Facing::BackAboutUp);
    LookAtEachOther(e.RearCardan2, e.RearCardan3, UpOf(e.RearCardan4), Facing::BackAboutUp);
    if (e.RearRearCardan1 && e.RearRearCardan2 && e.RearRearCardan3 && e.RearRearCardan4) {
        LookAt(e.RearRearCardan2, e.RearRearCardan3, UpOf(e.RearRearCardan1));
        LookAt(e.RearRearCardan3, e.RearRearCardan2, UpOf(e.RearRearCardan4));
    }
}

void SuspensionOffroadCar::SpinCardans() {
    if (Wheels.empty()) return;
    const Quaternion forwards = SpinOf(Wheels[0].AngularVelocity);
    const Quaternion backwards = forwards.Inverse();
    const OtherOffroadElements& e = otherElements;
    SpinAboutZ(e.FrontCardan4, forwards);
    SpinAboutZ(e.RearCardan4, forwards);
    SpinAboutZ(e.FrontCardan1, backwards);
    SpinAboutZ(e.RearCardan1, backwards);
    SpinAboutZ(e.RearRearCardan1, backwards);
    SpinAboutZ(e.RearRearCardan4, backwards);
}

void SuspensionOffroadCar::DoCardans() {
    AlignCardans();
    SpinCardans();
}

void SuspensionOffroadCar::DoSteeringWheel() {
    const OtherOffroadElements& e = otherElements;
    LookAtEachOther(e.SteeringWheel, e.SteeringShaft1, RightOf(e.SteeringShaft2), Facing::BackAboutRight);
}

void SuspensionOffroadCar::DoTieRods() {
    const OtherOffroadElements& e = otherElements;
    LookAtEachOther(e.TieRod1, e.TieRod2, Vector3::up(), Facing::BackAboutUp);
    LookAtEachOther(e.TieRod3, e.TieRod4, Vector3::up(), Facing::BackAboutUp);
}

void SuspensionOffroadCar::DoSteering() {
    const OtherOffroadElements& e = otherElements;
    const float s = SmoothedSteeringAngle;
    if (GameObject* rod = Get(e.SteeringRod)) rod->transform().SetLocalEulerAngles({0, -s, 0});
    if (GameObject* shaft = Get(e.SteeringShaft2))
        shaft->transform().SetLocalEulerAngles({90, s * SteeringAngleMultiplier + 270, 0});
    // The left knuckle copies the right one, so both front wheels show one angle.
    if (Wheels.size() > 1)
        if (GameObject* left = Get(Wheels[0].Knuckle))
            if (GameObject* right = Get(Wheels[1].Knuckle))
                left->transform().SetLocalRotation(right->transform().localRotation());
}

void SuspensionOffroadCar::FollowAxle(GameObject* leftAxle, const OffroadWheel& left, const OffroadWheel& right,
                                      Vector3 up) {
    if (!leftAxle) return;
    Transform& axle = leftAxle->transform();
    const Transform* parent = axle.parent();
    const Vector3 wheelInParent = parent ? parent->InverseTransformPoint(left.WCPosition) : left.WCPosition;
    Vector3 p = axle.localPosition();
    p.y = wheelInParent.y;
    axle.SetLocalPosition(p);
    axle.SetRotation(Quaternion::LookRotation(right.WCPosition - axle.position(), up));
}

void SuspensionOffroadCar::DoAxles() {
    const OtherOffroadElements& e = otherElements;
    if (Wheels.size() >= 2) FollowAxle(Get(e.FrontLeftAxle), Wheels[0], Wheels[1], -transform().forward());
    if (Wheels.size() >= 4) FollowAxle(Get(e.RearLeftAxle), Wheels[2], Wheels[3], transform().up());
    if (hasThirdAxle() && Wheels.size() >= 6)
        FollowAxle(Get(e.RearRearLeftAxle), Wheels[4], Wheels[5], transform().up());
}

void SuspensionOffroadCar::DoSuspensionWidth() {
    OtherOffroadElements& e = otherElements;
    const float sw = SuspensionWidth;
    const float ao = AbsorbersOffset;
    const float f = FrontAxleOffset;
    const float r = RearAxlesOffset;
    const float rr = r + RearRearAxlesOffset;

    SetLocalPosition(e.FrontLeftAxle, e.FrontLeftAxleDefPos + Vector3{-sw, 0, f});
    SetLocalPosition(e.FrontMiddleAxle, e.FrontMiddleAxleDefPos + Vector3{0, 0, sw});
    SetLocalPosition(e.FrontRightAxle, {sw, 0, 0});
    SetLocalPosition(e.RearLeftAxle, e.RearLeftAxleDefPos + Vector3{-sw, 0, -r});
    SetLocalPosition(e.RearMiddleAxle, e.RearMiddleAxleDefPos + Vector3{0, 0, sw});
    SetLocalPosition(e.RearRightAxle, {sw, 0, 0});
    if (hasThirdAxle()) {
        SetLocalPosition(e.RearRearLeftAxle, e.RearRearLeftAxleDefPos + Vector3{-sw, 0, -rr});
        SetLocalPosition(e.RearRearMiddleAxle, e.RearRearMiddleAxleDefPos + Vector3{0, 0, sw});
        SetLocalPosition(e.RearRearRightAxle, {sw, 0, 0});
    }
    SetLocalPosition(e.Steering, e.SteeringDefPos + Vector3{0, 0, f});

    // Per wheel: which side it is on (-1 left) and how far its axle moved along z.
    struct Placement {
        float side, z;
    };
    const Placement placements[6] = {{-1, f}, {1, f}, {-1, -r}, {1, -r}, {-1, -rr}, {1, -rr}};
    const std::size_t placed = hasThirdAxle() ? 6 : 4;
    for (std::size_t i = 0; i < placed && i < Wheels.size(); ++i) {
        OffroadWheel& wheel = Wheels[i];
        const Placement& at = placements[i];
        SetLocalPosition(wheel.AbsorberUp, wheel.AbsorberUpDefPos + Vector3{at.side * (sw - ao), 0, at.z});
        if (WheelCollider* collider = wheel.wheelCollider.get()) {
            collider->transform().SetLocalPosition(wheel.WheelColliderDefPos + Vector3{at.side * sw, 0, at.z});
            collider->Refresh();
        }
    }

    SetLocalPosition(e.CenterLeft, {-sw, 0, 0});
    SetLocalPosition(e.CenterRight, {sw, 0, 0});
}

void SuspensionOffroadCar::DoWheelsRadiusWidth() {
    for (OffroadWheel& wheel : Wheels) {
        if (GameObject* holder = Get(wheel.Wheel))
            holder->transform().SetLocalScale({WheelsRadius, WheelsRadius, WheelsWidth});
        if (WheelCollider* collider = wheel.wheelCollider.get())
            collider->SetRadius(WheelsRadius * kColliderRadiusPerScale);
    }
}

void SuspensionOffroadCar::DoCenterHeight() {
    SetLocalPosition(otherElements.CenterMiddle, otherElements.CenterDefPos + Vector3{0, CenterHeight, 0});
}

void SuspensionOffroadCar::DoSteeringWheelOffset() {
    SetLocalPosition(otherElements.SteeringWheel,
                     otherElements.SteeringWheelDefPos +
                         Vector3{SteeringWheelOffset_X, SteeringWheelOffset_Y, SteeringWheelOffset_Z});
}

void SuspensionOffroadCar::OnValidate() {
    if (SuspensionWidth != _suspensionWidth || FrontAxleOffset != _frontAxleOffset ||
        RearAxlesOffset != _rearAxlesOffset || AbsorbersOffset != _absorbersOffset ||
        RearRearAxlesOffset != _rearRearAxlesOffset) {
        DoSuspensionWidth();
    }
    _suspensionWidth = SuspensionWidth;
    _frontAxleOffset = FrontAxleOffset;
    _rearAxlesOffset = RearAxlesOffset;
    _absorbersOffset = AbsorbersOffset;
    _rearRearAxlesOffset = RearRearAxlesOffset;

    if (WheelsRadius != _wheelsRadius || WheelsWidth != _wheelsWidth) DoWheelsRadiusWidth();
    _wheelsRadius = WheelsRadius;
    _wheelsWidth = WheelsWidth;

    if (CenterHeight != _centerHeight) DoCenterHeight();
    _centerHeight = CenterHeight;

    if (SteeringWheelOffset_X != _steeringWheelOffset_X || SteeringWheelOffset_Y != _steeringWheelOffset_Y ||
        SteeringWheelOffset_Z != _steeringWheelOffset_Z) {
        DoSteeringWheelOffset();
    }
    _steeringWheelOffset_X = SteeringWheelOffset_X;
    _steeringWheelOffset_Y = SteeringWheelOffset_Y;
    _steeringWheelOffset_Z = SteeringWheelOffset_Z;

    AlignCardans();  // no spin while editing
    DoSteeringWheel();
    DoTieRods();
    for (const OffroadWheel& wheel : Wheels) {
        DoAbsorbers(wheel);
        DoArms(wheel);
        DoSprings(wheel);
    }
}

void SuspensionOffroadCar::OnGUI() {
    if (!ShowGUI) return;
    // Each group re-runs its operation when anything in this pass changed so far.
    GUI::ResetChanged();
    GUI::Box({0, 0, 250, 270}, "");

    int row = 0;
    auto slider = [&row](std::string_view label, float& field, float min, float max) {
        const float y = 10.0f + 20.0f * static_cast<float>(row++);
        GUI::Label({10, y, 120, 20}, label);
        field = GUI::HorizontalSlider({130, y + 5, 100, 20}, field, min, max);
    };

    slider("Suspension width", SuspensionWidth, 0.05f, 0.3f);
    slider("Front axle offset", FrontAxleOffset, -0.07f, 0.3f);
    slider("Rear axles offset", RearAxlesOffset, -0.14f, 0.3f);
    slider("Absorbers offset", AbsorbersOffset, 0.0f, 0.3f);
    if (GUI::changed()) DoSuspensionWidth();
    slider("Wheels radius", WheelsRadius, 1.0f, 1.5f);
    slider("Wheels width", WheelsWidth, 1.0f, 1.5f);
    if (GUI::changed()) DoWheelsRadiusWidth();
    slider("Center height", CenterHeight, -0.1f, 0.1f);
    if (GUI::changed()) DoCenterHeight();
    slider("Steering wheel X", SteeringWheelOffset_X, -0.1f, 0.1f);
    slider("Steering wheel Y", SteeringWheelOffset_Y, -0.1f, 0.1f);
    slider("Steering wheel Z", SteeringWheelOffset_Z, -0.1f, 0.1f);
    if (GUI::changed()) DoSteeringWheelOffset();
    slider("Steering speed", SteeringSpeed, 70.0f, 200.0f);
    if (GameObject* body = CarBody.get()) {
        const float y = 10.0f + 20.0f * static_cast<float>(row);
        const bool show = GUI::Toggle({10, y, 220, 20}, body->activeSelf(), "Show car body");
        if (show != body->activeSelf()) body->SetActive(show);
    }
}

}  // namespace bc
