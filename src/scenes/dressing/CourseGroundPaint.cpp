#include "scenes/dressing/CourseGroundPaint.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/ParallelFor.h"
#include "platform/core/ValueNoise.h"
#include "platform/math/Mathf.h"

namespace bc::scenes {
namespace {

constexpr float kTrackHalfWidthMetres = 5.2f;
constexpr float kTrackEdgeMetres = 1.6f;  // soft verge

template <class T>
T Bilinear(const std::vector<T>& values, const HeightField& f, float x, float z) {
    const float gx = std::clamp(x / f.cellSize, 0.0f, float(f.width - 1)),
                gz = std::clamp(z / f.cellSize, 0.0f, float(f.depth - 1));
    const int x0 = std::min(int(gx), f.width - 2), z0 = std::min(int(gz), f.depth - 2);
    const float tx = gx - float(x0), tz = gz - float(z0);
    auto at = [&](int ix, int iz) { return values[std::size_t(iz) * std::size_t(f.width) + std::size_t(ix)]; };
    const T a = at(x0, z0) + (at(x0 + 1, z0) - at(x0, z0)) * tx;
    const T b = at(x0, z0 + 1) + (at(x0 + 1, z0 + 1) - at(x0, z0 + 1)) * tx;
    return a + (b - a) * tz;
}

Color Scaled(Color c, float s) { return {c.r * s, c.g * s, c.b * s, 1}; }

}  // namespace

std::shared_ptr<Texture> PaintCourseGround(const CourseGroundShape& ground, const RouteLine& route,
                                           const EnvironmentLook& look, std::uint64_t seed) {
    const HeightField& f = ground.field;
    const int w = std::min(1024, (f.width - 1) * kGroundTexelsPerCell);
    const int h = std::min(1024, (f.depth - 1) * kGroundTexelsPerCell);
    const float spanX = float(f.width - 1) * f.cellSize, spanZ = float(f.depth - 1) * f.cellSize;
    const float lo = f.minHeight(), range = std::max(1.0f, f.maxHeight() - lo);
    const ValueNoise mottle(seed * 31 + 7);
    // Land colour (height and steepness) per grid sample, blended between
    // samples below: the texture is several texels per cell.
    std::vector<Color> land(f.heights.size());
    for (int gz = 0; gz < f.depth; ++gz)
        for (int gx = 0; gx < f.width; ++gx) {
            const float dx = f.Height(gx + 1, gz) - f.Height(gx - 1, gz),
                        dz = f.Height(gx, gz + 1) - f.Height(gx, gz - 1);
            const float slopeDegrees = std::atan(std::sqrt(dx * dx + dz * dz) / (2 * f.cellSize)) * Mathf::Rad2Deg;
            const float rise = ((f.Height(gx, gz) - lo) / range - 0.2f) / 0.6f;
            Color c = Color::Lerp(look.terrainLow, look.terrainHigh, Mathf::SmoothStep(0, 1, rise));
            land[std::size_t(gz) * std::size_t(f.width) + std::size_t(gx)] =
                Color::Lerp(c, look.terrainSlope, Mathf::SmoothStep(0, 1, (slopeDegrees - 14) / 18));
        }
    std::vector<Color32> pixels(std::size_t(w) * std::size_t(h));
    // Each row reads only the land and writes only its own texels: the rows
    // are shared out between a few threads, and the picture is the same.
    ParallelFor(std::size_t(h), [&](std::size_t row) {
        const int j = int(row);
        for (int i = 0; i < w; ++i) {
            const float x = (float(i) + 0.5f) / float(w) * spanX, z = (float(j) + 0.5f) / float(h) * spanZ;
            Color c = Bilinear(land, f, x, z);
            const Vector2 world{ground.origin.x + x, ground.origin.z + z};
            // The grid's distances are close enough away from the track;
            // near it the ruts need the exact one.
            float d = Bilinear(ground.routeDistance, f, x, z);
            if (d < kTrackHalfWidthMetres + kTrackEdgeMetres + 2 * f.cellSize) d = route.DistanceTo(world);
            const float onTrack = 1 - Mathf::SmoothStep(0, 1, (d - kTrackHalfWidthMetres) / kTrackEdgeMetres);
            if (onTrack > 0) {
                // Two darker ruts where the wheels run, a lighter crown between.
                const float rut = 1 - Mathf::Clamp01(std::abs(d - 1.4f) / 0.9f);
                const Color track = Scaled(look.terrainRoute, 1.05f - 0.16f * rut);
                c = Color::Lerp(c, track, onTrack);
            }
            // Broad patches (meadow and bare earth, wind-packed snow) and fine grain.
            const float grain = 1 + 0.09f * mottle.At(world.x / 28, world.y / 28) +
                0.08f * mottle.At(world.x / 7, world.y / 7) + 0.07f * mottle.At(world.x / 1.6f, world.y / 1.6f);
            pixels[std::size_t(j) * std::size_t(w) + std::size_t(i)] = Scaled(c, grain).ToBytes();
        }
    });
    auto tex = Texture::FromPixels(w, h, std::move(pixels));
    tex->wrapMode = WrapMode::Clamp;
    return tex;
}

}  // namespace bc::scenes
