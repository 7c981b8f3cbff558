#pragma once
// The guide over the player's vehicle in the outside view: an arrow that
// floats above the vehicle and points along the ground at what is next to
// pass, the live gate or, once every gate is behind, the finish. The camera
// rig finds it by its name, "Player Arrow", and hides it in the helmet view.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace bc {

class GameplayController;

class PlayerArrow : public Component {
public:
    Ref<GameplayController> gameplay;  // found in the scene when not set
    float heightAbove = 3.2f;  // metres over the vehicle's origin

    void LateUpdate() override;

    // Where the arrow points: false when the level has nothing left to pass.
    bool NextTarget(Vector3& target) const;
};

}  // namespace bc
