#pragma once
// Turns the player's throttle and steering into drive torque, steer angle and
// brake torque on the vehicle's wheel colliders, once per rendered frame (the
// values stay in force for every physics step until the next frame). Keeps
// the body's centre of mass on its marker, and plays the engine: its pitch
// follows the speed and the revs the throttle asks for, its loudness the revs
// and how hard the engine pulls. Sits on the vehicle's root object, next to
// its Rigidbody.
#include <cstddef>
#include <string_view>
#include <vector>

#include "vehicle/VehicleDriveLink.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody.h"
#include "vehicle/Offroad_Wheel.h"

namespace bc {

class DriveInput;

class OffroadCarController : public Component, public VehicleDriveLink {
public:
    bool isMobileController = false;  // true: on-screen controls (virtual axes)
    std::vector<Offroad_Wheel> Wheels;
    float MotorPower = 0;  // wheel torque at full throttle and standstill
    float SteeringAngle = 0;  // degrees at full steering input
    float BrakingTorque = 0;  // torque on a braking wheel
    float MaxSpeed = 1;  // units/s at which the drive torque has faded out
    // Scales the tyres' sideways friction (1: as the wheels were built); the
    // garage's grip stages raise it.
    float SidewaysGrip = 1;
    Ref<GameObject> CenterOfMass;  // optional marker; the chase camera follows it
    Ref<Rigidbody> m_rigidbody;  // looked up on this object at creation
    Ref<AudioSource> engineSound;
    float engineVolume = 1;  // the engine sound's volume flat out, under full load
    std::vector<Ref<GameObject>> BrakeLights;  // switched by the gameplay controller

    void Awake() override;
    void Update() override;

    // What the level reads: the marker the chase camera follows, the brake lights.
    Transform* CenterOfMassMarker() const override;
    GameObject* BrakeLight(std::size_t index) const override;
    bool ReadsVirtualAxes() const override { return isMobileController; }
    void SetReadsVirtualAxes(bool on) override { isMobileController = on; }
    AudioSource* EngineSound() const override { return engineSound.get(); }

    void SetCenterOfMass();
    void SomethingIsWrong(std::string_view message);

    // The rules of one frame, apart from the scene so they read (and test) as rules.
    // Pitch from speed alone (with the throttle shut and the revs settled).
    static float EnginePitch(float speed);
    // The pitch with `revs` (0..1, the throttle's pull, eased) on top.
    static float EngineRevPitch(float speed, float revs);
    // How hard the engine works, 0..1: the throttle's share of the drive
    // it can still give at this speed (none left at top speed).
    static float EngineLoad(float throttle, float speed, float maxSpeed);
    // The engine sound's loudness as a share of engineVolume: a quarter
    // (-12 dB) at idle, full with the revs up under full load.
    static float EngineLoudness(float revs, float load);
    // Moves `value` towards `target`: up with time constant `rise`, down
    // with `fall` (seconds of game time), over `dt`.
    static float Ease(float value, float target, float rise, float fall, float dt);
    // 1 at standstill, falling linearly to 0 at maxSpeed and above.
    static float DriveFade(float speed, float maxSpeed);
    // A wheel brakes when the throttle pushes against its spin (over 20 rpm)
    // or the space key is held; a stopped wheel counts as turning forward.
    static bool WheelBrakes(float throttle, float rpm, bool spaceHeld);

private:
    const DriveInput& input() const;
    void PlayEngine(float throttle, float speed);
    float revs_ = 0;  // eased throttle
    float load_ = 0;  // eased load
};

}  // namespace bc
