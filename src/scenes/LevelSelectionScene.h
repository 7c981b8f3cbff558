#pragma once
// "LevelSelection", the level screen of its own that the menu's Levels
// button opens: the level buttons in the layout the gameplay settings
// choose, a play button and a back button.
namespace bc::scenes {

void RegisterLevelSelectionScene();

}  // namespace bc::scenes
