#pragma once
// The 3D scene behind the main menu: the player's vehicle on show on a
// forest clearing under the forest sky, and the menu camera orbiting it.
namespace bc {
class GameObject;
class Scene;
}  // namespace bc

namespace bc::scenes {

// Builds "Backdrop" (ground and trees), "DisplayVehicle/<vehicle>" and
// "MainCamera" (Camera, AudioListener, BlurEffect off, RG_RotateAround);
// returns the camera.
GameObject& BuildMenuBackdrop(Scene& scene);

}  // namespace bc::scenes
