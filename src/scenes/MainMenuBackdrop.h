#pragma once
// The 3D scene behind the main menu: a forest clearing under the forest sky
// (the garage puts its stage and vehicles on it), and the menu camera
// orbiting the middle of it.
namespace bc {
class GameObject;
class Scene;
}  // namespace bc

namespace bc::scenes {

// Builds "Backdrop" (ground and trees) and "MainCamera" (Camera,
// AudioListener, BlurEffect off, RG_RotateAround); returns the camera.
GameObject& BuildMenuBackdrop(Scene& scene);

}  // namespace bc::scenes
