#pragma once
// A level's gate sequence: the gates get a live collider one at a time, in
// driving order; each checkpoint passed opens the next. Also switches the
// level's victory effects on at the finish.
#include <cstddef>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bc {

class GatesController : public Component {
public:
    std::vector<Ref<GameObject>> Gates;  // each with a collider, in driving order
    std::vector<Ref<GameObject>> VictoryEffects;
    int currentGate = 0;  // gate whose collider was enabled last

    void Start() override;

    // Enables the next gate's collider; false when the last one is live already.
    bool AdvanceGate();
    void ShowVictoryEffects();

    static void SetGateCollider(const Ref<GameObject>& gate, bool enabled);
};

}  // namespace bc
