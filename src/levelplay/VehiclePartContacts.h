#pragma once
// On a part jointed to the vehicle (a bumper, a mirror): the part is a body
// of its own, so the physics reports its contacts to the part alone. While
// the joint holds, they are the vehicle's contacts and go to its collision
// detector; a part that has broken off reports nothing.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody.h"

namespace bc {

class CollisionDetector;

class VehiclePartContacts : public Component {
public:
    Ref<CollisionDetector> detector;
    Ref<Rigidbody> vehicleBody;  // what the part's joint must hold it to

    void OnCollisionEnter(const Collision& collision) override;

    bool attached() const;
};

}  // namespace bc
