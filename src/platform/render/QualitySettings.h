#pragma once
// Graphics quality levels 0 (fastest) to 5 (best). What each level turns on
// is in `current()`; the settings menu shows `names()`.
#include <array>
#include <string_view>

namespace bc {

struct QualityLevel {
    std::string_view name;
    int terrainDetail;  // 2 = full detail nearby; each step less halves the grid
    float lodDistanceScale;  // multiplies the distance at which terrain coarsens
    float particleScale;  // multiplies particle emission
    bool shadows;  // sun shadow map
    int shadowMapSize;  // texels per side
    int msaa;  // unused on the default framebuffer; kept for offscreen
    float drawDistanceScale;  // multiplies far clip
    float shadowDistance;  // world units from the camera that cast sun shadows
    int blurDownsample;  // the blur effect works on an image this many times smaller
    bool vertexLighting;  // diffuse light per vertex instead of per pixel
    // The world is drawn at most this much of the window's size and scaled
    // up; the HUD stays sharp. When frames run late it is drawn smaller, down
    // to minRenderScale, to hold the display's rate.
    float renderScale;
    float minRenderScale;
};

namespace QualitySettings {

int GetQualityLevel();
// Clamped to 0..5 (out-of-range values are logged).
void SetQualityLevel(int level);
const std::array<std::string_view, 6>& names();
const QualityLevel& current();
const QualityLevel& Level(int level);

}  // namespace QualitySettings
}  // namespace bc
