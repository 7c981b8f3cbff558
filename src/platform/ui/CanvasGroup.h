#pragma once
// Fades and locks a whole UI subtree: alpha multiplies every graphic below;
// interactable = false greys out its controls; blocksRaycasts = false lets
// pointers pass through as if the subtree were not there.
#include "platform/core/Component.h"

namespace bc {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace bc
