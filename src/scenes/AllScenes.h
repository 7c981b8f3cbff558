#pragma once
// Puts every named scene of the game into the scene registry.
namespace bc::scenes {

void RegisterAll();
// The scene the game opens with.
const char* FirstScene();

}  // namespace bc::scenes
