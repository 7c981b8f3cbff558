#pragma once
// The colour of a course's ground, as one texture stretched over the whole
// terrain: low and high land, bare steep slopes, and the track itself with
// its wheel ruts, mottled so it reads as ground rather than flat paint.
#include <cstdint>
#include <memory>

#include "platform/render/Texture.h"
#include "scenes/dressing/CourseGroundShape.h"

namespace bc::scenes {

inline constexpr int kGroundTexelsPerCell = 3;

std::shared_ptr<Texture> PaintCourseGround(const CourseGroundShape& ground, const RouteLine& route,
                                           const EnvironmentLook& look, std::uint64_t seed);

}  // namespace bc::scenes
