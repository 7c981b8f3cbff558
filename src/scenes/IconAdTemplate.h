#pragma once
// The cross-promotion icon the advertising layer copies into a scene.
#include "platform/core/Template.h"

namespace bc::scenes {

// "IconAd": a canvas over the scene with the "Icon" button (top right
// unless the scene has an "IconAdPosition" marker).
Template IconAdTemplate();

}  // namespace bc::scenes
