#pragma once
// The per-wheel drivetrain around Bullet's raycast wheel: maps motor and
// brake torque to Bullet's engine force and brake impulse, and integrates the
// wheel's own spin (Bullet's wheels never spin by themselves).
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

#include <vector>

namespace bc {

class WheelCollider;

struct WheelDrive {
    // Rolling resistance of a tyre, as a fraction of its load.
    static constexpr float kRollingResistance = 0.015f;
    // Below this ground speed (m/s) with no torque applied the tyre holds like a parked one.
    static constexpr float kHoldSpeed = 0.15f;
    static constexpr float kHoldFraction = 0.08f;
    static constexpr float kMaxSpin = 250.0f;  // rad/s, a rev limit for free-spinning wheels

    static void BeforeStep(WheelCollider& w, btRaycastVehicle& vehicle, int index, float dt, float chassisMass);
    static void AfterStep(WheelCollider& w, btRaycastVehicle& vehicle, int index, float dt,
                          const btCollisionObject* ground);
    // Bullet applies wheel friction after the body has moved, so a held car
    // would slide a little every step; this cancels gravity along the ground
    // beforehand, within what the brakes and tyres can hold.
    static void HoldAgainstSlope(const std::vector<WheelCollider*>& wheels, int count, btRigidBody& body, float mass,
                                 float dt);
    // Rest length of the suspension in Bullet terms (metres from the compressed position).
    static float RestLength(const WheelCollider& w);
};

}  // namespace bc
