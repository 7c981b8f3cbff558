#pragma once
// Sprites the in-level read-outs draw, painted in code: a gold coin for the
// coin balance and a five-pointed star for the level-complete result. Both
// are transparent outside their shape, with soft edges.
#include <memory>

#include "platform/render/Texture.h"

namespace bc::scenes {

// A round gold coin with a raised rim and a light from the upper left.
std::shared_ptr<Texture> CoinSprite(int sizePixels = 64);
// A white five-pointed star, point up, lightly shaded so it still reads as
// a star when the image tints it gold (earned) or grey (missed).
std::shared_ptr<Texture> StarSprite(int sizePixels = 128);

// A gold triangle pointing down: the tutorial's pointer at the control it explains.
std::shared_ptr<Texture> PointerSprite(int sizePixels = 64);

// Whether (x, y), in a unit square centred on the origin, lies inside the
// point-up star the sprite shows (outer radius 0.5).
bool InsideStar(float x, float y);

}  // namespace bc::scenes
