#pragma once
// One level of the gameplay scene, filled in the scene: its course, where
// the vehicle starts, the time allowed and its gate sequence.
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bc {

class GatesController;

struct LevelInfo {
    Ref<GameObject> LevelObject;  // checkpoints, gates, cones, finish
    Ref<GameObject> PlayerStartPosition;  // its transform is the start pose
    float LevelTime = 0;  // countdown ticks (1/60 s)
    int LevelReward = 0;  // kept with the level; scoring ignores it
    Ref<GatesController> gateController;
    // World height (metres) below which a vehicle has left the land for
    // good; it is then put back at its last reset point. Set by the scene
    // from the course's lowest ground.
    float FallOutHeight = -100;
};

}  // namespace bc
