/*
 * Paints the icon by asking CameraIconAt what lies at a point and averaging the answers over each
 * pixel, then leaves storage to the texture cache under a name that carries the size. The shape
 * test works in unit coordinates and knows nothing of pixels, so the picture keeps its proportions
 * at any size. A static also holds the latest texture, and repeated requests for one size share
 * it.
 */
#include "scenes/CameraSwitchSprite.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/math/Mathf.h"
#include "platform/render/TextureCache.h"

namespace bc::scenes {
namespace {

constexpr int kSamples = 4;  // per axis, for soft edges

// Inside a rectangle with rounded corners of radius r.
bool InRoundedRect(float x, float y, float x0, float y0, float x1, float y1, float r) {
    if (x < x0 || x > x1 || y < y0 || y > y1) return false;
    // The clamp finds the nearest point of the rectangle shrunk by r, so only the corners are cut
    // round. Each side must be at least 2r long, since std::clamp needs its low bound no higher
    // than its high one.
    const float cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

bool InDisc(float x, float y, float cx, float cy, float r) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

}  // namespace

CameraIconPart CameraIconAt(float x, float y) {
    // The square reaches 0.5 from the centre, so a clear rim of 0.02 is left: about 2 pixels at
    // size 96.
    if (!InDisc(x, y, 0, 0, 0.48f)) return CameraIconPart::Outside;
    // The small hump overlaps the body between y 0.1 and 0.14, so no gap shows where they join.
    const bool body = InRoundedRect(x, y, -0.28f, -0.19f, 0.28f, 0.14f, 0.05f) ||
        InRoundedRect(x, y, -0.11f, 0.1f, 0.09f, 0.21f, 0.03f);
    // The lens: dark glass in the body, with a glint at its upper left.
    if (body && InDisc(x, y, 0, -0.025f, 0.12f) && !InDisc(x, y, -0.04f, 0.01f, 0.03f)) return CameraIconPart::Lens;
    return body ? CameraIconPart::Body : CameraIconPart::Backing;
}

namespace {

std::shared_ptr<Texture> PaintCameraSwitch(int size) {
    const Color backing{0, 0, 0, 0.5f}, body{1, 1, 1, 1}, lens{0.12f, 0.14f, 0.18f, 1};
    std::vector<Color32> pixels(std::size_t(size) * std::size_t(size));
    for (int j = 0; j < size; ++j)
        for (int i = 0; i < size; ++i) {
            // Averaged over the pixel, so the edges are soft.
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at the middle of their sub-cells: at size 96 the first is 0.125
                    // / 96 - 0.5, about -0.4987.
                    const float x = (float(i) + (float(sx) + 0.5f) / kSamples) / float(size) - 0.5f;
                    const float y = (float(j) + (float(sy) + 0.5f) / kSamples) / float(size) - 0.5f;
                    Color c{0, 0, 0, 0};
                    switch (CameraIconAt(x, y)) {
                        case CameraIconPart::Outside:
                            break;
                        case CameraIconPart::Backing:
                            c = backing;
                            break;
                        case CameraIconPart::Body:
                            c = body;
                            break;
                        case CameraIconPart::Lens:
                            c = lens;
                            break;
                    }
                    // Colour is weighted by alpha, so clear samples don't darken an edge.
                    r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
                }
            const float n = float(kSamples * kSamples);
            // Dividing by a takes the weight out again, while alpha is averaged over all samples:
            // eight of body and eight outside give white at alpha 0.5. With no cover at all, the
            // fixed value avoids a division by zero.
            const Color px = a > 0 ? Color{r / a, g / a, b / a, a / n} : Color{1, 1, 1, 0};
            pixels[std::size_t(j * size + i)] = px.ToBytes();
        }
    auto painted = Texture::FromPixels(size, size, std::move(pixels));
    painted->wrapMode = WrapMode::Clamp;
    return painted;
}

}  // namespace

// Painted once a run and kept in the cache folder for the next one.
std::shared_ptr<Texture> CameraSwitchSprite(int size) {
    static std::shared_ptr<Texture> kept;
    // Raised before the comparison, so a request for 8 matches a kept texture of 16.
    size = std::max(size, 16);
    if (kept && kept->width == size) return kept;
    const std::string name = "sprite-camera-switch-" + std::to_string(size) + ".bin";
    kept = TextureCache::LoadOrPaintOwn(name, [size] { return PaintCameraSwitch(size); });
    return kept;
}

}  // namespace bc::scenes
