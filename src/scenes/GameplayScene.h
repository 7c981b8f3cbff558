#pragma once
// "Gameplay": one level from start to result. Every course of
// content/levels/levels.json is built (switched off), with the vehicle, the
// cameras, the in-level controls and the pause, complete and fail screens;
// the gameplay controller switches on the stored level and vehicle.
namespace bc::scenes {

void RegisterGameplayScene();

}  // namespace bc::scenes
