#pragma once
// RGBA8 image made in code (procedural skies, sprites, patterns) or baked
// glyphs. Call MarkChanged() after editing pixels.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/GpuResource.h"

namespace bc {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp };

class Texture {
public:
    int width = 0, height = 0;
    std::vector<Color32> pixels;  // row 0 is the bottom row
    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Repeat;
    bool mipmaps = true;

    // Bad sizes or a short pixel array log an error and give a 1x1 magenta.
    static std::shared_ptr<Texture> FromPixels(int w, int h, std::vector<Color32> rgba);
    static std::shared_ptr<Texture> Solid(Color c);
    static std::shared_ptr<Texture> Checker(int size, int cells, Color a, Color b);
    // Smooth value noise between a and b (seeded, repeatable).
    static std::shared_ptr<Texture> Noise(int size, float scale, Color a, Color b, unsigned seed = 1);
    // Vertical gradient, bottom colour to top colour.
    static std::shared_ptr<Texture> Gradient(int w, int h, Color bottom, Color top);

    Color32 GetPixel(int x, int y) const;  // clamped
    // Bilinear sample at uv in [0,1] (clamped), as the GPU would.
    Color Sample(float u, float v) const;
    void MarkChanged() { ++version; }

    std::uint32_t version = 1;
    mutable std::unique_ptr<GpuResource> gpu;
    mutable std::uint32_t gpuVersion = 0;
};

}  // namespace bc
