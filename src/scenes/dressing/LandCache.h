#pragma once
// A course's land kept in the player's cache folder, so it is shaped and
// painted once and then read back on every later run: the shape by every
// run (it is what the wheels drive on), the paint only by runs that draw.
// An entry is found by a hash of everything it was made from (the route,
// the seed, the look's land and colours) and of the generator's version;
// anything missing, damaged or made otherwise is made again and replaced.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/render/Texture.h"
#include "scenes/dressing/CourseGroundShape.h"
#include "scenes/dressing/EnvironmentLook.h"

namespace bc::scenes::LandCache {

// Raise with any change to what ShapeCourseGround, RouteLine or
// PaintCourseGround make from the same inputs: older entries then no
// longer match and are made again.
inline constexpr std::uint32_t kGeneratorVersion = 1;

std::uint64_t ShapeKey(const std::vector<Vector3>& route, const EnvironmentLook& look, std::uint64_t seed);
std::uint64_t PaintKey(std::uint64_t shapeKey, const EnvironmentLook& look);

std::optional<CourseGroundShape> LoadShape(std::uint64_t key);
void StoreShape(std::uint64_t key, const CourseGroundShape& ground);
std::shared_ptr<Texture> LoadPaint(std::uint64_t key);
void StorePaint(std::uint64_t key, const Texture& paint);

// The entry names in the cache folder.
std::string ShapeEntryName(std::uint64_t key);
std::string PaintEntryName(std::uint64_t key);

}  // namespace bc::scenes::LandCache
