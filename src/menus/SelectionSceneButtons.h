#pragma once
// The level-selection scene: one of several configured layouts of level
// buttons (chosen by the gameplay settings record), locked from
// "UnlockedLevelsCount" on; go stores the pick and starts the level.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bc {

class SelectionSceneButtons : public Component {
public:
    int sLevelNo = 0;
    int TotalLevels = 0;
    Ref<GameObject> LevelButtonsParent;  // the shown layout; its children are the level buttons
    std::vector<Ref<GameObject>> LevelButtons;  // built at start
    int UnlockedLevelsCount = 0;
    std::vector<Ref<GameObject>> LevelButtonStyleParents;  // one per layout
    int SelectedLevelButtonStyle = 0;
    bool NotUsed = false;

    BC_MESSAGES(SelectionSceneButtons, {"NextButtonPressed", &SelectionSceneButtons::NextButtonPressed},
                {"BackButtonPress", &SelectionSceneButtons::BackButtonPress})

    void Start() override;

    // Picks a level; a locked or missing one is refused and the pick stays.
    void LevelDidSelected(int n);
    void NextButtonPressed();
    void BackButtonPress();
};

}  // namespace bc
