#pragma once
// The air of a level: ambient light, fog colour and density, worked out
// each frame from the environment's own values, the light set-up that is on
// (DaylightSetup), the sky kit's night view (SkyDayNightCamera) and rain
// (Weather). Set-ups switch on and off in any order; the air follows
// whatever is on now.
#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace bc {

class SkyAtmosphere : public Component {
public:
    // The environment's own air, used when no set-up is on.
    Color ambient{0.4f, 0.42f, 0.46f, 1};
    Color fogColor{0.75f, 0.82f, 0.9f, 1};
    float fogDensity = 0.004f;
    // Rain: how much light the clouds let through, the grey the air turns
    // and how much thicker it gets.
    float rainLight = 0.6f;
    Color rainFog{0.42f, 0.45f, 0.48f, 1};
    float rainFogFactor = 1.8f;

    struct Air {
        Color ambient, fogColor;
        float fogDensity;
    };
    // What the air is with what is on now.
    Air Now() const;
    void Apply() const;

    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }
};

}  // namespace bc
