#pragma once
// A frame around the level card the level panel has picked: follows the
// panel's pick whenever it changes.
#include <vector>

#include "menus/LevelSelection.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bc::scenes {

class LevelPickFrame : public Component {
public:
    Ref<LevelSelection> panel;
    Ref<GameObject> frame;  // a child of the cards' parent, drawn over them
    void LateUpdate() override;

private:
    int shown_ = -1;
};

}  // namespace bc::scenes
