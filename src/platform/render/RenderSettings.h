#pragma once
// Scene-wide look: exponential fog, ambient light and the skybox.
#include <memory>

#include "platform/math/Color.h"
#include "platform/render/Material.h"

namespace bc {

struct RenderSettings {
    static inline bool fog = false;
    static inline Color fogColor{0.6f, 0.65f, 0.7f, 1};
    // Exponential fog: visibility = exp(-density * distance in world units).
    static inline float fogDensity = 0.01f;
    static inline Color ambientLight{0.35f, 0.38f, 0.42f, 1};
    // A Sky-shader material ("_Tint" colour, optional "_MainTex" panorama);
    // null = a built-in gradient from the fog colour.
    static inline std::shared_ptr<Material> skybox;
    // Put everything back to the defaults (between scenes and tests).
    static void Reset();

    // All of the above at once: a scene built beside the live one writes
    // its own look here, and the live one's is put back after it.
    struct Values {
        bool fog;
        Color fogColor;
        float fogDensity;
        Color ambientLight;
        std::shared_ptr<Material> skybox;
    };
    static Values Save();
    static void Restore(const Values& values);
};

}  // namespace bc
