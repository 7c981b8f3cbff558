#pragma once
// The main menu's level panel: a card per level, locked from
// "UnlockedLevelsCount" on, the stars of the picked level's last completion,
// its picture in the preview, map pages, and the go button, shown only while
// the picked level is playable. Go stores the pick as "SelectedLevel".
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace bc {

class LevelSelection : public Component {
public:
    std::vector<Ref<GameObject>> stars;  // the preview's star images
    int sLevelNo = 0;
    int TotalLevels = 12;  // written to "TotalLevels" at start, then read back
    Ref<GameObject> LevelButtonsParent;
    std::vector<Ref<GameObject>> LevelButtons;  // in level order, each with a LevelSelectionButton
    int UnlockedLevelsCount = 0;
    int SelectedLevelButtonStyle = 0;
    bool NotUsed = false;
    std::vector<Ref<GameObject>> Maps;
    int currentMap = 0;
    Ref<GameObject> NextButton;
    Ref<GameObject> prevMapBtn;
    Ref<GameObject> NextMapBtn;
    Ref<Text> PreviewTitle;  // optional: "Level N" of the picked level

    BC_MESSAGES(LevelSelection, {"NextButtonPressed", &LevelSelection::NextButtonPressed},
                {"BackButtonPressed", &LevelSelection::BackButtonPressed}, {"NextMap", &LevelSelection::NextMap},
                {"PrevMap", &LevelSelection::PrevMap})

    void Start() override;

    void Stars(int level);
    void LevelDidSelected(int no);
    void NextButtonPressed();
    void BackButtonPressed();
    void NextMap();
    void PrevMap();

private:
    void ShowMap();
};

}  // namespace bc
