/*
 * Turns small shade functions into the textures of the reward sprites. A sprite function calls
 * Kept on its first use, which asks the texture cache for a named sprite and passes Paint along as
 * the way to make it. Paint samples the shade function across the pixel grid, so a shade function
 * only has to answer for a single point and needs no soft edges of its own.
 */
#include "scenes/RewardSprites.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/render/TextureCache.h"

namespace bc::scenes {
namespace {

constexpr int kSize = 64;
constexpr int kSamples = 4;  // per axis, for soft edges

// Paints a w x h sprite: `shade(x, y)` in -0.5..0.5 (y up) gives a colour
// whose alpha is coverage, averaged over sub-samples.
template <class F>
std::shared_ptr<Texture> Paint(int w, int h, F shade) {
    std::vector<Color32> px(static_cast<std::size_t>(w * h));
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sj = 0; sj < kSamples; ++sj) {
                for (int si = 0; si < kSamples; ++si) {
                    const float x = (i + (si + 0.5f) / kSamples) / w - 0.5f;
                    const float y = (j + (sj + 0.5f) / kSamples) / h - 0.5f;  // row 0 is the bottom
                    const Color c = shade(x, y);
                    // Colours are weighted by alpha so that the black of transparent samples
                    // doesn't darken the edges. A pixel half covered by white sums to r = 8 and a
                    // = 8, which gives full white at alpha 0.5.
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            const float n = kSamples * kSamples;
            const float alpha = a / n;
            // A pixel with no coverage would divide by zero; it becomes transparent black.
            const float k = a > 0 ? 1 / a : 0;
            px[static_cast<std::size_t>(j * w + i)] = Color{r * k, g * k, b * k, alpha}.ToBytes();
        }
    }
    return Texture::FromPixels(w, h, std::move(px));
}

// A brilliant seen from the side: a flat crown over a pointed pavilion,
// its facets lighter to the upper left.
Color DiamondShade(float x, float y) {
    const float top = 0.22f, girdle = 0.08f, bottom = -0.42f;
    const float crownHalf = 0.26f, girdleHalf = 0.44f;
    bool inside = false;
    float facet = 0;
    if (y <= top && y >= girdle) {
        // t runs from 0 at the top to 1 at the girdle, widening the crown: y = 0.15 gives t = 0.5
        // and a half width of 0.35.
        const float t = (top - y) / (top - girdle);
        const float half = crownHalf + (girdleHalf - crownHalf) * t;
        inside = std::fabs(x) <= half;
        facet = x < -crownHalf * 0.4f ? 0.95f : (x > crownHalf * 0.4f ? 0.7f : 0.85f);
    } else if (y < girdle && y >= bottom) {
        // Narrows to a point at the bottom: y = -0.17 is halfway, so the half width is 0.22.
        const float half = girdleHalf * (y - bottom) / (girdle - bottom);
        inside = std::fabs(x) <= half;
        facet = x < 0 ? 0.75f : 0.5f;
        if (std::fabs(x) < half * 0.35f) facet += 0.12f;
    }
    if (!inside) return {0, 0, 0, 0};
    // The brightest facet, 0.95, brings blue to exactly 1.
    return {0.35f * facet + 0.1f, 0.75f * facet + 0.2f, 1.0f * facet + 0.05f, 1};
}

Color TickShade(float x, float y) {
    auto seg = [](float px, float py, float ax, float ay, float bx, float by) {
        const float dx = bx - ax, dy = by - ay;
        // Clamping keeps the nearest point on the segment, which rounds the stroke's ends. The two
        // ends must differ, or the division is by zero.
        const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
        return std::hypot(px - ax - t * dx, py - ay - t * dy);
    };
    // Both strokes share the point (-0.08, -0.22), so the corner closes.
    const float d = std::min(seg(x, y, -0.3f, 0.02f, -0.08f, -0.22f), seg(x, y, -0.08f, -0.22f, 0.32f, 0.26f));
    return {1, 1, 1, d < 0.075f ? 1.0f : 0.0f};
}

Color CardBackShade(float x, float y) {
    const float hx = 0.46f, hy = 0.47f, r = 0.08f;
    // Distance to a rounded box, negative inside. x and y are fractions of the card's own width
    // and height, so on 96 x 136 pixels the rim is about 3.4 wide at the sides and 4.8 at the top
    // and bottom.
    const float qx = std::fabs(x) - hx + r, qy = std::fabs(y) - hy + r;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
    if (outside > 0) return {0, 0, 0, 0};
    if (outside > -0.035f) return {1.0f, 0.82f, 0.3f, 1};  // gold rim
    // Diagonal lattice with a gold diamond in the middle.
    const bool centre = std::fabs(x) + std::fabs(y) * 0.75f < 0.16f;
    if (centre) return {1.0f, 0.8f, 0.25f, 1};
    // The lattice repeats each 0.1 along both diagonals, and the first 12% of a step is line.
    const float u = std::fmod(std::fabs(x + y) * 10.0f, 1.0f), v = std::fmod(std::fabs(x - y) * 10.0f, 1.0f);
    const bool line = u < 0.12f || v < 0.12f;
    return line ? Color{0.26f, 0.42f, 0.78f, 1} : Color{0.12f, 0.2f, 0.46f, 1};
}

// Painted once a run and kept in the cache folder for the next one.
template <class F>
std::shared_ptr<Texture> Kept(const std::string& name, int w, int h, F shade) {
    return TextureCache::LoadOrPaintOwn(name, [&] { return Paint(w, h, shade); });
}

}  // namespace

std::shared_ptr<Texture> DiamondSprite() {
    // The static makes later calls return the same texture, shared by its users.
    static std::shared_ptr<Texture> kept = Kept("sprite-diamond.bin", kSize, kSize, DiamondShade);
    return kept;
}

std::shared_ptr<Texture> TickSprite() {
    static std::shared_ptr<Texture> kept = Kept("sprite-tick.bin", kSize, kSize, TickShade);
    return kept;
}

std::shared_ptr<Texture> CardBackSprite() {
    static std::shared_ptr<Texture> kept = Kept("sprite-card-back.bin", 96, 136, CardBackShade);
    return kept;
}

}  // namespace bc::scenes
