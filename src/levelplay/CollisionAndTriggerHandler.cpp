/*
 * Each handler checks its own armed flag and the other object's tag, disarms itself, runs its
 * callback and books a delayed message that arms it again, so triggers and collisions wait
 * independently of each other.
 */
#include "levelplay/CollisionAndTriggerHandler.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace bc {

void CollisionAndTriggerHandler::OnTriggerEnter(Collider& other) {
    if (!isTriggerToBeCalled || other.gameObject().tag() != comparingTag) return;
    Log::Info("Trigger Called");
    isTriggerToBeCalled = false;
    Invoke("resetTriggerBool", kRearmSeconds);
    triggerCallBack.Invoke();
    if (isDestroyAfterTrigger) GameObject::Destroy(*this);
}

void CollisionAndTriggerHandler::OnCollisionEnter(const Collision& collision) {
    // A collision may carry no game object, so that is tested before its tag is read.
    if (!isCollisionToBeCalled || !collision.gameObject || collision.gameObject->tag() != comparingTag) return;
    Log::Info("Collision called");
    isCollisionToBeCalled = false;
    collisionCallBack.Invoke();
    Invoke("resetColliderBool", kRearmSeconds);
    if (isDestroyAfterCollision) GameObject::Destroy(*this);
}

}  // namespace bc
