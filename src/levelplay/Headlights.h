#pragma once
// The driven vehicle's headlights in the dark: pools of light kept on the
// road ahead of whichever vehicle the gameplay controller is driving. Each
// pool is a point light of the object's light set-up, so it is on exactly
// when its set-up (the night, the rain) is on.
#include <vector>

#include "levelplay/GameplayController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/render/Light.h"

namespace bc {

class Headlights : public Component {
public:
    struct Pool {
        Ref<Light> light;
        Vector3 offset;  // in the vehicle's space: +z ahead, +y up
    };
    Ref<GameplayController> gameplay;
    std::vector<Pool> pools;

    void LateUpdate() override;
};

}  // namespace bc
