#pragma once
// The meshes this folder adds to course objects live in children named
// "Dressing...", so that re-placing the course (SnapToGround) moves them
// with their owner instead of on their own.
#include <string_view>

#include "platform/core/GameObject.h"

namespace bc::scenes {

inline constexpr std::string_view kDressingPrefix = "Dressing";

inline bool IsDressing(const GameObject& o) { return std::string_view(o.name).starts_with(kDressingPrefix); }

}  // namespace bc::scenes
