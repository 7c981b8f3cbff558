/*
 * Paints the padlock by asking PartAt which part covers each pixel's centre, in coordinates from 0
 * to 1, so the shape is the same at any size.
 */
#include "scenes/GarageSprites.h"

#include <cmath>
#include <vector>

namespace bc::scenes {
namespace {

// x, y in [0, 1], y up. 0 = nothing, 1 = shackle, 2 = body, 3 = keyhole.
int PartAt(float x, float y) {
    // The body is tested before the shackle and wins where they meet. The keyhole is a circle of
    // radius about 0.077 joined to a slot below it.
    const float cx = x - 0.5f;
    if (y < 0.58f && y > 0.08f && std::fabs(cx) < 0.36f) {
        const float kx = cx, ky = y - 0.36f;
        const bool hole = (kx * kx + ky * ky < 0.006f) || (std::fabs(kx) < 0.03f && y > 0.18f && y < 0.36f);
        return hole ? 3 : 2;
    }
    const float sy = y - 0.58f;
    const float r = std::sqrt(cx * cx + sy * sy);
    if (y >= 0.58f && r > 0.17f && r < 0.26f) return 1;
    if (y > 0.5f && y < 0.58f && std::fabs(cx) > 0.17f && std::fabs(cx) < 0.26f) return 1;
    return 0;
}

}  // namespace

std::shared_ptr<Texture> PadlockSprite(int n) {
    std::vector<Color32> pixels(static_cast<std::size_t>(n) * n);
    const Color steel{0.78f, 0.8f, 0.84f, 1}, body{0.93f, 0.72f, 0.2f, 1}, hole{0.2f, 0.14f, 0.05f, 1};
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int part = PartAt((i + 0.5f) / n, (j + 0.5f) / n);
            // Empty pixels keep the body's colour at zero alpha, so smoothing at the edges blends
            // in no dark fringe.
            const Color c = part == 1 ? steel : part == 2 ? body : part == 3 ? hole : Color{body.r, body.g, body.b, 0};
            pixels[static_cast<std::size_t>(j) * n + i] = c.ToBytes();
        }
    return Texture::FromPixels(n, n, std::move(pixels));
}

}  // namespace bc::scenes
