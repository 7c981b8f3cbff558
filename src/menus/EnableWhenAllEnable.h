#pragma once
// Switches its targets on once every watched object is active (an empty
// watch list counts as all active), checked after the frame's other steps;
// then optionally removes its own object.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bc {

class EnableWhenAllEnable : public Component {
public:
    std::vector<Ref<GameObject>> ToCheck;  // unset entries are skipped
    std::vector<Ref<GameObject>> ToEnable;  // unset entries are skipped
    bool SelfDestructAfter = false;

    void LateUpdate() override;
};

}  // namespace bc
