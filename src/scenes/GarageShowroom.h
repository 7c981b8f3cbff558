#pragma once
// The garage's stage in the menu scene: a lit turntable with the game's
// vehicles on it (one shown at a time) on the menu's backdrop, whose ground,
// road and trees the selection controller dresses at random with the sky
// kit and the weather; the menu camera orbits it.
#include <vector>

#include "platform/core/Ref.h"

namespace bc {
class GameObject;
class Scene;
}  // namespace bc

namespace bc::scenes {

struct Showroom {
    std::vector<Ref<GameObject>> vehicles;  // in the shared vehicle order, all switched off
};

// `camera` is the menu camera: it gets the blur and an orbit around the
// stage where it has none. Build the menu's backdrop first.
Showroom BuildShowroom(Scene& scene, GameObject& camera);

}  // namespace bc::scenes
