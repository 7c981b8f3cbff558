#pragma once
// "MainMenu", a stand-in until the real menu lands: one play button that
// stores the level to play and goes to "Gameplay" through the loading scene.
namespace bc::scenes {

void RegisterMainMenuScene();

}  // namespace bc::scenes
