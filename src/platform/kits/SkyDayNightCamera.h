#pragma once
// The sky kit's night view, carried by the camera: while it is on, the sky
// is the night sky (a dark blue dome) and the air is the night's
// (dim blue ambient light, dark fog). Switching it off gives the sky back.
#include <memory>

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace bc {

class Material;

class SkyDayNightCamera : public Component {
public:
    Color nightAmbient{0.16f, 0.19f, 0.3f, 1};
    Color nightFog{0.035f, 0.045f, 0.085f, 1};
    float nightFogDensity = 0.009f;  // per metre: the dark closes in

    // A fresh night sky material ("_Tint" mid grey).
    std::shared_ptr<Material> NightSky() const;
    // The enabled one, if any.
    static const SkyDayNightCamera* current();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Material> daySky_, nightSky_;
};

}  // namespace bc
