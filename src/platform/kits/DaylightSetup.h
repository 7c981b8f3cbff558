#pragma once
// One light set-up of the time of day (dawn, day, dusk, night): its object
// carries the directional light, this says what the air does meanwhile.
// While the set-up is on, SkyAtmosphere takes its ambient light, fog and sky.
#include <memory>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/render/Texture.h"

namespace bc {

class DaylightSetup : public Component {
public:
    Color ambient{0.4f, 0.42f, 0.46f, 1};
    Color fogColor{0.75f, 0.82f, 0.9f, 1};
    float fogDensity = 0.004f;  // per metre
    // The sky's panorama ("_MainTex") meanwhile; none keeps the sky's own.
    std::shared_ptr<Texture> sky;

    // The first set-up that is on, if any.
    static const DaylightSetup* current();
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bc
