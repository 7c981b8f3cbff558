#pragma once
// One light set-up of the time of day (dawn, day, dusk, night): its object
// carries the directional light, this says what the air does meanwhile.
// While the set-up is on, SkyAtmosphere takes its ambient light and fog.
#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace bc {

class DaylightSetup : public Component {
public:
    Color ambient{0.4f, 0.42f, 0.46f, 1};
    Color fogColor{0.75f, 0.82f, 0.9f, 1};
    float fogDensity = 0.004f;  // per metre

    // The first set-up that is on, if any.
    static const DaylightSetup* current();
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bc
