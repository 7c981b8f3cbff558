#pragma once
// The picture behind the loading screen, painted in code once a run: a
// backcountry view at the end of the afternoon, with a dirt track running
// from the foot of the screen over the meadow towards hills, mountains and
// a low sun. Darker towards the bottom, where the progress bar sits.
#include <memory>

#include "platform/render/Texture.h"

namespace bc::scenes {

inline constexpr int kBackdropWidth = 640;
inline constexpr int kBackdropHeight = 360;

std::shared_ptr<Texture> LoadingBackdrop();

}  // namespace bc::scenes
