#pragma once
// The vehicle's damage, 0 to 100, raised when parts break off or a mirror
// shatters. It drives a percentage read-out, a five-segment bar that turns
// red step by step and a smoke effect above 80. Damage changes neither the
// driving nor the level result. One per gameplay scene, on the object tagged
// "DamageManager".
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace bc {

class Scene;

class DamageManager : public Component {
public:
    static float damageScore;  // shared by the process; reset when a level starts

    Ref<GameObject> innerHealthImage;  // not changed by the damage model
    Ref<Text> healthPercentage;
    std::int32_t totalHealthValue = 100;  // damage that counts as 100 %
    Ref<GameObject> Smoke;
    bool isCriticalDamage = false;  // above 80 and below 90 after the last increase
    Ref<GameObject> Chunk1, Chunk2, Chunk3, Chunk4, Chunk5;  // bar segments, each with an Image

    void Start() override;

    void increaseDamageScore(float score);

    // The manager on the scene's object tagged "DamageManager", if any, also
    // while that object is switched off.
    static DamageManager* FindIn(const Scene& scene);
};

}  // namespace bc
