/*
 * Runs each pool's offset through the vehicle's transform every frame, so the lights turn with the
 * car; without a vehicle they stay put.
 */
#include "levelplay/Headlights.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace bc {

void Headlights::LateUpdate() {
    const GameplayController* gp = gameplay.get();
    const GameObject* vehicle = gp ? gp->currentVehicle.get() : nullptr;
    if (!vehicle) return;
    const Transform& car = vehicle->transform();
    for (const Pool& p : pools)
        if (Light* l = p.light.get()) l->transform().SetPosition(car.TransformPoint(p.offset));
}

}  // namespace bc
