#pragma once
// Rain, snow or dust around the main camera: a particle box that follows it,
// emission scaled by intensity (0..1), and denser fog in rain.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bc {

class ParticleSystem;

enum class WeatherKind { Clear, Rain, Snow, Dust };

class Weather : public Component {
public:
    void Set(WeatherKind kind, float intensity = 1);
    WeatherKind kind() const { return kind_; }
    float intensity() const { return intensity_; }
    ParticleSystem* particles() const { return particles_.get(); }

    void LateUpdate() override;
    void OnDisable() override;

private:
    WeatherKind kind_ = WeatherKind::Clear;
    float intensity_ = 0;
    Ref<ParticleSystem> particles_;
    float baseFogDensity_ = -1;
};

}  // namespace bc
