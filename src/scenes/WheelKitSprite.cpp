#include "scenes/WheelKitSprite.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bc::scenes {
namespace {

constexpr float kPi = 3.14159265f;
// The whole wheel's radius in metres that the picture's edge stands for.
constexpr float kWheelMetres = 0.42f;

// Coverage of a pixel by the inside of an edge `d` units away (negative
// inside), over about one pixel.
float Cover(float d, float pixel) { return std::clamp(0.5f - d / pixel, 0.0f, 1.0f); }

Color Over(Color under, Color top, float alpha) {
    const float a = top.a * alpha;
    return {under.r + (top.r - under.r) * a, under.g + (top.g - under.g) * a, under.b + (top.b - under.b) * a,
            under.a + (1 - under.a) * a};
}

}  // namespace

std::shared_ptr<Texture> WheelKitSprite(const WheelKitLook& kit, int n) {
    const float outer = 0.47f;
    const float rim = std::clamp(kit.rimRadius / kWheelMetres, 0.3f, 0.8f) * outer;
    const float lug = std::clamp(kit.treadDepth / kWheelMetres, 0.0f, 0.2f) * outer;
    const Color tyre{0.1f, 0.1f, 0.11f, 1},
        spoke{kit.rimColor.r * 0.55f, kit.rimColor.g * 0.55f, kit.rimColor.b * 0.55f, 1};
    const Color hub{0.2f, 0.2f, 0.22f, 1};
    const float pixel = 1.0f / float(n);
    std::vector<Color32> pixels(static_cast<std::size_t>(n) * n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const float x = (i + 0.5f) * pixel - 0.5f, y = (j + 0.5f) * pixel - 0.5f;
            const float r = std::hypot(x, y), a = std::atan2(y, x);
            // Lugs stand proud of a smooth tyre where the blocks are.
            float edge = outer - lug;
            if (kit.treadBlocks > 0 && std::cos(a * float(kit.treadBlocks)) > 0) edge = outer;
            Color c{0, 0, 0, 0};
            c = Over(c, tyre, Cover(r - edge, pixel));
            c = Over(c, kit.rimColor, Cover(r - rim, pixel));
            for (int s = 0; s < kit.spokes; ++s) {
                const float t = kPi * float(s) / float(kit.spokes);
                const float across = std::fabs(-std::sin(t) * x + std::cos(t) * y);
                c = Over(c, spoke, Cover(across - rim * 0.09f, pixel) * Cover(r - rim * 0.9f, pixel));
            }
            c = Over(c, hub, Cover(r - rim * 0.28f, pixel));
            pixels[static_cast<std::size_t>(j) * n + i] = c.ToBytes();
        }
    return Texture::FromPixels(n, n, std::move(pixels));
}

}  // namespace bc::scenes
