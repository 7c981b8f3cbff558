#pragma once
// The air of a level: ambient light, fog colour and density, worked out
// each frame from the environment's own values, the light set-up that is on
// (DaylightSetup), the sky kit's night view (SkyDayNightCamera) and cloud
// (an overcast Weather: rain, a snowstorm). Set-ups switch on and off in any
// order; the air and the sky's panorama follow whatever is on now.
#include <memory>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/render/Texture.h"

namespace bc {

class Material;

class SkyAtmosphere : public Component {
public:
    // The environment's own air, used when no set-up is on.
    Color ambient{0.4f, 0.42f, 0.46f, 1};
    Color fogColor{0.75f, 0.82f, 0.9f, 1};
    float fogDensity = 0.004f;
    // Under cloud: how much light gets through, the grey the air turns, how
    // much thicker it gets and the sky's panorama (none keeps the sky's own).
    // With the sun hidden the light comes from the whole sky, so the
    // ambient turns towards a grey as bright as it was: flat light.
    float rainLight = 0.7f;
    Color rainFog{0.42f, 0.45f, 0.48f, 1};
    float rainFogFactor = 1.8f;
    std::shared_ptr<Texture> overcastSky;

    struct Air {
        Color ambient, fogColor;
        float fogDensity;
    };
    // What the air is with what is on now.
    Air Now() const;
    void Apply();

    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void ApplySky(const std::shared_ptr<Texture>& wanted);
    std::shared_ptr<Material> sky_;  // the sky material last seen
    std::shared_ptr<Texture> ownSky_;  // its own panorama
};

}  // namespace bc
