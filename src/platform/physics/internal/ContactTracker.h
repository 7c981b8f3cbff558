#pragma once
// Turns Bullet's contact manifolds into enter/exit callbacks per collider
// pair. Pairs are diffed step to step in reusable sorted buffers; events are
// queued and dispatched afterwards, so a callback may disable or destroy
// colliders and objects safely.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace bc {

class Collider;

class ContactTracker {
public:
    ContactTracker();

    // Reads the pairs touching after a step and queues the changes.
    void Gather(btDispatcher& dispatcher);
    // A collider left the world: its pairs end (exits queued).
    void Forget(const Collider& collider);
    void Dispatch();

    std::size_t pairCount() const { return previous_.size(); }

private:
    enum class Kind : std::uint8_t { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };

    struct Pair {
        Collider* a;  // a < b
        Collider* b;
        bool trigger;
        Vector3 point;
        Vector3 normal;  // towards a
        Vector3 velocity;  // b's minus a's at the point
        Vector3 impulse;  // on a
    };
    struct Event {
        Ref<Collider> a;
        Ref<Collider> b;
        Kind kind;
        Vector3 point;
        Vector3 normal;
        Vector3 velocity;
        Vector3 impulse;
    };

    void Queue(const Pair& p, bool enter);
    static void Deliver(Collider& self, Collider& other, const Event& e, float sign);

    std::vector<Pair> previous_;
    std::vector<Pair> current_;
    std::vector<Event> events_;
    bool dispatching_ = false;
};

}  // namespace bc
