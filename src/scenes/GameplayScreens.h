#pragma once
// The screens over a level: the objective before the start, the pause
// screen, the result panel with its stars, the complete and time-up screens,
// and the dialogue that asks before leaving the level. They wear the menus'
// painted cards and buttons, so a level looks like the same game.
#include "levelplay/GameplayController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"

namespace bc::scenes {

// Every screen under `canvas`, bound to `gp`'s buttons and texts.
void BuildGameplayScreens(GameObject& canvas, GameplayController& gp);

// "ExitDialogue": copied into the level by its back key.
Template GameplayExitDialogue();

}  // namespace bc::scenes
