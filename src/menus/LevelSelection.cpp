/*
 * Start locks or unlocks the cards from the saved count, then makes the first pick through
 * LevelDidSelected, which refreshes the stars, picture, title and go button. The last playable
 * pick is held in sLevelNo and reaches the saved settings only when NextButtonPressed stores it.
 * Map paging is separate: NextMap and PrevMap move currentMap, and ShowMap makes the page match.
 */
#include "menus/LevelSelection.h"

#include <string>

#include "menus/LevelProgress.h"
#include "menus/LevelSelectionButton.h"
#include "menus/MainMenuManager.h"
#include "menus/QORNApplication.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace bc {
namespace {
// Null covers a bad index, an unset reference and an object without the button component, so
// callers need a single check.
LevelSelectionButton* CardAt(const std::vector<Ref<GameObject>>& cards, int index) {
    if (index < 0 || index >= static_cast<int>(cards.size())) return nullptr;
    GameObject* o = cards[static_cast<std::size_t>(index)].get();
    return o ? o->GetComponent<LevelSelectionButton>() : nullptr;
}
}  // namespace

void LevelSelection::Start() {
    PlayerPrefs::SetInt("TotalLevels", TotalLevels);
    NotUsed = true;
    TotalLevels = PlayerPrefs::GetInt("TotalLevels");
    Log::Info("Getting Total Levels " + std::to_string(TotalLevels));
    UnlockedLevelsCount = LevelProgress::UnlockedLevels(TotalLevels);
    // A mismatch is only logged: levels without a card are skipped below, and cards past the total
    // keep their lock state from the scene.
    if (static_cast<int>(LevelButtons.size()) != TotalLevels)
        Log::Warning("The level panel has " + std::to_string(LevelButtons.size()) + " cards for " +
                     std::to_string(TotalLevels) + " levels");
    for (int i = 0; i < TotalLevels; ++i)
        if (LevelSelectionButton* card = CardAt(LevelButtons, i)) {
            // The count is one past the last open index: with 3 unlocked, cards 0 to 2 open and
            // card 3 locks.
            if (i < UnlockedLevelsCount) card->UnlockButton();
            else card->LockButton();
        }
    // Opens on the level last chosen, as long as it is still playable.
    const int stored = LevelProgress::SelectedLevel(TotalLevels);
    // Must follow the loop, since LevelDidSelected reads the card's lock. With 3 unlocked, a
    // stored 5 falls back to 0.
    LevelDidSelected(stored < UnlockedLevelsCount ? stored : 0);
}

void LevelSelection::Stars(int level) {
    // All off first, so stars from the previous pick do not linger when the new level earned
    // fewer.
    for (const Ref<GameObject>& s : stars) SetShown(s, false);
    const int earned = LevelProgress::StarsOf(level);
    for (int i = 0; i < earned && i < static_cast<int>(stars.size()); ++i)
        SetShown(stars[static_cast<std::size_t>(i)], true);
}

void LevelSelection::LevelDidSelected(int no) {
    LevelSelectionButton* card = CardAt(LevelButtons, no);
    if (!card) {
        Log::Warning("The level panel has no card " + std::to_string(no));
        return;
    }
    // A locked card is still previewed, but sLevelNo keeps the last playable pick and the go
    // button is hidden.
    if (!card->locked()) {
        sLevelNo = no;
        SetShown(NextButton, true);
    } else {
        SetShown(NextButton, false);
    }
    Stars(no);
    if (Image* preview = card->LevelImage.get()) preview->sprite = card->LevelSprite;
    if (Text* title = PreviewTitle.get())
        title->text =
            card->locked() ? "Level " + std::to_string(no + 1) + " - locked" : "Level " + std::to_string(no + 1);
}

void LevelSelection::NextButtonPressed() { PlayerPrefs::SetInt("SelectedLevel", sLevelNo); }

void LevelSelection::BackButtonPressed() { QORNApplication::LoadLevel("MainMenu"); }

void LevelSelection::NextMap() {
    SetShown(prevMapBtn, true);
    // The index stops at the last page: with 3 pages, a press on page 2 stays there and hides the
    // next button.
    if (currentMap < static_cast<int>(Maps.size()) - 1) ++currentMap;
    else SetShown(NextMapBtn, false);
    ShowMap();
}

void LevelSelection::PrevMap() {
    SetShown(NextMapBtn, true);
    if (currentMap <= 0) SetShown(prevMapBtn, false);
    else --currentMap;
    ShowMap();
}

void LevelSelection::ShowMap() {
    for (const Ref<GameObject>& page : Maps) SetShown(page, false);
    // The range check matters when there are no pages, as currentMap is then still 0.
    if (currentMap >= 0 && currentMap < static_cast<int>(Maps.size()))
        SetShown(Maps[static_cast<std::size_t>(currentMap)], true);
}

}  // namespace bc
