#include "scenes/dressing/CourseGroundShape.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ParallelFor.h"
#include "platform/core/ValueNoise.h"
#include "platform/math/Mathf.h"

namespace bc::scenes {
namespace {

constexpr float kHillSizeMetres = 140;  // across one noise feature
constexpr float kProfileStepMetres = 2;

struct Hills {
    const EnvironmentLook& look;
    ValueNoise noise;
    ValueNoise rimNoise;

    float At(Vector2 p, float distanceFromRoute) const {
        const float gain = 0.3f + 0.4f * Mathf::Clamp01(look.roughness);
        const float hills =
            look.heightAmplitude * 1.6f * noise.Fractal(p.x / kHillSizeMetres, p.y / kHillSizeMetres, 5, gain);
        // The valley sides: higher and more broken in some places than others.
        const float rim = look.rimHeight * Mathf::SmoothStep(0, 1, (distanceFromRoute - 35) / 85) *
            (0.75f + 0.35f * rimNoise.At(p.x / 90, p.y / 90));
        return Terraced(hills + rim);
    }

    // Ledges: flat treads joined by steep risers, as layered rock weathers.
    float Terraced(float h) const {
        if (look.terraceMetres <= 0) return h;
        const float q = h / look.terraceMetres, step = std::floor(q);
        return (step + Mathf::SmoothStep(0, 1, (q - step - 0.3f) / 0.4f)) * look.terraceMetres;
    }
};

// The corridor's height along the route: the hills under it, smoothed over
// tens of metres and held to a gentle grade.
std::vector<float> RouteProfile(const RouteLine& route, const Hills& hills) {
    const int n = std::max(2, int(std::ceil(route.length() / kProfileStepMetres)) + 1);
    std::vector<float> h(static_cast<std::size_t>(n)), tmp;
    for (int i = 0; i < n; ++i) h[std::size_t(i)] = hills.At(route.PointAt(float(i) * kProfileStepMetres), 0);
    constexpr int kRadius = 10;  // samples: +-20 m
    for (int pass = 0; pass < 3; ++pass) {
        tmp = h;
        for (int i = 0; i < n; ++i) {
            float sum = 0;
            for (int k = -kRadius; k <= kRadius; ++k) sum += tmp[std::size_t(std::clamp(i + k, 0, n - 1))];
            h[std::size_t(i)] = sum / float(2 * kRadius + 1);
        }
    }
    const float maxStep = std::tan(GroundShape::kMaxGradeDegrees * Mathf::Deg2Rad) * kProfileStepMetres;
    for (int i = 1; i < n; ++i)
        h[std::size_t(i)] =
            std::clamp(h[std::size_t(i)], h[std::size_t(i - 1)] - maxStep, h[std::size_t(i - 1)] + maxStep);
    for (int i = n - 2; i >= 0; --i)
        h[std::size_t(i)] =
            std::clamp(h[std::size_t(i)], h[std::size_t(i + 1)] - maxStep, h[std::size_t(i + 1)] + maxStep);
    return h;
}

float ProfileAt(const std::vector<float>& profile, float along) {
    const float g = std::clamp(along / kProfileStepMetres, 0.0f, float(profile.size() - 1));
    const auto i = std::min(std::size_t(g), profile.size() - 2);
    const float t = g - float(i);
    return profile[i] + (profile[i + 1] - profile[i]) * t;
}

}  // namespace

CourseGroundShape ShapeCourseGround(const RouteLine& route, const EnvironmentLook& look, std::uint64_t seed) {
    using namespace GroundShape;
    const Hills hills{look, ValueNoise(seed), ValueNoise(seed ^ 0x5bd1e995u)};
    const std::vector<float> profile = RouteProfile(route, hills);
    // The ground at the start line sits at y = 0, where the course data
    // expects it.
    const float startHeight = ProfileAt(profile, route.startAlong());

    // Square, centred on the course: a long thin course still has land out
    // to its sides, so the view across the valley ends in hills, not sky.
    const Vector2 span = route.max() - route.min();
    const float side = std::max(span.x, span.y) + 2 * kMarginMetres;
    const Vector2 lo = (route.min() + route.max()) * 0.5f - Vector2{side, side} * 0.5f;
    const Vector2 size{side, side};
    CourseGroundShape out;
    HeightField& f = out.field;
    f.cellSize = std::max(1.0f, std::max(size.x, size.y) / float(kCellsAlongLongestSide));
    f.width = int(std::ceil(size.x / f.cellSize)) + 1;
    f.depth = int(std::ceil(size.y / f.cellSize)) + 1;
    f.heights.resize(std::size_t(f.width) * std::size_t(f.depth));
    out.routeDistance.resize(f.heights.size());
    out.origin = {lo.x, 0, lo.y};
    // Each row of the grid reads only the route and the hills and writes only
    // its own samples: the rows are shared out between a few threads.
    ParallelFor(std::size_t(f.depth), [&](std::size_t row) {
        const int z = int(row);
        for (int x = 0; x < f.width; ++x) {
            const Vector2 p = lo + Vector2{float(x), float(z)} * f.cellSize;
            const RouteLine::Nearest near = route.NearestTo(p);
            const float track = ProfileAt(profile, near.along);
            const float t = Mathf::SmoothStep(0, 1, (near.distance - kFlatHalfWidthMetres) / kBlendMetres);
            const float h =
                near.distance <= kFlatHalfWidthMetres ? track : Mathf::Lerp(track, hills.At(p, near.distance), t);
            const std::size_t i = std::size_t(z) * std::size_t(f.width) + std::size_t(x);
            f.heights[i] = h - startHeight;
            out.routeDistance[i] = near.distance;
        }
    });
    return out;
}

}  // namespace bc::scenes
