#pragma once
// A light. The first enabled directional light is the sun (its forward is the
// direction light travels); point lights fade linearly to zero at `range`.
#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace bc {

enum class LightType { Directional, Point };
enum class LightShadows { None, Hard, Soft };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1;
    float range = 10;  // world units, point lights
    LightShadows shadows = LightShadows::Soft;

    // The first enabled directional light, if any.
    static Light* sun();
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bc
