#pragma once
// The garage's padlock, painted in code: a steel shackle over a gold body
// with a keyhole, transparent around it.
#include <memory>

#include "platform/render/Texture.h"

namespace bc::scenes {

std::shared_ptr<Texture> PadlockSprite(int sizePixels = 64);

}  // namespace bc::scenes
