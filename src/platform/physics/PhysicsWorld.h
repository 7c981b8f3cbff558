#pragma once
// A scene's physics: Bullet behind our own types. Each fixed step it takes
// poses game code set, feeds wheel inputs, steps once, writes poses back,
// removes broken joints and then delivers contact callbacks.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Scene.h"
#include "platform/math/Vector3.h"
#include "platform/physics/RaycastHit.h"

namespace bc {

class Collider;
class Joint;
struct PhysicsWorldImpl;

class PhysicsWorld : public SceneSystem {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    void FixedStep(float dt) override;

    Vector3 gravity() const;
    void SetGravity(Vector3 metresPerSecondSquared);

    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit, std::string_view tag = {},
                 bool hitTriggers = false);
    std::size_t OverlapSphere(Vector3 centre, float radius, std::vector<Collider*>& out, std::string_view tag = {});

    // Raised for each joint that broke, before it removes itself.
    Event<Joint&> jointBroken;

    Scene& scene() const { return scene_; }
    std::size_t bodyCount() const;
    std::size_t collisionObjectCount() const;

    // The Bullet side, for the physics components only.
    PhysicsWorldImpl& impl() { return *impl_; }

private:
    Scene& scene_;
    std::unique_ptr<PhysicsWorldImpl> impl_;
};

}  // namespace bc
