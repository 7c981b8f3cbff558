#pragma once
// A general relay from a contact with an object of a given tag to actions
// set in the scene. Each kind of contact fires at most once every 3 s of
// game time; a relay can remove itself after firing.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace bc {

class CollisionAndTriggerHandler : public Component {
public:
    static constexpr float kRearmSeconds = 3.0f;

    std::string comparingTag = "PlayerCar";
    bool isCollisionToBeCalled = false;
    bool isDestroyAfterCollision = false;
    Event<> collisionCallBack;
    bool isTriggerToBeCalled = false;
    bool isDestroyAfterTrigger = false;
    Event<> triggerCallBack;

    BC_MESSAGES(CollisionAndTriggerHandler, {"resetTriggerBool", &CollisionAndTriggerHandler::resetTriggerBool},
                {"resetColliderBool", &CollisionAndTriggerHandler::resetColliderBool})

    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    void resetTriggerBool() { isTriggerToBeCalled = true; }
    void resetColliderBool() { isCollisionToBeCalled = true; }
};

}  // namespace bc
