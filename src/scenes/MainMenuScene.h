#pragma once
// "MainMenu": the player's vehicle on show behind the main panel, with the
// garage, level and settings panels, the rate-us dialogue and the exit
// dialogue on the back key.
namespace bc::scenes {

void RegisterMainMenuScene();

}  // namespace bc::scenes
