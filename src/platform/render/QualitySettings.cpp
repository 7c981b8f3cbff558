#include "platform/render/QualitySettings.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/math/Mathf.h"

namespace bc::QualitySettings {
namespace {

// Terrain detail is what costs most on a software rasteriser, so the low
// levels coarsen it early; shadows come only at the top two, and the top
// one spends its shadow texels over a longer reach. The lowest lights
// per vertex: ground and props are smooth or flat enough that it looks the
// same, and it spares a normalise and a dot product on every pixel. It also
// draws the world at half the window's width and height and scales it up:
// filling pixels is most of a software renderer's frame. The HUD is drawn at
// full size over it, so text and controls stay sharp. Every level draws
// the world smaller when frames run late: up to the default level down to
// whatever holds the display's rate on a software renderer at 1920 x 1080,
// the top two giving up less of their sharpness before they give up frames.
constexpr std::array<QualityLevel, 6> kLevels{{
    {"Very Low", 1, 0.5f, 0.25f, false, 0, 0, 0.6f, 0, 4, true, 0.5f, 0.35f},
    {"Low", 1, 0.6f, 0.5f, false, 0, 0, 0.75f, 0, 4, false, 1.0f, 0.35f},
    {"Medium", 1, 1.0f, 0.75f, false, 0, 0, 1.0f, 0, 2, false, 1.0f, 0.35f},
    {"High", 2, 1.0f, 1.0f, false, 0, 0, 1.0f, 0, 2, false, 1.0f, 0.35f},
    {"Very High", 2, 1.0f, 1.0f, true, 1024, 0, 1.0f, 45, 2, false, 1.0f, 0.5f},
    {"Ultra", 2, 1.1f, 1.0f, true, 1536, 0, 1.0f, 60, 2, false, 1.0f, 0.6f},
}};
constexpr std::array<std::string_view, 6> kNames{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
int g_level = 3;

}  // namespace

int GetQualityLevel() { return g_level; }

void SetQualityLevel(int level) {
    if (level < 0 || level > 5)
        Log::Warning("QualitySettings: level " + std::to_string(level) + " is outside 0..5; clamped");
    g_level = Mathf::Clamp(level, 0, 5);
}

const std::array<std::string_view, 6>& names() { return kNames; }
const QualityLevel& current() { return kLevels[std::size_t(g_level)]; }
const QualityLevel& Level(int level) { return kLevels[std::size_t(Mathf::Clamp(level, 0, 5))]; }

}  // namespace bc::QualitySettings
