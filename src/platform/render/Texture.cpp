/*
 * Fills RGBA8 images on the CPU and reads colours back from them. The painters write a row-major
 * array and hand it to FromPixels, which checks the size and returns a texture even on failure, so
 * they can set filter or wrap mode on the result without a null test. GetPixel clamps its
 * coordinates, and Sample relies on that when it blends four neighbours at a border.
 */
#include "platform/render/Texture.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/ValueNoise.h"
#include "platform/math/Mathf.h"

namespace bc {

std::shared_ptr<Texture> Texture::FromPixels(int w, int h, std::vector<Color32> rgba) {
    auto t = std::make_shared<Texture>();
    // The sign tests come first, so no negative size is converted to size_t in the product.
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384 || rgba.size() < std::size_t(w) * std::size_t(h)) {
        Log::Error("Texture::FromPixels: " + std::to_string(w) + "x" + std::to_string(h) + " with " +
                   std::to_string(rgba.size()) + " pixels does not fit; using a magenta pixel");
        t->width = t->height = 1;
        t->pixels = {Color32{255, 0, 255, 255}};
        return t;
    }
    // Surplus pixels are dropped, so the array holds exactly width * height entries.
    rgba.resize(std::size_t(w) * std::size_t(h));
    t->width = w;
    t->height = h;
    t->pixels = std::move(rgba);
    return t;
}

std::shared_ptr<Texture> Texture::Solid(Color c) { return FromPixels(1, 1, {c.ToBytes()}); }

std::shared_ptr<Texture> Texture::Checker(int size, int cells, Color a, Color b) {
    size = Mathf::Max(size, 1);
    cells = Mathf::Max(cells, 1);
    std::vector<Color32> px(std::size_t(size) * std::size_t(size));
    const Color32 ca = a.ToBytes(), cb = b.ToBytes();
    // Integer division gives the cell index: with size 8 and cells 2, x 0..3 is column 0 and 4..7
    // column 1. An odd column plus row takes b, so the bottom-left cell is a.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            px[std::size_t(y * size + x)] = ((x * cells / size + y * cells / size) % 2) ? cb : ca;
    auto t = FromPixels(size, size, std::move(px));
    t->filterMode = FilterMode::Point;
    return t;
}

std::shared_ptr<Texture> Texture::Noise(int size, float scale, Color a, Color b, unsigned seed) {
    size = Mathf::Max(size, 1);
    // A whole period makes each octave's coordinates span exactly the period given to AtTiled: for
    // scale 4 these are 4, 8, 16 and 32.
    const int period = Mathf::Max(Mathf::RoundToInt(scale), 1);
    const ValueNoise octaves[4] = {ValueNoise(seed), ValueNoise(seed + 1u), ValueNoise(seed + 2u),
                                   ValueNoise(seed + 3u)};
    std::vector<Color32> px(std::size_t(size) * std::size_t(size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float v = 0, amp = 0.5f, total = 0;
            for (int o = 0; o < 4; ++o) {
                const float f = float(1 << o);
                const float n = octaves[o].AtTiled(float(x) / float(size) * float(period) * f,
                                                   float(y) / float(size) * float(period) * f, period * (1 << o));
                v += amp * (n * 0.5f + 0.5f);
                total += amp;
                amp *= 0.5f;
            }
            px[std::size_t(y * size + x)] = Color::Lerp(a, b, v / total).ToBytes();
        }
    return FromPixels(size, size, std::move(px));
}

std::shared_ptr<Texture> Texture::Gradient(int w, int h, Color bottom, Color top) {
    w = Mathf::Max(w, 1);
    // Two rows at least, since the blend below divides by h - 1.
    h = Mathf::Max(h, 2);
    std::vector<Color32> px(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y) {
        const Color32 c = Color::Lerp(bottom, top, float(y) / float(h - 1)).ToBytes();
        for (int x = 0; x < w; ++x) px[std::size_t(y * w + x)] = c;
    }
    auto t = FromPixels(w, h, std::move(px));
    // With Repeat, filtering at the top edge would mix in the bottom colour.
    t->wrapMode = WrapMode::Clamp;
    return t;
}

Color32 Texture::GetPixel(int x, int y) const {
    if (pixels.empty() || width <= 0 || height <= 0) return {};
    x = Mathf::Clamp(x, 0, width - 1);
    y = Mathf::Clamp(y, 0, height - 1);
    return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
}

Color Texture::Sample(float u, float v) const {
    if (pixels.empty()) return Color::clear();
    // Texel centres lie at half steps: with width 4, u = 0.5 gives fx = 1.5, an equal blend of
    // texels 1 and 2. At u = 0, x0 is -1 and GetPixel clamps it to 0.
    const float fx = Mathf::Clamp01(u) * float(width) - 0.5f, fy = Mathf::Clamp01(v) * float(height) - 0.5f;
    const int x0 = Mathf::FloorToInt(fx), y0 = Mathf::FloorToInt(fy);
    const float tx = fx - float(x0), ty = fy - float(y0);
    auto c = [&](int x, int y) { return Color::FromBytes(GetPixel(x, y)); };
    return Color::Lerp(Color::Lerp(c(x0, y0), c(x0 + 1, y0), tx), Color::Lerp(c(x0, y0 + 1), c(x0 + 1, y0 + 1), tx),
                       ty);
}

}  // namespace bc
