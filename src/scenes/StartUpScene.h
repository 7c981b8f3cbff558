#pragma once
// "StartUp", the first scene of the game: the title over a filling bar for
// the start-up animation's time, then "MainMenu".
namespace bc::scenes {

inline constexpr const char* kStartUpSceneName = "StartUp";
void RegisterStartUpScene();

}  // namespace bc::scenes
