#pragma once
// Rain, snow or dust around the main camera: a particle box that follows it,
// emission scaled by intensity (0..1), denser fog, and in rain drops on the
// screen. Switched off and on again, it carries on with what it was set to.
// Dust settles while it rains.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace bc {

class ParticleSystem;
class WeatherScreenDrops;

enum class WeatherKind { Clear, Rain, Snow, Dust };

class Weather : public Component {
public:
    // Off where something else decides the air (SkyAtmosphere reads rain
    // from raining()).
    bool thickensFog = true;
    // Cloud hides the sun (SkyAtmosphere greys the air and the sky): set by
    // rain, and by a scene for a snowstorm.
    bool overcast = false;
    // Optional second emitter kept at `aheadOffset` in the camera's space
    // (snow dropped into the road ahead, where the driver looks).
    Ref<ParticleSystem> ahead;
    Vector3 aheadOffset{0, 5, 20};

    void Set(WeatherKind kind, float intensity = 1);
    WeatherKind kind() const { return kind_; }
    float intensity() const { return intensity_; }
    ParticleSystem* particles() const { return particles_.get(); }
    WeatherScreenDrops* screenDrops() const { return drops_.get(); }
    // Whether any weather that is on is rain; is overcast.
    static bool raining();
    static bool overcastNow();

    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Sizes the rain's box to the quality's particle budget.
    void FitRainToBudget();
    void ThickenFog() const;
    WeatherKind kind_ = WeatherKind::Clear;
    float intensity_ = 0;
    Ref<ParticleSystem> particles_;
    Ref<WeatherScreenDrops> drops_;
    float baseFogDensity_ = -1;
    bool settled_ = false;  // dust laid by rain
    Vector2 fullBox_;  // the rain's box across (x, z) at full budget, as the scene shaped it
    Vector2 fittedBox_;  // the box as last fitted to the budget
    int fittedQuality_ = -1;  // the quality the rain's box was last sized for
};

}  // namespace bc
