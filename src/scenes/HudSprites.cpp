#include "scenes/HudSprites.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/math/Mathf.h"
#include "platform/render/TextureCache.h"

namespace bc::scenes {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kStarOuter = 0.48f;
constexpr float kStarInner = kStarOuter * 0.382f;  // a regular pentagram's notch
constexpr int kSamples = 4;  // per axis, for soft edges

// The angle from straight up (clockwise), folded into one half arm: 0 at a
// tip, 36 degrees at the notch beside it. `leftHalf` tells which half of
// its arm the point lies in.
float FoldedAngle(float x, float y, bool* leftHalf) {
    float t = std::atan2(x, y);  // 0 = up, clockwise positive
    const float arm = 2 * kPi / 5;
    t = std::fmod(t + 2 * kPi, arm);
    const bool left = t > arm / 2;
    if (leftHalf) *leftHalf = left;
    return left ? arm - t : t;
}

// How far inside the star's edge (x, y) is; negative outside.
float StarDepth(float x, float y) {
    const float d = std::sqrt(x * x + y * y);
    const float t = FoldedAngle(x, y, nullptr);
    const float px = d * std::sin(t), py = d * std::cos(t);
    // The edge runs from the tip (0, outer) to the notch.
    const float nx = kStarInner * std::sin(kPi / 5), ny = kStarInner * std::cos(kPi / 5);
    const float ex = nx, ey = ny - kStarOuter;
    const float len = std::sqrt(ex * ex + ey * ey);
    // The cross product is negative on the centre's side of the edge.
    return (ey * px - ex * (py - kStarOuter)) / len;
}

// Covered share of pixel (i, j) of an n-by-n sprite, by supersampling.
template <class Inside>
float Coverage(int i, int j, int n, Inside inside) {
    int hits = 0;
    for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
            const float x = (float(i) + (float(sx) + 0.5f) / kSamples) / float(n) - 0.5f;
            const float y = (float(j) + (float(sy) + 0.5f) / kSamples) / float(n) - 0.5f;
            hits += inside(x, y) ? 1 : 0;
        }
    return float(hits) / float(kSamples * kSamples);
}

// Transparent pixels keep the shape's colour, so filtering leaves no dark fringe.
Color32 Pixel(Color c, float alpha) { return Color{c.r, c.g, c.b, Mathf::Clamp01(alpha)}.ToBytes(); }

}  // namespace

bool InsideStar(float x, float y) { return StarDepth(x, y) >= 0; }

namespace {

// Painting the star takes longer than building the rest of the scene's
// interface, so each sprite is painted once a run and shared (nothing draws
// on them afterwards), and kept in the cache folder for the next run.
template <class Paint>
std::shared_ptr<Texture> Painted(std::shared_ptr<Texture>& kept, const char* what, int size, Paint paint) {
    size = std::max(size, 8);
    if (!kept || kept->width != size) {
        const std::string name = std::string("sprite-") + what + "-" + std::to_string(size) + ".bin";
        kept = TextureCache::LoadOrPaintOwn(name, [&] { return paint(size); });
    }
    return kept;
}

std::shared_ptr<Texture> PaintStar(int size) {
    std::vector<Color32> pixels(std::size_t(size) * std::size_t(size));
    for (int j = 0; j < size; ++j)
        for (int i = 0; i < size; ++i) {
            const float x = (float(i) + 0.5f) / float(size) - 0.5f, y = (float(j) + 0.5f) / float(size) - 0.5f;
            bool leftHalf = false;
            FoldedAngle(x, y, &leftHalf);
            // Each arm is two facets, lit from above: a ridge runs to every tip.
            float shade = leftHalf ? 1.0f : 0.8f;
            if (y > 0.05f) shade = std::min(1.0f, shade + 0.08f);
            // A darker rim gives the star an outline on any background.
            const float depth = StarDepth(x, y);
            if (depth < 0.035f) shade *= 0.72f;
            // The depth changes no faster than the distance: a pixel whose
            // centre lies more than a pixel from the edge is wholly in or out.
            const float covered =
                std::abs(depth) > 1.0f / float(size) ? (depth > 0 ? 1.0f : 0.0f) : Coverage(i, j, size, InsideStar);
            pixels[std::size_t(j * size + i)] = Pixel(Color{shade, shade, shade, 1}, covered);
        }
    auto tex = Texture::FromPixels(size, size, std::move(pixels));
    tex->wrapMode = WrapMode::Clamp;
    return tex;
}

std::shared_ptr<Texture> PaintCoin(int size) {
    constexpr float kRadius = 0.47f, kFace = 0.37f;
    const Color face{1.0f, 0.8f, 0.18f, 1}, light{1.0f, 0.95f, 0.6f, 1};
    const Color rim{0.88f, 0.6f, 0.08f, 1}, groove{0.62f, 0.4f, 0.04f, 1};
    auto inside = [](float x, float y) { return x * x + y * y <= kRadius * kRadius; };
    std::vector<Color32> pixels(std::size_t(size) * std::size_t(size));
    for (int j = 0; j < size; ++j)
        for (int i = 0; i < size; ++i) {
            const float x = (float(i) + 0.5f) / float(size) - 0.5f, y = (float(j) + 0.5f) / float(size) - 0.5f;
            const float d = std::sqrt(x * x + y * y);
            // Light from the upper left: brighter towards it, on face and rim alike.
            const float lit = Mathf::Clamp01(0.5f + (y - x) * 1.1f);
            Color c;
            if (d < kFace - 0.02f) c = Color::Lerp(face, light, lit * 0.7f);
            else if (d < kFace + 0.02f) c = groove;
            else if (d < kRadius - 0.03f) c = Color::Lerp(rim, face, lit * 0.6f);
            else c = groove;
            pixels[std::size_t(j * size + i)] = Pixel(c, Coverage(i, j, size, inside));
        }
    auto tex = Texture::FromPixels(size, size, std::move(pixels));
    tex->wrapMode = WrapMode::Clamp;
    return tex;
}

// A point-down triangle, gold with a dark rim, the tutorial's pointer at a control.
std::shared_ptr<Texture> PaintPointer(int size) {
    auto depth = [](float x, float y) {  // distance inside the edges; negative outside
        const float top = 0.42f - y;
        const float side = (0.9f * (y + 0.42f) - 1.0f * std::abs(x) * 1.6f) / 1.84f;
        return std::min(top, side);
    };
    const Color gold{1.0f, 0.8f, 0.15f, 1}, rim{0.35f, 0.22f, 0.02f, 1};
    std::vector<Color32> pixels(std::size_t(size) * std::size_t(size));
    for (int j = 0; j < size; ++j)
        for (int i = 0; i < size; ++i) {
            const float x = (float(i) + 0.5f) / float(size) - 0.5f, y = (float(j) + 0.5f) / float(size) - 0.5f;
            const Color c = depth(x, y) < 0.05f ? rim : Color::Lerp(gold, Color{1, 0.95f, 0.6f, 1}, y + 0.4f);
            pixels[std::size_t(j * size + i)] =
                Pixel(c, Coverage(i, j, size, [&](float px, float py) { return depth(px, py) >= 0; }));
        }
    auto tex = Texture::FromPixels(size, size, std::move(pixels));
    tex->wrapMode = WrapMode::Clamp;
    return tex;
}

}  // namespace

std::shared_ptr<Texture> PointerSprite(int size) {
    static std::shared_ptr<Texture> kept;
    return Painted(kept, "pointer", size, PaintPointer);
}

std::shared_ptr<Texture> StarSprite(int size) {
    static std::shared_ptr<Texture> kept;
    return Painted(kept, "star", size, PaintStar);
}

std::shared_ptr<Texture> CoinSprite(int size) {
    static std::shared_ptr<Texture> kept;
    return Painted(kept, "coin", size, PaintCoin);
}

}  // namespace bc::scenes
