#include "platform/kits/Weather.h"

#include "platform/core/GameObject.h"
#include "platform/core/Presentation.h"
#include "platform/core/Registry.h"
#include "platform/kits/WeatherScreenDrops.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"

namespace bc {

void Weather::Set(WeatherKind kind, float intensity) {
    kind_ = kind;
    intensity_ = Mathf::Clamp01(intensity);
    if (kind == WeatherKind::Rain) overcast = true;
    if (baseFogDensity_ < 0) baseFogDensity_ = RenderSettings::fogDensity;
    if (WeatherScreenDrops* d = drops_.get()) d->SetEnabled(kind == WeatherKind::Rain && intensity_ > 0);
    if (kind == WeatherKind::Clear || intensity_ <= 0) {
        if (ParticleSystem* p = particles_.get()) p->Stop();
        if (thickensFog) RenderSettings::fogDensity = baseFogDensity_;
        return;
    }
    ThickenFog();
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
    FitRainToBudget();
    ps.Play();
    settled_ = false;
    if (kind == WeatherKind::Rain) {
        if (!drops_) drops_ = &gameObject().CreateChild("ScreenDrops").AddComponent<WeatherScreenDrops>();
        drops_->intensity = intensity_;
        drops_->SetEnabled(true);
    }
}

void Weather::FitRainToBudget() {
    ParticleSystem* ps = particles_.get();
    fittedQuality_ = QualitySettings::GetQualityLevel();
    if (!ps || kind_ != WeatherKind::Rain) return;
    // A box other than the one last fitted was shaped by the scene: that is
    // the rain at full budget.
    if (ps->boxSize.x != fittedBox_.x || ps->boxSize.z != fittedBox_.y) fullBox_ = {ps->boxSize.x, ps->boxSize.z};
    // A lower quality emits fewer drops; spread over the whole box they
    // thin to a few lines. The box shrinks with the budget instead, so the
    // rain round the player falls as thick at every quality and only the
    // far drops, which read least, are given up.
    const float side = Mathf::Sqrt(Mathf::Clamp(QualitySettings::current().particleScale, 0.0625f, 1.0f));
    ps->boxSize.x = fullBox_.x * side;
    ps->boxSize.z = fullBox_.y * side;
    fittedBox_ = {ps->boxSize.x, ps->boxSize.z};
}

void Weather::ThickenFog() const {
    // Rain and dust thicken the air.
    const float extra = kind_ == WeatherKind::Snow ? 0.5f : 1.5f;
    if (thickensFog) RenderSettings::fogDensity = baseFogDensity_ * (1 + extra * intensity_);
}

bool Weather::raining() {
    for (const Weather* w : Registry<Weather>::all())
        if (w->kind_ == WeatherKind::Rain && w->intensity_ > 0) return true;
    return false;
}

bool Weather::overcastNow() {
    for (const Weather* w : Registry<Weather>::all())
        if (w->overcast && w->kind_ != WeatherKind::Clear && w->intensity_ > 0) return true;
    return false;
}

void Weather::OnEnable() {
    Registry<Weather>::Add(this);
    // Back on after a switch-off: the rain starts falling again, as it was
    // set (a scene may have reshaped the particles since).
    if (kind_ == WeatherKind::Clear || intensity_ <= 0) return;
    if (ParticleSystem* p = particles_.get()) p->Play();
    settled_ = false;
    if (WeatherScreenDrops* d = drops_.get()) d->SetEnabled(true);
    ThickenFog();
}

void Weather::LateUpdate() {
    ParticleSystem* ps = particles_.get();
    const Camera* cam = Camera::main();
    if (!cam) return;
    if (ParticleSystem* a = ahead.get()) a->transform().SetPosition(cam->transform().TransformPoint(aheadOffset));
    if (!ps) return;
    if (kind_ == WeatherKind::Dust && raining() != settled_) {
        settled_ = !settled_;
        if (settled_) ps->Stop();
        else ps->Play();
    }
    if (kind_ == WeatherKind::Rain &&
        (fittedQuality_ != QualitySettings::GetQualityLevel() || ps->boxSize.x != fittedBox_.x ||
         ps->boxSize.z != fittedBox_.y))
        FitRainToBudget();
    // The emission box rides above the camera, so weather is always around the player.
    const float lift = kind_ == WeatherKind::Dust ? 0.0f : 12.0f;
    ps->transform().SetPosition(cam->transform().position() + Vector3{0, lift, 0});
}

void Weather::OnDisable() {
    Registry<Weather>::Remove(this);
    if (ParticleSystem* p = particles_.get()) p->Stop();
    if (WeatherScreenDrops* d = drops_.get()) d->SetEnabled(false);
    if (thickensFog && baseFogDensity_ >= 0) RenderSettings::fogDensity = baseFogDensity_;
}

}  // namespace bc
