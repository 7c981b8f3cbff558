#pragma once
// Simple CPU particles drawn as camera-facing quads: rain, snow, dust, smoke
// and glass shatter. Simulated in scaled game time, in world space.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace bc {

enum class ParticlePreset { Rain, Snow, Dust, Smoke, Shatter };

class ParticleSystem : public Component {
public:
    float emissionRate = 20;  // particles per second while playing
    float lifetime = 2;  // seconds
    float startSpeed = 2;  // world units per second
    float startSize = 0.2f;  // world units
    float endSizeFactor = 1;  // size at death / start size
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};
    Vector3 gravity{0, -9.81f, 0};
    Vector3 direction{0, 1, 0};  // main emission direction (local)
    float spread = 0.3f;  // 0 = along direction, 1 = any direction
    Vector3 boxSize{0, 0, 0};  // emission volume (local), 0 = a point
    float stretch = 0;  // elongate along velocity (rain streaks)
    int maxParticles = 1000;
    bool playOnAwake = true;
    bool loop = true;
    bool additive = false;
    // Emission follows the object; particles already out stay in the world.
    bool worldSpace = true;

    void ApplyPreset(ParticlePreset preset);
    void Play();
    void Stop();  // stops emitting; live particles finish
    void Clear();
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    std::size_t particleCount() const { return particles_.size(); }

    struct Particle {
        Vector3 position, velocity;
        float age, life, size;
    };
    const std::vector<Particle>& particles() const { return particles_; }
    // Steps the simulation (called from Update; public for tests and tools).
    void Simulate(float dt);

    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 EmissionPoint();
    std::vector<Particle> particles_;
    bool playing_ = false;
    float emitDebt_ = 0;
    std::uint32_t rng_ = 0x9e3779b9u;
};

}  // namespace bc
