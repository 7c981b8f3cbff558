#pragma once
// What stands around the menu's clearing beyond the trees: a ring of cliffs,
// dry-stone walls behind the stage, and the thunderstorm (a low cloud deck,
// lightning and its thunder), hidden until a storm is drawn.
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"

namespace bc::scenes {

struct Surroundings {
    std::shared_ptr<Material> cliff, wall;  // the backdrop re-dresses these
    GameObject* storm = nullptr;
};

Surroundings BuildShowroomSurroundings(GameObject& room);

}  // namespace bc::scenes
