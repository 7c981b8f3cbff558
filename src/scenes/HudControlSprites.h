#pragma once
// Sprites of the in-level controls, painted in code once a run: steering
// arrows, the gas and brake pedals and the pause and reset icons. Each hold
// control has a pressed look too (sunken and lit), so a finger sees what it
// holds. All are transparent outside their shape, with soft edges.
#include <memory>

#include "platform/render/Texture.h"

namespace bc::scenes {

enum class HudControl { LeftArrow, RightArrow, GasPedal, BrakePedal, Pause, Reset };

// The control's sprite, raised (`pressed` false) or held down.
std::shared_ptr<Texture> ControlSprite(HudControl control, bool pressed = false);

// Whether (x, y), in the sprite's unit square centred on the origin (y up),
// lies on the white arrow of a right-pointing steering arrow.
bool OnRightArrow(float x, float y);

}  // namespace bc::scenes
