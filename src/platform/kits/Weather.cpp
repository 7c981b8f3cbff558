#include "platform/kits/Weather.h"

#include "platform/core/GameObject.h"
#include "platform/core/Presentation.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"

namespace bc {

void Weather::Set(WeatherKind kind, float intensity) {
    kind_ = kind;
    intensity_ = Mathf::Clamp01(intensity);
    if (baseFogDensity_ < 0) baseFogDensity_ = RenderSettings::fogDensity;
    if (kind == WeatherKind::Clear || intensity_ <= 0) {
        if (ParticleSystem* p = particles_.get()) p->Stop();
        RenderSettings::fogDensity = baseFogDensity_;
        return;
    }
    // Rain and dust thicken the air.
    const float extra = kind == WeatherKind::Snow ? 0.5f : 1.5f;
    RenderSettings::fogDensity = baseFogDensity_ * (1 + extra * intensity_);
    // The particles only ever meet the eye: a run nobody sees skips them
    // (they draw nothing from the game's random source either).
    if (!particles_ && !Presentation::Shown()) return;
    if (!particles_) {
        GameObject& child = gameObject().CreateChild("WeatherParticles");
        auto& ps = child.AddComponent<ParticleSystem>();
        ps.playOnAwake = false;
        particles_ = &ps;
    }
    ParticleSystem& ps = *particles_;
    ps.ApplyPreset(kind == WeatherKind::Rain       ? ParticlePreset::Rain
                       : kind == WeatherKind::Snow ? ParticlePreset::Snow
                                                   : ParticlePreset::Dust);
    ps.emissionRate *= intensity_;
    ps.Play();
}

void Weather::LateUpdate() {
    ParticleSystem* ps = particles_.get();
    const Camera* cam = Camera::main();
    if (!ps || !cam) return;
    // The emission box rides above the camera, so weather is always around the player.
    const float lift = kind_ == WeatherKind::Dust ? 0.0f : 12.0f;
    ps->transform().SetPosition(cam->transform().position() + Vector3{0, lift, 0});
}

void Weather::OnDisable() {
    if (ParticleSystem* p = particles_.get()) p->Stop();
    if (baseFogDensity_ >= 0) RenderSettings::fogDensity = baseFogDensity_;
}

}  // namespace bc
