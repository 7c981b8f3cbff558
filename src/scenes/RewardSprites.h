#pragma once
// Sprites of the reward dialogues, painted in code once a run: a cut blue
// diamond, a white tick for claimed days and a patterned card back.
#include <memory>

#include "platform/render/Texture.h"

namespace bc::scenes {

std::shared_ptr<Texture> DiamondSprite();
std::shared_ptr<Texture> TickSprite();  // white on transparent: the image tints it
std::shared_ptr<Texture> CardBackSprite();

}  // namespace bc::scenes
