/*
 * Emits, ages and moves particles on the CPU, keeping the live ones in one unordered vector. Awake
 * reserves that vector and may call Play; Update then runs Simulate with the frame's time, which
 * retires and moves the old particles before it emits new ones through Emit. Position and velocity
 * are turned into world space at birth, so moving the object later does not drag particles along.
 * A system is in the registry only between OnEnable and OnDisable.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>

#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/QualitySettings.h"

namespace bc {
namespace {
// Keeps the top 24 bits, which a float holds exactly, so the largest result is 16777215 / 16777216
// and never rounds up to 1. The state must not be zero, or the shifts would leave it zero for
// good.
float Unit(std::uint32_t& s) {  // xorshift32 in [0, 1)
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return float(s >> 8) / float(1u << 24);
}
}  // namespace

// Leaves playOnAwake, worldSpace, the playing state and live particles alone. At particle scale 1,
// Rain settles near 600 * 1.4 = 840 particles and Snow near 250 * 7 = 1750, both under their cap
// of 2000.
void ParticleSystem::ApplyPreset(ParticlePreset preset) {
    switch (preset) {
        case ParticlePreset::Rain:
            emissionRate = 600;
            lifetime = 1.4f;
            startSpeed = 14;
            startSize = 0.025f;
            endSizeFactor = 1;
            startColor = {0.75f, 0.8f, 0.9f, 0.55f};
            endColor = {0.75f, 0.8f, 0.9f, 0.4f};
            gravity = {0, -4, 0};
            direction = {0.05f, -1, 0};
            spread = 0.02f;
            boxSize = {40, 0, 40};
            stretch = 0.05f;
            maxParticles = 2000;
            loop = true;
            additive = false;
            break;
        case ParticlePreset::Snow:
            emissionRate = 250;
            lifetime = 7;
            startSpeed = 1.2f;
            startSize = 0.07f;
            endSizeFactor = 1;
            startColor = {1, 1, 1, 0.9f};
            endColor = {1, 1, 1, 0.6f};
            gravity = {0, -0.2f, 0};
            direction = {0, -1, 0};
            spread = 0.35f;
            boxSize = {40, 0, 40};
            stretch = 0;
            maxParticles = 2000;
            loop = true;
            additive = false;
            break;
        case ParticlePreset::Dust:
            emissionRate = 40;
            lifetime = 4;
            startSpeed = 0.6f;
            startSize = 0.8f;
            endSizeFactor = 2.5f;
            startColor = {0.72f, 0.62f, 0.48f, 0.3f};
            endColor = {0.72f, 0.62f, 0.48f, 0};
            gravity = {0, 0.05f, 0};
            direction = {0, 1, 0};
            spread = 0.8f;
            boxSize = {30, 2, 30};
            stretch = 0;
            maxParticles = 400;
            loop = true;
            additive = false;
            break;
        case ParticlePreset::Smoke:
            emissionRate = 15;
            lifetime = 3;
            startSpeed = 1;
            startSize = 0.4f;
            endSizeFactor = 4;
            startColor = {0.4f, 0.4f, 0.4f, 0.55f};
            endColor = {0.55f, 0.55f, 0.55f, 0};
            gravity = {0, 0.6f, 0};
            direction = {0, 1, 0};
            spread = 0.25f;
            boxSize = {0.2f, 0.2f, 0.2f};
            stretch = 0;
            maxParticles = 200;
            loop = true;
            additive = false;
            break;
        case ParticlePreset::Shatter:
            // No rate and no loop: Play answers with one burst of 60 instead of a stream.
            emissionRate = 0;
            lifetime = 1.6f;
            startSpeed = 5;
            startSize = 0.07f;
            endSizeFactor = 0.6f;
            startColor = {0.85f, 0.95f, 1, 0.9f};
            endColor = {0.85f, 0.95f, 1, 0};
            gravity = {0, -9.81f, 0};
            direction = {0, 1, 0};
            spread = 1;
            boxSize = {0.5f, 0.5f, 0.5f};
            stretch = 0;
            maxParticles = 300;
            loop = false;
            additive = true;
            break;
    }
}

void ParticleSystem::Awake() {
    // At load, not on the first puff of smoke or the mirror's burst.
    particles_.reserve(std::size_t(std::max(maxParticles, 0)));
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    emitDebt_ = 0;
    if (!loop && emissionRate <= 0) Emit(std::min(maxParticles, 60));  // a burst, e.g. glass
}

void ParticleSystem::Stop() { playing_ = false; }
void ParticleSystem::Clear() { particles_.clear(); }

// The box is centred on the object: a side of 40 gives local offsets from -20 up to 20.
Vector3 ParticleSystem::EmissionPoint() {
    const Vector3 local{(Unit(rng_) - 0.5f) * boxSize.x, (Unit(rng_) - 0.5f) * boxSize.y,
                        (Unit(rng_) - 0.5f) * boxSize.z};
    return transform().TransformPoint(local);
}

// Works whether or not the system is playing, and drops what would pass the cap. The max with 0
// matters: a negative maxParticles cast to size_t would be a huge limit.
void ParticleSystem::Emit(int count) {
    if (particles_.capacity() < std::size_t(maxParticles)) particles_.reserve(std::size_t(std::max(maxParticles, 0)));
    const Vector3 dir = transform().TransformDirection(direction.Normalized());
    for (int i = 0; i < count && particles_.size() < std::size_t(std::max(maxParticles, 0)); ++i) {
        const Vector3 random = Vector3{Unit(rng_) * 2 - 1, Unit(rng_) * 2 - 1, Unit(rng_) * 2 - 1}.Normalized();
        // Normalising after the blend makes spread change only the direction; the speed then
        // varies from 0.8 to 1.2 times startSpeed.
        const Vector3 v = Vector3::Lerp(dir, random, spread).Normalized() * startSpeed * (0.8f + 0.4f * Unit(rng_));
        particles_.push_back(
            {EmissionPoint(), v, 0, lifetime * (0.75f + 0.5f * Unit(rng_)), startSize * (0.7f + 0.6f * Unit(rng_))});
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.life) {
            // The last particle fills the gap, so removal costs the same anywhere but order is
            // lost. The index stays put because the moved particle has not been stepped yet.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (playing_ && emissionRate > 0) {
        // Carries the fraction between steps. 40 per second at 60 steps per second and scale 1
        // adds 0.67: the first step emits none, the second reaches 1.33, emits one and keeps 0.33.
        // Debt is paid even when the cap stops Emit, so no backlog bursts out later.
        emitDebt_ += emissionRate * QualitySettings::current().particleScale * dt;
        const int n = int(emitDebt_);
        emitDebt_ -= float(n);
        Emit(n);
    }
    // A burst counts as playing until its last particle dies.
    if (playing_ && !loop && emissionRate <= 0 && particles_.empty()) playing_ = false;
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }
void ParticleSystem::OnEnable() { Registry<ParticleSystem>::Add(this); }
void ParticleSystem::OnDisable() { Registry<ParticleSystem>::Remove(this); }

}  // namespace bc
