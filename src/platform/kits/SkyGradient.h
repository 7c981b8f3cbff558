#pragma once
// A sky panorama that turns the sky shader's own blend (the fog colour at
// the horizon rising to "_Tint" times "_Exposure" times 0.75 overhead, then
// times the panorama times 1.6) into the gradient wanted: `horizon` low
// down, `zenith` overhead. `fog` and `tint` are what the shader will see.
#include <memory>

#include "platform/math/Color.h"
#include "platform/render/Texture.h"

namespace bc {

std::shared_ptr<Texture> SkyGradient(Color fog, Color tint, Color horizon, Color zenith);

// The exposure the game's skies are drawn with: a "_Tint" of mid grey
// (0.5) leaves the sky as painted, brighter or darker tints scale it.
inline constexpr float kSkyExposure = 2.0f;

}  // namespace bc
