#pragma once
// A wheel kit's picture for its item button, painted in code from the kit's
// own look: the tyre with its lugs, the rim in its colour and its spokes,
// so the kits tell apart before one is fitted.
#include <memory>

#include "garage/GarageTables.h"
#include "platform/render/Texture.h"

namespace bc::scenes {

std::shared_ptr<Texture> WheelKitSprite(const WheelKitLook& kit, int sizePixels = 64);

}  // namespace bc::scenes
