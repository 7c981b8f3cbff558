#pragma once
// The pick of a level screen, read the same way for both: the main menu's
// level panel and the "LevelSelection" scene's screen. A frame follows it
// around the picked card, on the page on show only.
#include <vector>

#include "menus/LevelSelection.h"
#include "menus/SelectionSceneButtons.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bc::scenes {

// Set one of the two.
struct LevelPick {
    Ref<LevelSelection> panel;
    Ref<SelectionSceneButtons> screen;

    // -1 with neither.
    int Level() const;
    // The screen's cards in level order; null with neither.
    const std::vector<Ref<GameObject>>* Cards() const;
    GameObject* Card(int level) const;
};

class LevelPickFrame : public Component {
public:
    LevelPick pick;
    Ref<GameObject>
        frame;  // a sibling of the cards' parent or inside it, drawn over them, in the same frame of reference
    void LateUpdate() override;

private:
    const GameObject* shown_ = nullptr;
    bool visible_ = false;
};

}  // namespace bc::scenes
