/*
 * Folds the run's state into one 64-bit number, in a fixed order: bodies of the active scene,
 * bodies of the persistent scene, countdown, time scale, stored values. The order is part of the
 * result, so changing it or adding a field changes every fingerprint. Counts and presence flags go
 * in beside the values, so that differently shaped states do not feed the same bytes.
 */
#include "app/StateHash.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "levelplay/Timer.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PreferenceStore.h"

namespace bc {
namespace {
void Add(Fnv1a& h, Vector3 v) {
    h.Float(v.x);
    h.Float(v.y);
    h.Float(v.z);
}

void AddBodies(Fnv1a& h, const Scene& scene) {
    std::vector<Rigidbody*> bodies;
    scene.FindObjectsOfType<Rigidbody>(bodies, true);  // hierarchy order: the same in every run
    h.String(scene.name());
    h.U32(static_cast<std::uint32_t>(bodies.size()));
    for (const Rigidbody* b : bodies) {
        h.String(b->gameObject().name);
        h.U32(b->isActiveAndEnabled() ? 1 : 0);
        const Transform& t = b->gameObject().transform();
        Add(h, t.position());
        const Quaternion q = t.rotation();
        h.Float(q.x);
        h.Float(q.y);
        h.Float(q.z);
        h.Float(q.w);
        Add(h, b->velocity());
        Add(h, b->angularVelocity());
    }
}

void AddStore(Fnv1a& h, const PreferenceStore& store) {
    std::vector<std::string_view> keys = store.Keys();
    // Sorted so that the order in which keys were stored does not affect the hash.
    std::sort(keys.begin(), keys.end());
    h.U32(static_cast<std::uint32_t>(keys.size()));
    for (std::string_view key : keys) {
        h.String(key);
        const std::string_view kind = store.KindName(key);
        // The kind goes in too, so an int and a float whose 32 bits happen to match still differ.
        h.String(kind);
        if (kind == "int") h.U32(static_cast<std::uint32_t>(store.GetInt(key)));
        else if (kind == "float") h.Float(store.GetFloat(key));
        else h.String(store.GetString(key));
    }
}
}  // namespace

void Fnv1a::Bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        // FNV-1a mixes in the byte before multiplying; swapping the two steps would give plain
        // FNV-1 and other hashes.
        hash_ ^= p[i];
        hash_ *= 1099511628211ull;
    }
}

void Fnv1a::Float(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    U32(bits);
}

void Fnv1a::String(std::string_view s) {
    U32(static_cast<std::uint32_t>(s.size()));
    Bytes(s.data(), s.size());
}

std::uint64_t StateHash(Engine& engine, const PreferenceStore& store) {
    Fnv1a h;
    AddBodies(h, engine.activeScene());
    AddBodies(h, engine.persistentScene());
    const Timer* countdown = engine.FindObjectOfType<Timer>(true);
    // Tells a scene without a countdown from one whose countdown is stopped at zero.
    h.U32(countdown ? 1 : 0);
    if (countdown) {
        h.Float(countdown->CurrentTime);
        h.U32(countdown->isRunning ? 1 : 0);
    }
    h.Float(Time::timeScale());
    AddStore(h, store);
    return h.value();
}

std::string HashHex(std::uint64_t hash) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(16, '0');
    // Filled from the right, four bits at a time: 0x2f puts 'f' at index 15 and '2' at 14, and the
    // rest stay '0'.
    for (int i = 15; i >= 0; --i, hash >>= 4) out[std::size_t(i)] = kHex[hash & 0xf];
    return out;
}

}  // namespace bc
