#include "vehicle/OffroadCarController.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "vehicle/EngineDriveInput.h"
#include "vehicle/VirtualDriveInput.h"

namespace bc {
namespace {

constexpr float kIdlePitch = 0.5f;
constexpr float kTopPitch = 1.4f;
constexpr float kPitchPerSpeed = 0.3f;  // pitch per unit/s
constexpr float kBrakeRpm = 20;  // counter-spin below this only drives
constexpr float kRevPitch = 0.35f;  // pitch the throttle adds, flat out
constexpr float kTopRevPitch = 1.7f;
constexpr float kIdleLoudness = 0.25f;  // -12 dB under flat out
constexpr float kRevShare = 0.55f;  // of the rise above idle: revs; the rest is load
// The revs climb in a blip and fall back more slowly, as an engine's do.
constexpr float kRevRise = 0.12f, kRevFall = 0.45f;  // seconds
constexpr float kLoadRise = 0.1f, kLoadFall = 0.25f;

const EngineDriveInput kEngineInput;
const VirtualDriveInput kVirtualInput;

}  // namespace

float OffroadCarController::EnginePitch(float speed) {
    if (speed > 1.0f) return Mathf::Clamp(speed * kPitchPerSpeed, kIdlePitch, kTopPitch);
    return kIdlePitch;
}

float OffroadCarController::EngineRevPitch(float speed, float revs) {
    return Mathf::Min(EnginePitch(speed) + kRevPitch * Mathf::Clamp01(revs), kTopRevPitch);
}

float OffroadCarController::EngineLoad(float throttle, float speed, float maxSpeed) {
    return Mathf::Clamp01(Mathf::Abs(throttle)) * DriveFade(speed, maxSpeed);
}

float OffroadCarController::EngineLoudness(float revs, float load) {
    const float work = kRevShare * Mathf::Clamp01(revs) + (1 - kRevShare) * Mathf::Clamp01(load);
    return kIdleLoudness + (1 - kIdleLoudness) * work;
}

float OffroadCarController::Ease(float value, float target, float rise, float fall, float dt) {
    const float tau = target > value ? rise : fall;
    if (!(dt > 0)) return value;
    return value + (target - value) * (1 - std::exp(-dt / tau));
}

void OffroadCarController::PlayEngine(float throttle, float speed) {
    // Game time: a slowed game slows the revs with everything else.
    const float dt = Time::deltaTime();
    revs_ = Ease(revs_, Mathf::Clamp01(Mathf::Abs(throttle)), kRevRise, kRevFall, dt);
    load_ = Ease(load_, EngineLoad(throttle, speed, MaxSpeed), kLoadRise, kLoadFall, dt);
    AudioSource* sound = engineSound.get();
    if (!sound) return;
    sound->pitch = EngineRevPitch(speed, revs_);
    sound->volume = engineVolume * EngineLoudness(revs_, load_);
}

float OffroadCarController::DriveFade(float speed, float maxSpeed) {
    // A template without a top speed gets no drive rather than a NaN torque.
    if (!(maxSpeed > 0)) return 0;
    return 1.0f - Mathf::Clamp(speed / maxSpeed, 0.0f, 1.0f);
}

bool OffroadCarController::WheelBrakes(float throttle, float rpm, bool spaceHeld) {
    if (spaceHeld) return true;
    return throttle != 0 && Mathf::Sign(throttle) != Mathf::Sign(rpm) && Mathf::Abs(rpm) > kBrakeRpm;
}

const DriveInput& OffroadCarController::input() const {
    if (isMobileController) return kVirtualInput;
    return kEngineInput;
}

void OffroadCarController::Awake() {
    m_rigidbody = gameObject().GetComponent<Rigidbody>();
    for (const Offroad_Wheel& wheel : Wheels)
        if (!wheel.wheelCollider) SomethingIsWrong("Some of wheels miss wheel collider");
    if (!m_rigidbody) SomethingIsWrong("Assign rigidbody to the car");
}

Transform* OffroadCarController::CenterOfMassMarker() const {
    GameObject* marker = CenterOfMass.get();
    return marker ? &marker->transform() : nullptr;
}

GameObject* OffroadCarController::BrakeLight(std::size_t index) const {
    return index < BrakeLights.size() ? BrakeLights[index].get() : nullptr;
}

void OffroadCarController::SomethingIsWrong(std::string_view message) {
    Log::Error(message);
    SetEnabled(false);
}

void OffroadCarController::SetCenterOfMass() {
    GameObject* marker = CenterOfMass.get();
    Rigidbody* body = m_rigidbody.get();
    if (!marker || !body) return;
    // The marker's place in the vehicle's frame, read down the hierarchy:
    // back from world space it carries float noise that grows with the
    // distance from the origin, and every change rebuilds the body's shape,
    // joints and contacts mid-drive.
    Vector3 local = marker->transform().localPosition();
    const Transform* t = marker->transform().parent();
    for (; t && t != &transform(); t = t->parent())
        local = t->localRotation() * Vector3::Scale(t->localScale(), local) + t->localPosition();
    if (!t) local = transform().InverseTransformPoint(marker->transform().position());  // not below the vehicle
    if (!Vector3::ApproximatelyEqual(local, body->centerOfMass())) body->SetCenterOfMass(local);
}

void OffroadCarController::Update() {
    SetCenterOfMass();

    Rigidbody* body = m_rigidbody.get();
    const float speed = body ? body->velocity().Magnitude() : 0.0f;

    // The same for every wheel this frame: read once, not per wheel.
    const DriveInput& axes = input();
    const bool spaceHeld = Input::GetKey(KeyCode::Space);
    const float fade = DriveFade(speed, MaxSpeed);
    const float throttle = axes.GetAxis("Vertical");
    PlayEngine(throttle, speed);
    const float steer = axes.GetAxis("Horizontal") * SteeringAngle;
    for (const Offroad_Wheel& wheel : Wheels) {
        WheelCollider* collider = wheel.wheelCollider.get();
        if (!collider) continue;  // destroyed after the start-up check
        collider->motorTorque = fade * (throttle * MotorPower);
        collider->sidewaysFriction.stiffness = SidewaysGrip;
        if (wheel.Steering) collider->steerAngle = steer;
        collider->brakeTorque = WheelBrakes(throttle, collider->rpm(), spaceHeld) ? BrakingTorque : 0.0f;
    }
}

}  // namespace bc
