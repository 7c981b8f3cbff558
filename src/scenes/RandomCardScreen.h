#pragma once
// The card-pick screen of a completed level: three face-down cards, one
// pick pays a gift of the played level's tier, then a done button leads
// on to the complete screen.
#include "levelplay/GameplayScreensHandler.h"
#include "platform/core/GameObject.h"

namespace bc::scenes {

// Builds the screen (hidden) and sets the screens handler up for it when
// the card gift set-up names `playedLevel` a gift level.
GameObject& BuildRandomCardScreen(Scene& scene, GameplayScreensHandler& screens, int playedLevel);

}  // namespace bc::scenes
