/*
 * Compares the collider pairs touching after this step with those of the step before and turns the
 * differences into queued callbacks. Gather reads the manifolds into current_, puts each pair in
 * one fixed order, sorts and merges, then walks both lists side by side and swaps them. Forget
 * ends the pairs of one collider early. Dispatch delivers the queue to both sides afterwards, so
 * callbacks run outside the walk over Bullet's manifolds.
 */
#include "platform/physics/internal/ContactTracker.h"

#include <algorithm>
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/internal/BulletMath.h"
#include "platform/physics/internal/NativeTypes.h"

namespace bc {
namespace {
// Orders pairs by first collider, then second. std::less gives a total order over pointers to
// unrelated objects, which a bare < does not promise.
bool Less(const Collider* x1, const Collider* y1, const Collider* x2, const Collider* y2) {
    std::less<const Collider*> lt;
    return lt(x1, x2) || (x1 == x2 && lt(y1, y2));
}

// A compound of a non-kinematic body: the only side that makes a collision count.
bool IsDynamic(const ObjectTag* tag) { return tag && !tag->collider && tag->body && !tag->body->isKinematic(); }
}  // namespace

ContactTracker::ContactTracker() {
    previous_.reserve(512);
    current_.reserve(512);
    events_.reserve(256);
}

void ContactTracker::Gather(btDispatcher& dispatcher) {
    current_.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const int points = manifold->getNumContacts();
        // Bullet keeps a manifold while bounds overlap, even without a contact point; such a pair
        // is not touching.
        if (points == 0) continue;
        const btCollisionObject* objA = manifold->getBody0();
        const btCollisionObject* objB = manifold->getBody1();
        const ObjectTag* tagA = TagOf(objA);
        const ObjectTag* tagB = TagOf(objB);
        if (!tagA || !tagB) continue;
        const bool dynamicSide = IsDynamic(tagA) || IsDynamic(tagB);
        const btRigidBody* rbA = btRigidBody::upcast(objA);
        const btRigidBody* rbB = btRigidBody::upcast(objB);
        for (int i = 0; i < points; ++i) {
            const btManifoldPoint& pt = manifold->getContactPoint(i);
            Collider* ca = ColliderOf(objA, pt.m_index0);
            Collider* cb = ColliderOf(objB, pt.m_index1);
            if (!ca || !cb || ca == cb) continue;
            const bool trigger = ca->triggerApplied_ || cb->triggerApplied_;
            // Without a dynamic body on either side, a contact counts only if one collider is a
            // trigger.
            if (!trigger && !dynamicSide) continue;
            const btVector3 at = pt.getPositionWorldOnB();
            // Velocity of the contact point as v + ω × r, from the values saved before the step,
            // since the solver has already changed the current ones. Scenery and triggers count as
            // still.
            auto velocityAt = [&](const btRigidBody* rb, const ObjectTag* tag) {
                if (!rb || tag->collider || !tag->body) return btVector3(0, 0, 0);
                const NativeBody* n = tag->body->native_.get();
                if (!n) return btVector3(0, 0, 0);
                return n->stepStartLinear + n->stepStartAngular.cross(at - rb->getCenterOfMassPosition());
            };
            const btVector3 rel = velocityAt(rbB, tagB) - velocityAt(rbA, tagA);
            Pair p{ca,
                   cb,
                   trigger,
                   FromBt(at),
                   FromBt(pt.m_normalWorldOnB),
                   FromBt(rel),
                   FromBt(pt.m_normalWorldOnB * pt.getAppliedImpulse())};
            // Bullet may hand a pair over in either order; a < b gives it one key. Normal,
            // velocity and impulse depend on the side, so they flip with the swap.
            if (std::less<Collider*>()(cb, ca)) {
                std::swap(p.a, p.b);
                p.normal = -p.normal;
                p.velocity = -p.velocity;
                p.impulse = -p.impulse;
            }
            // Points of one manifold often repeat the same pair, so merging here keeps the buffer
            // short; the rest is merged after the sort.
            if (!current_.empty() && current_.back().a == p.a && current_.back().b == p.b) {
                current_.back().impulse += p.impulse;
                continue;
            }
            current_.push_back(p);
        }
    }
    std::sort(current_.begin(), current_.end(), [](const Pair& x, const Pair& y) { return Less(x.a, x.b, y.a, y.b); });
    // Merge duplicates (several manifolds or points per pair), summing impulses.
    std::size_t w = 0;
    // Compacts in place: w is the length kept so far and never passes r. Impulses 2, 3 and 1 along
    // one direction end as a single entry with 6.
    for (std::size_t r = 0; r < current_.size(); ++r) {
        if (w > 0 && current_[w - 1].a == current_[r].a && current_[w - 1].b == current_[r].b) {
            current_[w - 1].impulse += current_[r].impulse;
            continue;
        }
        current_[w++] = current_[r];
    }
    current_.resize(w);

    std::size_t i = 0, j = 0;
    // With previous {P, Q} and current {Q, R}: P is only in the old list and exits, Q is in both
    // and stays quiet, R is new and enters.
    while (i < current_.size() || j < previous_.size()) {
        if (j == previous_.size() ||
            (i < current_.size() && Less(current_[i].a, current_[i].b, previous_[j].a, previous_[j].b))) {
            Queue(current_[i++], true);
        } else if (i == current_.size() || Less(previous_[j].a, previous_[j].b, current_[i].a, current_[i].b)) {
            Queue(previous_[j++], false);
        } else {
            ++i;
            ++j;
        }
    }
    previous_.swap(current_);
}

void ContactTracker::Queue(const Pair& p, bool enter) {
    const Kind kind = p.trigger ? (enter ? Kind::TriggerEnter : Kind::TriggerExit)
                                : (enter ? Kind::CollisionEnter : Kind::CollisionExit);
    events_.push_back(Event{Ref<Collider>(p.a), Ref<Collider>(p.b), kind, p.point, p.normal, p.velocity, p.impulse});
}

// Queues the exits and then drops the pairs, so the next Gather does not report the same exits
// again.
void ContactTracker::Forget(const Collider& collider) {
    for (const Pair& p : previous_)
        if (p.a == &collider || p.b == &collider) Queue(p, false);
    std::erase_if(previous_, [&](const Pair& p) { return p.a == &collider || p.b == &collider; });
}

void ContactTracker::Dispatch() {
    if (dispatching_) return;  // a callback stepping the world: the outer loop delivers
    dispatching_ = true;
    // Index loop: callbacks that disable colliders append their exits here.
    for (std::size_t i = 0; i < events_.size(); ++i) {
        // A copy, because a callback may append to events_ and move its storage.
        const Event e = events_[i];
        Collider* a = e.a.get();
        Collider* b = e.b.get();
        if (!a || !b) continue;
        const bool enter = e.kind == Kind::TriggerEnter || e.kind == Kind::CollisionEnter;
        // An enter for a collider switched off meanwhile is stale.
        if (enter && (!a->isActiveAndEnabled() || !b->isActiveAndEnabled())) continue;
        Deliver(*a, *b, e, 1.0f);
        // Resolved again, as the first delivery may have destroyed either collider.
        a = e.a.get();
        b = e.b.get();
        if (a && b) Deliver(*b, *a, e, -1.0f);
    }
    events_.clear();
    dispatching_ = false;
}

// Calls the components on the collider's own object and, if that is a different one, on its body's
// object. The event is stored from a's side; sign -1 turns it round for b.
void ContactTracker::Deliver(Collider& self, Collider& other, const Event& e, float sign) {
    GameObject* targets[2] = {&self.gameObject(), nullptr};
    if (Rigidbody* rb = self.attachedRigidbody(); rb && &rb->gameObject() != targets[0]) targets[1] = &rb->gameObject();
    Collision collision;
    const bool trigger = e.kind == Kind::TriggerEnter || e.kind == Kind::TriggerExit;
    if (!trigger) {
        collision.collider = &other;
        collision.gameObject = &other.gameObject();
        collision.rigidbody = other.attachedRigidbody();
        collision.relativeVelocity = e.velocity * sign;
        collision.point = e.point;
        collision.normal = e.normal * sign;
        collision.impulse = e.impulse * sign;
    }
    for (GameObject* target : targets) {
        if (!target || target->isDestroying()) continue;
        const auto& components = target->components();
        // By index, since a callback may add components and grow this list.
        for (std::size_t i = 0; i < components.size(); ++i) {
            Component* c = components[i].get();
            if (c->isDestroying() || !c->isActiveAndEnabled()) continue;
            switch (e.kind) {
                case Kind::TriggerEnter:
                    c->OnTriggerEnter(other);
                    break;
                case Kind::TriggerExit:
                    c->OnTriggerExit(other);
                    break;
                case Kind::CollisionEnter:
                    c->OnCollisionEnter(collision);
                    break;
                case Kind::CollisionExit:
                    c->OnCollisionExit(collision);
                    break;
            }
        }
    }
}

}  // namespace bc
