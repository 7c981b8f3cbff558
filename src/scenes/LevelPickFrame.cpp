/*
 * Compares the panel's pick with the last one handled and, on a change, copies the picked card's
 * anchors and position onto the frame, or hides the frame when no card matches.
 */
#include "scenes/LevelPickFrame.h"

#include "platform/ui/RectTransform.h"

namespace bc::scenes {

void LevelPickFrame::LateUpdate() {
    LevelSelection* l = panel.get();
    GameObject* f = frame.get();
    if (!l || !f || l->sLevelNo == shown_) return;
    shown_ = l->sLevelNo;
    const bool valid = shown_ >= 0 && shown_ < static_cast<int>(l->LevelButtons.size());
    GameObject* card = valid ? l->LevelButtons[std::size_t(shown_)].get() : nullptr;
    f->SetActive(card != nullptr);
    if (!card) return;
    RectTransform* from = card->GetComponent<RectTransform>();
    RectTransform* to = f->GetComponent<RectTransform>();
    if (!from || !to) return;
    to->SetAnchors(from->anchorMin, from->anchorMax);
    to->anchoredPosition = from->anchoredPosition;
    // 14 units larger each way: a 170x130 card gets 184x144.
    to->sizeDelta = from->sizeDelta + Vector2{14, 14};
}

}  // namespace bc::scenes
