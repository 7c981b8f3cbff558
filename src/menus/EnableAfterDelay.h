#pragma once
// Switches its objects on `Delay` seconds of game time after it starts.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bc {

class EnableAfterDelay : public Component {
public:
    std::vector<Ref<GameObject>> Objects;  // unset entries are skipped
    float Delay = 0;  // seconds

    BC_MESSAGES(EnableAfterDelay, {"Enable", &EnableAfterDelay::Enable})

    void Start() override { Invoke("Enable", Delay); }
    void Enable();
};

}  // namespace bc
