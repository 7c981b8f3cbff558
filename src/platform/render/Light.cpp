/*
 * Finds the sun by scanning the registry that lights join when enabled and leave when disabled;
 * null when none qualifies.
 */
#include "platform/render/Light.h"

#include "platform/core/Registry.h"

namespace bc {

Light* Light::sun() {
    for (Light* l : Registry<Light>::all())
        if (l->type == LightType::Directional && l->isActiveAndEnabled()) return l;
    return nullptr;
}

void Light::OnEnable() { Registry<Light>::Add(this); }
void Light::OnDisable() { Registry<Light>::Remove(this); }

}  // namespace bc
