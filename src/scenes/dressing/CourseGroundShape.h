#pragma once
// The shape of a course's ground: noise hills and valleys scaled by the
// environment, climbing into valley sides away from the track, with a
// drivable corridor along the route whose height changes gently and which
// is level from side to side. Pure data, so it can be checked without a
// scene.
#include <cstdint>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/physics/HeightField.h"
#include "scenes/dressing/EnvironmentLook.h"
#include "scenes/dressing/RouteLine.h"

namespace bc::scenes {

struct CourseGroundShape {
    HeightField field;
    Vector3 origin;  // world position of sample (0,0)
    std::vector<float> routeDistance;  // per sample, metres from the route
};

namespace GroundShape {
inline constexpr int kCellsAlongLongestSide = 256;
inline constexpr float kMarginMetres = 80;  // around the route's bounds
inline constexpr float kFlatHalfWidthMetres = 9;  // level from side to side
inline constexpr float kBlendMetres = 26;  // from the corridor into the hills
inline constexpr float kMaxGradeDegrees = 6;  // along the route
}  // namespace GroundShape

CourseGroundShape ShapeCourseGround(const RouteLine& route, const EnvironmentLook& look, std::uint64_t seed);

}  // namespace bc::scenes
