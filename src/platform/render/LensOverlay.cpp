/*
 * Keeps the registry of overlays in step with enabling and disabling.
 */
#include "platform/render/LensOverlay.h"

#include "platform/core/Registry.h"

namespace bc {

void LensOverlay::OnEnable() { Registry<LensOverlay>::Add(this); }
void LensOverlay::OnDisable() { Registry<LensOverlay>::Remove(this); }

}  // namespace bc
