/*
 * Forwards a part's collision to the vehicle's detector, checking the joints afresh at each
 * contact instead of caching their state.
 */
#include "levelplay/VehiclePartContacts.h"

#include <vector>

#include "levelplay/CollisionDetector.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Joint.h"

namespace bc {

bool VehiclePartContacts::attached() const {
    // A broken joint removes itself.
    const Rigidbody* body = vehicleBody.get();
    if (!body) return false;
    // The part may carry several joints; one unbroken joint to this very body is enough.
    for (const auto& c : gameObject().components())
        if (const auto* joint = dynamic_cast<const Joint*>(c.get()); joint && !joint->broken())
            if (joint->connectedBody.get() == body) return true;
    return false;
}

void VehiclePartContacts::OnCollisionEnter(const Collision& collision) {
    if (!attached()) return;
    if (CollisionDetector* d = detector.get()) d->OnCollisionEnter(collision);
}

}  // namespace bc
