/*
 * Reads the pick from the panel if set, otherwise from the screen, and each LateUpdate fits the
 * frame to the picked card.
 */
#include "scenes/LevelPickFrame.h"

#include "platform/ui/RectTransform.h"

namespace bc::scenes {

int LevelPick::Level() const {
    if (const LevelSelection* p = panel.get()) return p->sLevelNo;
    if (const SelectionSceneButtons* s = screen.get()) return s->sLevelNo;
    return -1;
}

const std::vector<Ref<GameObject>>* LevelPick::Cards() const {
    if (const LevelSelection* p = panel.get()) return &p->LevelButtons;
    if (const SelectionSceneButtons* s = screen.get()) return &s->LevelButtons;
    return nullptr;
}

GameObject* LevelPick::Card(int level) const {
    const std::vector<Ref<GameObject>>* cards = Cards();
    // Rejects the -1 of an unset pick before the cast below, which would wrap it to a huge index.
    if (!cards || level < 0 || level >= static_cast<int>(cards->size())) return nullptr;
    return (*cards)[static_cast<std::size_t>(level)].get();
}

void LevelPickFrame::LateUpdate() {
    GameObject* f = frame.get();
    if (!f) return;
    GameObject* card = pick.Card(pick.Level());
    // The picked card may sit on a page not on show.
    const bool visible = card && card->activeInHierarchy();
    // Placement is copied only when the card or its visibility changes, so this relies on a card
    // staying put while shown.
    if (card == shown_ && visible == visible_) return;
    shown_ = card;
    visible_ = visible;
    f->SetActive(visible);
    if (!visible) return;
    RectTransform* from = card->GetComponent<RectTransform>();
    RectTransform* to = f->GetComponent<RectTransform>();
    if (!from || !to) return;
    to->SetAnchors(from->anchorMin, from->anchorMax);
    to->anchoredPosition = from->anchoredPosition;
    // A 170 by 130 sizeDelta becomes 184 by 144, 7 past each edge with a centred pivot.
    to->sizeDelta = from->sizeDelta + Vector2{14, 14};
}

}  // namespace bc::scenes
