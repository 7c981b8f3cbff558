/*
 * Resets, saves and restores the static look; a saved skybox shares its material rather than
 * copying it.
 */
#include "platform/render/RenderSettings.h"

namespace bc {

// These values repeat the header's initialisers, so change both together.
void RenderSettings::Reset() {
    fog = false;
    fogColor = {0.6f, 0.65f, 0.7f, 1};
    fogDensity = 0.01f;
    ambientLight = {0.35f, 0.38f, 0.42f, 1};
    skybox.reset();
}

RenderSettings::Values RenderSettings::Save() { return {fog, fogColor, fogDensity, ambientLight, skybox}; }

void RenderSettings::Restore(const Values& values) {
    fog = values.fog;
    fogColor = values.fogColor;
    fogDensity = values.fogDensity;
    ambientLight = values.ambientLight;
    skybox = values.skybox;
}

}  // namespace bc
