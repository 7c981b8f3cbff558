#pragma once
// Wheel rays that skip the vehicle's own body and anything without contact
// response (triggers), and remember what each wheel stands on.
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

#include <array>

namespace bc {

class VehicleRaycaster : public btVehicleRaycaster {
public:
    static constexpr int kMaxWheels = 16;

    VehicleRaycaster(btDynamicsWorld& world, btRigidBody& chassis) : world_(world), chassis_(chassis) {}
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

    // The vehicle casts wheel 0, 1, ... in order each step; reset before it.
    void BeginStep() { next_ = 0; }
    const btCollisionObject* groundOf(int wheel) const {
        return wheel >= 0 && wheel < kMaxWheels ? ground_[static_cast<std::size_t>(wheel)] : nullptr;
    }

private:
    btDynamicsWorld& world_;
    btRigidBody& chassis_;
    std::array<const btCollisionObject*, kMaxWheels> ground_{};
    int next_ = 0;
};

}  // namespace bc
