#pragma once
// Time of day for a level: turns the sun light, sets its colour and
// intensity, the sky tint, ambient light and fog colour from the hour.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace bc {

class Light;

class SkyDayNight : public Component {
public:
    float hour = 12;  // 0..24, wraps
    float sunIntensity = 1.1f;  // at noon
    float hoursPerSecond = 0;  // > 0 runs the clock (scaled time)
    Ref<Light> sun;  // null = Light::sun()

    // Sky tint for an hour (night blue, dawn orange, day blue).
    static Color SkyTintAt(float hour);
    // 0 at night, 1 at noon.
    static float DaylightAt(float hour);

    void Start() override { Apply(); }
    void Update() override;
    void Apply();
};

}  // namespace bc
