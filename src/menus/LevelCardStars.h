#pragma once
// The stars on one level card: as many shown as the level's last completion
// earned ("StarsOfLevel" + Level), read when the card starts.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bc {

class LevelCardStars : public Component {
public:
    int Level = 0;
    std::vector<Ref<GameObject>> Stars;  // the earned ones, in order
    void Start() override;
};

}  // namespace bc
