/*
 * Shows one button layout, settles how many of its children count as levels, and locks or unlocks
 * their cards. Start has to run first, since LevelDidSelected checks against the list and the
 * unlocked count built there. The pick stays in sLevelNo until NextButtonPressed writes it to the
 * preferences and loads the gameplay scene.
 */
#include "menus/SelectionSceneButtons.h"

#include <string>

#include "menus/LevelProgress.h"
#include "menus/LevelSelectionButton.h"
#include "menus/MainMenuManager.h"
#include "menus/QORNApplication.h"
#include "menus/QORNGameplaySettings.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace bc {

void SelectionSceneButtons::Start() {
    SelectedLevelButtonStyle = QORNGameplaySettings::getButtonsTypeInLevelSelectionIndex();
    NotUsed = true;
    for (const Ref<GameObject>& parent : LevelButtonStyleParents)
        if (parent) NotUsed = false;
    // Past this point at least one layout exists, which the fallback search below relies on to
    // stop inside the list.
    if (NotUsed) return;

    for (const Ref<GameObject>& parent : LevelButtonStyleParents) SetShown(parent, false);
    const int layouts = static_cast<int>(LevelButtonStyleParents.size());
    // The range is tested before the entry is read; an empty entry counts as a missing layout too.
    if (SelectedLevelButtonStyle < 0 || SelectedLevelButtonStyle >= layouts ||
        !LevelButtonStyleParents[std::size_t(SelectedLevelButtonStyle)]) {
        Log::Warning("Level-selection layout " + std::to_string(SelectedLevelButtonStyle) +
                     " does not exist; showing the first one");
        // Takes the first entry that is set: for a list of empty, A, B and a configured index of
        // 7, the search ends at 1.
        SelectedLevelButtonStyle = 0;
        while (!LevelButtonStyleParents[std::size_t(SelectedLevelButtonStyle)]) ++SelectedLevelButtonStyle;
    }
    LevelButtonsParent = LevelButtonStyleParents[std::size_t(SelectedLevelButtonStyle)];
    SetShown(LevelButtonsParent, true);
    GameObject& parent = *LevelButtonsParent.get();
    const int children = static_cast<int>(parent.children().size());

    TotalLevels = PlayerPrefs::GetInt("TotalLevels");
    Log::Info("Getting Total Levels " + std::to_string(TotalLevels));
    // The menu writes the count; until it has, or when it disagrees with the
    // layout, the layout's buttons are the levels there are.
    if (TotalLevels <= 0 || TotalLevels > children) {
        Log::Warning("\"TotalLevels\" is " + std::to_string(TotalLevels) + " but the layout has " +
                     std::to_string(children) + " level buttons; using " + std::to_string(children));
        TotalLevels = children;
    }
    UnlockedLevelsCount = LevelProgress::UnlockedLevels(TotalLevels);
    LevelButtons.clear();
    // Children beyond the count are left out. With 8 levels and 10 children, the last two cannot
    // be picked and their cards are neither locked nor unlocked here.
    for (int i = 0; i < TotalLevels; ++i) LevelButtons.emplace_back(parent.children()[std::size_t(i)].get());
    for (int i = 0; i < TotalLevels; ++i)
        if (auto* card = LevelButtons[std::size_t(i)]->GetComponent<LevelSelectionButton>()) {
            if (i < UnlockedLevelsCount) card->UnlockButton();
            else card->LockButton();
        }
    const int stored = LevelProgress::SelectedLevel(TotalLevels);
    // A stored pick that is still locked falls back to the first level.
    sLevelNo = stored < UnlockedLevelsCount ? stored : 0;
}

// `n` counts from 0, while the log line counts from 1. A button without a card is judged by the
// unlocked count alone; with a card, both the count and the card must allow it.
void SelectionSceneButtons::LevelDidSelected(int n) {
    const GameObject* button =
        n >= 0 && n < static_cast<int>(LevelButtons.size()) ? LevelButtons[std::size_t(n)].get() : nullptr;
    const LevelSelectionButton* card = button ? button->GetComponent<LevelSelectionButton>() : nullptr;
    if (!button || n >= UnlockedLevelsCount || (card && card->locked())) {
        Log::Info("Level " + std::to_string(n + 1) + " is locked");
        return;
    }
    sLevelNo = n;
}

void SelectionSceneButtons::NextButtonPressed() {
    // Stored before the load, so the pick is already in the preferences when the gameplay scene
    // starts.
    PlayerPrefs::SetInt("SelectedLevel", sLevelNo);
    QORNApplication::LoadLevel("Gameplay");
}

void SelectionSceneButtons::BackButtonPress() { QORNApplication::LoadLevel("MainMenu"); }

}  // namespace bc
