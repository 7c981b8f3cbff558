/*
 * Poses the visible running gear from the wheel colliders and moves its parts when a geometry
 * value changes. FixedUpdate drives the run-time path: it refreshes the cached transforms, eases
 * the visible steer angle, then handles each wheel before the parts that wheels share. That order
 * matters, because the shafts, steering and axles read the spin, knuckle turn and wheel positions
 * the wheel loop has just written. The geometry operations work through the references instead of
 * the cache and compute each position from a stored or zero starting point, so repeating one
 * doesn't add up. OnValidate and OnGUI decide which of them to run.
 */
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

// Null stands for a missing part from here on; the helpers and rig steps test for it, so a vehicle
// may leave parts out.
Transform* TransformOf(const Ref<GameObject>& r) {
    GameObject* o = r.get();
    return o ? &o->transform() : nullptr;
}

void LookAt(Transform* part, const Transform* target, Vector3 up) {
    if (part && target) part->LookAt(target->position(), up);
}

// How the second part of a pair that look at each other is turned from the
// first: with the same up it faces back about that up axis; with the up
// negated, about its right axis.
enum class Facing { BackAboutUp, BackAboutRight };

bool Below(const Transform* b, const Transform* a) { return a && b && b->IsChildOf(*a); }

// `a` looks at `b`, then `b` at `a`. Unless `b` hangs below `a` (so that
// turning `a` moves it), `b` faces exactly the other way, which is `a`'s
// rotation and a half turn: one aim serves the pair.
void LookAtEachOther(Transform* a, Transform* b, bool bBelowA, Vector3 up, Facing facing) {
    // Half a pair is left as it stands, not aimed at a fallback.
    if (!a || !b) return;
    const Vector3 upOfB = facing == Facing::BackAboutUp ? up : -up;
    // Turning `a` carries `b` along, so `b` must aim second, from the position it has after the
    // turn.
    if (bBelowA) {
        a->LookAt(b->position(), up);
        b->LookAt(a->position(), upOfB);
        return;
    }
    const Vector3 towardsB = b->position() - a->position();
    // The limit is on the squared distance, so it means parts closer than a millionth of a unit.
    if (towardsB.SqrMagnitude() < 1e-12f) return;  // on top of each other: nothing to aim at
    const Quaternion q = Quaternion::LookRotation(towardsB, up);
    a->SetRotation(q);
    // q * (0, 1, 0, 0) and q * (1, 0, 0, 0): half turns about local y and x.
    b->SetRotation(facing == Facing::BackAboutUp ? Quaternion{-q.z, q.w, q.x, -q.y} : Quaternion{q.w, q.z, -q.y, -q.x});
}

void SetLocalPosition(const Ref<GameObject>& part, Vector3 p) {
    if (GameObject* o = part.get()) o->transform().SetLocalPosition(p);
}

// Spin about the part's own z axis; one spin serves every part turning by the
// same angle, so each step pays one sine and cosine per angle, not per part.
Quaternion SpinOf(float degrees) { return Quaternion::AngleAxis(degrees, Vector3::forward()); }

// Multiplying on the right turns the part about its own z, on top of the rotation it already has.
// The spin builds up from call to call, so a second call in one step would double the speed.
void SpinAboutZ(Transform* part, const Quaternion& spin) {
    if (part) part->SetLocalRotation(part->localRotation() * spin);
}

Vector3 UpOf(const Transform* part) { return part ? part->up() : Vector3::up(); }

Vector3 RightOf(const Transform* part) { return part ? part->right() : Vector3::right(); }

// A part at the top of the hierarchy has no parent frame, so world up takes its place.
Vector3 ParentUp(const Transform& part) {
    const Transform* parent = part.parent();
    return parent ? parent->up() : Vector3::up();
}

}  // namespace

// Scales the spin with the step so the speed per second stays the same: 93 rpm gives 10 degrees at
// a 0.02 s step and 5 at 0.01 s. The negated test also turns a NaN step into 0.
float SuspensionOffroadCar::SpinPerStep(float rpm, float fixedStepSeconds) {
    if (!(fixedStepSeconds > 0)) return 0;
    return rpm / (kTunedStep / fixedStepSeconds) / kRpmPerDegree;
}

// Follows the references of one wheel record without touching the cache. The absorber ends must be
// looked up before the last line compares them.
SuspensionOffroadCar::WheelParts SuspensionOffroadCar::PartsOf(const OffroadWheel& w) {
    WheelParts p{};
    p.hub1 = TransformOf(w.SteeringJoint1);
    p.hub2 = TransformOf(w.SteeringJoint2);
    p.arm1 = TransformOf(w.Arm1);
    p.arm2 = TransformOf(w.Arm2);
    p.absorberUp = TransformOf(w.AbsorberUp);
    p.absorberDown = TransformOf(w.AbsorberDown);
    p.spring = TransformOf(w.Spring);
    p.knuckle = TransformOf(w.Knuckle);
    p.downBelowUp = Below(p.absorberDown, p.absorberUp);
    return p;
}

// Returns at once while the hierarchy epoch and wheel count match the last lookup. Pointing a
// reference at another part changes neither, which is why OnValidate clears resolved_ to force a
// new lookup.
void SuspensionOffroadCar::EnsureParts() {
    if (resolved_ && resolvedEpoch_ == Transform::hierarchyEpoch() && resolvedWheels_ == Wheels.size()) return;
    resolvedWheels_ = Wheels.size();
    for (std::size_t i = 0; i < Wheels.size() && i < kMaxWheels; ++i) wheelParts_[i] = PartsOf(Wheels[i]);
    const OtherOffroadElements& e = otherElements;
    OtherParts& o = otherParts_;
    const Ref<GameObject>* cardans[3][4] = {
        {&e.FrontCardan1, &e.FrontCardan2, &e.FrontCardan3, &e.FrontCardan4},
        {&e.RearCardan1, &e.RearCardan2, &e.RearCardan3, &e.RearCardan4},
        {&e.RearRearCardan1, &e.RearRearCardan2, &e.RearRearCardan3, &e.RearRearCardan4}};
    for (int shaft = 0; shaft < 3; ++shaft)
        for (int k = 0; k < 4; ++k) o.cardans[shaft][k] = TransformOf(*cardans[shaft][k]);
    o.steeringWheel = TransformOf(e.SteeringWheel);
    o.steeringRod = TransformOf(e.SteeringRod);
    o.steeringShaft1 = TransformOf(e.SteeringShaft1);
    o.steeringShaft2 = TransformOf(e.SteeringShaft2);
    o.tieRods[0] = TransformOf(e.TieRod1);
    o.tieRods[1] = TransformOf(e.TieRod2);
    o.tieRods[2] = TransformOf(e.TieRod3);
    o.tieRods[3] = TransformOf(e.TieRod4);
    o.leftAxles[0] = TransformOf(e.FrontLeftAxle);
    o.leftAxles[1] = TransformOf(e.RearLeftAxle);
    o.leftAxles[2] = TransformOf(e.RearRearLeftAxle);
    // Only the front and rear shafts need this flag: AlignCardans aims the third shaft's two
    // middle parts separately. These tests read the pointers stored above, so they have to follow
    // them.
    for (int shaft = 0; shaft < 2; ++shaft) o.shaftBelowCardan[shaft] = Below(o.cardans[shaft][2], o.cardans[shaft][1]);
    o.shaftBelowSteeringWheel = Below(o.steeringShaft1, o.steeringWheel);
    o.tieRodBelow[0] = Below(o.tieRods[1], o.tieRods[0]);
    o.tieRodBelow[1] = Below(o.tieRods[3], o.tieRods[2]);
    resolvedEpoch_ = Transform::hierarchyEpoch();
    resolved_ = true;
}

void SuspensionOffroadCar::FixedUpdate() {
    EnsureParts();
    // The front left collider alone sets the visible steer angle. It moves by at most
    // SteeringSpeed times the step: at 70 degrees per second and 0.02 s that is 1.4 degrees, so a
    // 28 degree change takes 20 steps. Without that collider the last angle stays.
    if (!Wheels.empty())
        if (WheelCollider* front = Wheels[0].wheelCollider.get())
            SmoothedSteeringAngle =
                Mathf::MoveTowards(SmoothedSteeringAngle, front->steerAngle, Time::fixedDeltaTime() * SteeringSpeed);

    // The knuckles' Euler angles (0, steer, 0): one turn about up serves both.
    const Quaternion steer = Quaternion::AngleAxis(SmoothedSteeringAngle, Vector3::up());
    // The cache holds kMaxWheels entries, so wheels past the sixth are not animated here.
    for (std::size_t i = 0; i < Wheels.size() && i < kMaxWheels; ++i) {
        OffroadWheel& wheel = Wheels[i];
        const WheelParts& parts = wheelParts_[i];
        // Without a collider the last pose stays in the record, and FollowAxle goes on using it.
        if (WheelCollider* collider = wheel.wheelCollider.get())
            collider->GetWorldPose(wheel.WCPosition, wheel.WCRotation);
        // When another component supplies the spin, the value it wrote must survive until the hubs
        // and shafts read it.
        if (!ExternalSpinConnected) CalculateRotationSpeed(wheel);
        DoSteeringJoints(parts, wheel.AngularVelocity);
        Absorbers(parts);
        Arms(parts);
        Springs(parts);
        if (parts.knuckle) parts.knuckle->SetLocalRotation(steer);
    }

    // Alignment comes before the spin, so the middle parts take their roll from end parts not yet
    // turned in this step.
    AlignCardans();
    SpinCardans();
    DoSteeringWheel();
    DoTieRods();
    DoSteering();
    DoAxles();
}

// A missing collider gives 0, which stops the hubs; on wheel 0 it stops the drive shafts too.
void SuspensionOffroadCar::CalculateRotationSpeed(OffroadWheel& wheel) {
    WheelCollider* collider = wheel.wheelCollider.get();
    wheel.AngularVelocity = collider ? SpinPerStep(collider->rpm(), Time::fixedDeltaTime()) : 0.0f;
}

void SuspensionOffroadCar::DoSteeringJoints(const WheelParts& parts, float angularVelocity) {
    if (!parts.hub1 && !parts.hub2) return;
    const Quaternion spin = SpinOf(angularVelocity);
    SpinAboutZ(parts.hub2, spin);
    SpinAboutZ(parts.hub1, spin);
}

// The vehicle's forward axis fixes the roll. An up axis would run almost parallel to an upright
// absorber and leave its roll undefined.
void SuspensionOffroadCar::Absorbers(const WheelParts& parts) {
    LookAtEachOther(parts.absorberUp, parts.absorberDown, parts.downBelowUp, transform().forward(),
                    Facing::BackAboutUp);
}

// Each end keeps its own parent's up. The two may differ, so one shared aim as in LookAtEachOther
// would not do.
void SuspensionOffroadCar::Arms(const WheelParts& parts) {
    if (parts.arm1) LookAt(parts.arm1, parts.arm2, ParentUp(*parts.arm1));
    if (parts.arm2) LookAt(parts.arm2, parts.arm1, ParentUp(*parts.arm2));
}

// Stretches the spring along z only, to the distance between the absorber ends less the part
// without a coil. At 0.35 apart the scale is 0.25 / 0.4953054, about 0.505; at 0.5953054 it is 1.
void SuspensionOffroadCar::Springs(const WheelParts& parts) {
    if (!parts.spring || !parts.absorberUp || !parts.absorberDown) return;
    const float length = Vector3::Distance(parts.absorberUp->position(), parts.absorberDown->position());
    parts.spring->SetLocalScale({1, 1, (length - kSpringUncovered) / kSpringModelLength});
}

// Called from outside the physics step, with any wheel record.
void SuspensionOffroadCar::DoAbsorbers(const OffroadWheel& wheel) { Absorbers(PartsOf(wheel)); }
void SuspensionOffroadCar::DoArms(const OffroadWheel& wheel) { Arms(PartsOf(wheel)); }
void SuspensionOffroadCar::DoSprings(const OffroadWheel& wheel) { Springs(PartsOf(wheel)); }

// Aims the two middle parts of each shaft at each other. Their up axis comes from an end part, so
// the middle rolls along as SpinCardans turns the ends.
void SuspensionOffroadCar::AlignCardans() {
    const auto& c = otherParts_.cardans;
    const bool* below = otherParts_.shaftBelowCardan;
    LookAtEachOther(c[0][1], c[0][2], below[0], UpOf(c[0][3]), Facing::BackAboutUp);
    LookAtEachOther(c[1][1], c[1][2], below[1], UpOf(c[1][3]), Facing::BackAboutUp);
    const auto& third = c[2];
    // The two middle parts take their up from different ends here, so each gets its own aim, and
    // the shaft is left alone unless all four parts exist.
    if (third[0] && third[1] && third[2] && third[3]) {
        LookAt(third[1], third[2], UpOf(third[0]));
        LookAt(third[2], third[1], UpOf(third[3]));
    }
}

// Wheel 0's spin turns all the shafts, so its AngularVelocity has to be up to date before this
// runs.
void SuspensionOffroadCar::SpinCardans() {
    if (Wheels.empty()) return;
    const Quaternion forwards = SpinOf(Wheels[0].AngularVelocity);
    // The inverse of a rotation is the same turn the other way, which saves a second sine and
    // cosine.
    const Quaternion backwards = forwards.Inverse();
    const auto& c = otherParts_.cardans;
    SpinAboutZ(c[0][3], forwards);
    SpinAboutZ(c[1][3], forwards);
    SpinAboutZ(c[0][0], backwards);
    SpinAboutZ(c[1][0], backwards);
    SpinAboutZ(c[2][0], backwards);
    SpinAboutZ(c[2][3], backwards);
}

// Can be called outside the physics step, so it refreshes the cache itself. Each call adds one
// more step of spin.
void SuspensionOffroadCar::DoCardans() {
    EnsureParts();
    AlignCardans();
    SpinCardans();
}

// The up axis is the second shaft's right axis. FixedUpdate runs DoSteering afterwards, so this
// uses the angle that shaft had before the current step's turn.
void SuspensionOffroadCar::DoSteeringWheel() {
    const OtherParts& o = otherParts_;
    LookAtEachOther(o.steeringWheel, o.steeringShaft1, o.shaftBelowSteeringWheel, RightOf(o.steeringShaft2),
                    Facing::BackAboutRight);
}

void SuspensionOffroadCar::DoTieRods() {
    const OtherParts& o = otherParts_;
    LookAtEachOther(o.tieRods[0], o.tieRods[1], o.tieRodBelow[0], Vector3::up(), Facing::BackAboutUp);
    LookAtEachOther(o.tieRods[2], o.tieRods[3], o.tieRodBelow[1], Vector3::up(), Facing::BackAboutUp);
}

// Reads cached knuckles, so EnsureParts must have run, and the wheel loop must have turned the
// right knuckle first.
void SuspensionOffroadCar::DoSteering() {
    const OtherParts& o = otherParts_;
    const float s = SmoothedSteeringAngle;
    if (o.steeringRod) o.steeringRod->SetLocalEulerAngles({0, -s, 0});
    // At zero steer the shaft rests at (90, 270, 0). With a multiplier of 2, 10 degrees of steer
    // put its y angle at 290.
    if (o.steeringShaft2) o.steeringShaft2->SetLocalEulerAngles({90, s * SteeringAngleMultiplier + 270, 0});
    // The left knuckle copies the right one, so both front wheels show one angle.
    if (Wheels.size() > 1) {
        Transform* left = wheelParts_[0].knuckle;
        const Transform* right = wheelParts_[1].knuckle;
        if (left && right) left->SetLocalRotation(right->localRotation());
    }
}

// Sets the axle's height from the left wheel and its tilt from the line to the right wheel. Both
// WCPosition values must come from the current step.
void SuspensionOffroadCar::FollowAxle(Transform* leftAxle, const OffroadWheel& left, const OffroadWheel& right,
                                      Vector3 up) {
    if (!leftAxle) return;
    Transform& axle = *leftAxle;
    const Transform* parent = axle.parent();
    const Vector3 wheelInParent = parent ? parent->InverseTransformPoint(left.WCPosition) : left.WCPosition;
    // Only y follows the wheel; x and z keep what DoSuspensionWidth gave them. That operation also
    // puts y back to the template height, which the next step overrides here.
    Vector3 p = axle.localPosition();
    p.y = wheelInParent.y;
    axle.SetLocalPosition(p);
    // The aim starts at the pivot's new position, so the move has to come first.
    axle.SetRotation(Quaternion::LookRotation(right.WCPosition - axle.position(), up));
}

// An axle is posed only when both of its wheels exist. The front one takes the vehicle's backward
// axis as up, a quarter turn of roll away from the rear ones.
void SuspensionOffroadCar::DoAxles() {
    const OtherParts& o = otherParts_;
    if (Wheels.size() >= 2) FollowAxle(o.leftAxles[0], Wheels[0], Wheels[1], -transform().forward());
    if (Wheels.size() >= 4) FollowAxle(o.leftAxles[1], Wheels[2], Wheels[3], transform().up());
    if (Wheels.size() >= 6) FollowAxle(o.leftAxles[2], Wheels[4], Wheels[5], transform().up());
}

void SuspensionOffroadCar::DoSuspensionWidth() {
    OtherOffroadElements& e = otherElements;
    const float sw = SuspensionWidth;
    const float ao = AbsorbersOffset;
    const float f = FrontAxleOffset;
    const float r = RearAxlesOffset;
    // The third axle moves with the rear one and then further: offsets of 0.1 and 0.05 put it 0.15
    // back.
    const float rr = r + RearRearAxlesOffset;

    SetLocalPosition(e.FrontLeftAxle, e.FrontLeftAxleDefPos + Vector3{-sw, 0, f});
    // FollowAxle points the left part's z at the right wheel, so for a part carried by it, +z
    // leads back across the vehicle and makes up for the left part's move outward.
    SetLocalPosition(e.FrontMiddleAxle, e.FrontMiddleAxleDefPos + Vector3{0, 0, sw});
    // The right parts have no stored placement; their local origin is where they sit at zero
    // width.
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
    // The rows follow the index order of Wheels, left before right on each axle.
    const Placement placements[6] = {{-1, f}, {1, f}, {-1, -r}, {1, -r}, {-1, -rr}, {1, -rr}};
    const std::size_t placed = hasThirdAxle() ? 6 : 4;
    for (std::size_t i = 0; i < placed && i < Wheels.size(); ++i) {
        OffroadWheel& wheel = Wheels[i];
        const Placement& at = placements[i];
        // With a width of 0.2 and an absorber offset of 0.05 the mount moves 0.15 outward, which
        // is -0.15 in x on the left.
        SetLocalPosition(wheel.AbsorberUp, wheel.AbsorberUpDefPos + Vector3{at.side * (sw - ao), 0, at.z});
        if (WheelCollider* collider = wheel.wheelCollider.get()) {
            collider->transform().SetLocalPosition(wheel.WheelColliderDefPos + Vector3{at.side * sw, 0, at.z});
            collider->Refresh();
        }
    }

    SetLocalPosition(e.CenterLeft, {-sw, 0, 0});
    SetLocalPosition(e.CenterRight, {sw, 0, 0});
}

// The holder's z scale is the width, and x and y are the radius. A WheelsRadius of 1.5 makes the
// collider radius 0.6, so the physics wheel keeps up with the visible one.
void SuspensionOffroadCar::DoWheelsRadiusWidth() {
    for (OffroadWheel& wheel : Wheels) {
        if (GameObject* holder = wheel.Wheel.get())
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

// Runs only the groups whose values changed, then looks the parts up again and aims them. The
// moves come first because the aims and spring lengths depend on the new positions.
void SuspensionOffroadCar::OnValidate() {
    if (SuspensionWidth != _suspensionWidth || FrontAxleOffset != _frontAxleOffset ||
        RearAxlesOffset != _rearAxlesOffset || AbsorbersOffset != _absorbersOffset ||
        RearRearAxlesOffset != _rearRearAxlesOffset) {
        DoSuspensionWidth();
    }
    // OnGUI doesn't update these copies, so a slider change makes the group run once more here,
    // with the same result.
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

    // The editing tool may have pointed the rig at other parts.
    resolved_ = false;
    // The calls below read the cache without checking it, so it has to be rebuilt first.
    EnsureParts();
    AlignCardans();  // no spin while editing
    DoSteeringWheel();
    DoTieRods();
    for (std::size_t i = 0; i < Wheels.size() && i < kMaxWheels; ++i) {
        Absorbers(wheelParts_[i]);
        Arms(wheelParts_[i]);
        Springs(wheelParts_[i]);
    }
}

void SuspensionOffroadCar::OnGUI() {
    if (!ShowGUI) return;
    // Each group re-runs its operation when anything in this pass changed so far.
    GUI::ResetChanged();
    GUI::Box({0, 0, 250, 270}, "");

    int row = 0;
    // Each call takes the next row, so the order of the calls is the layout: the fourth slider
    // sits at y = 70. The field is written in place, ready for the operation that follows its
    // group.
    auto slider = [&row](std::string_view label, float& field, float min, float max) {
        const float y = 10.0f + 20.0f * static_cast<float>(row++);
        GUI::Label({10, y, 120, 20}, label);
        field = GUI::HorizontalSlider({130, y + 5, 100, 20}, field, min, max);
    };

    slider("Suspension width", SuspensionWidth, 0.05f, 0.3f);
    slider("Front axle offset", FrontAxleOffset, -0.07f, 0.3f);
    slider("Rear axles offset", RearAxlesOffset, -0.14f, 0.3f);
    slider("Absorbers offset", AbsorbersOffset, 0.0f, 0.3f);
    // A change here also runs the later groups in this pass. That costs work but moves nothing
    // further, since they set absolute values.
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
    // Needs no operation, as FixedUpdate reads the value at its next step.
    slider("Steering speed", SteeringSpeed, 70.0f, 200.0f);
    if (GameObject* body = CarBody.get()) {
        // The toggle takes the row after the eleven sliders, y = 230 to 250, inside the box's 270.
        // Another slider would need a taller box.
        const float y = 10.0f + 20.0f * static_cast<float>(row);
        const bool show = GUI::Toggle({10, y, 220, 20}, body->activeSelf(), "Show car body");
        if (show != body->activeSelf()) body->SetActive(show);
    }
}

}  // namespace bc
