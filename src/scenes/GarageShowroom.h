#pragma once
// The garage's stage in the menu scene: a lit turntable with the game's
// vehicles on it (one shown at a time), a backdrop of ground, road, cliffs
// and trees that the selection controller dresses at random, the sky kit
// and the weather, and the orbiting menu camera.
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

// `camera` is the menu camera: it gets the blur and the orbit around the stage.
Showroom BuildShowroom(Scene& scene, GameObject& camera);

}  // namespace bc::scenes
