#pragma once
// Puts the player's stored settings into effect when its scene starts
// (volume, music and effects levels, graphics quality), so they hold from
// the first frame, not only once the settings screen has been opened.
#include "platform/core/Component.h"

namespace bc {

class ApplyStoredSettings : public Component {
public:
    void Awake() override;
};

}  // namespace bc
