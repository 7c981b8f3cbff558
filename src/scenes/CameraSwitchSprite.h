#pragma once
// The camera-switch button's face, painted in code: a white camera with a
// dark lens on a round dark backing, transparent outside the disc.
#include <memory>

#include "platform/render/Texture.h"

namespace bc::scenes {

std::shared_ptr<Texture> CameraSwitchSprite(int sizePixels = 96);

// What the sprite shows at (x, y) in a unit square centred on the origin.
enum class CameraIconPart { Outside, Backing, Body, Lens };
CameraIconPart CameraIconAt(float x, float y);

}  // namespace bc::scenes
