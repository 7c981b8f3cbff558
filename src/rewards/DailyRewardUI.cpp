/*
 * Dresses the cell of the claimable day: recolours its heading, moves the glow object it is handed
 * into the cell, and sets the picture, name and amount beating.
 */
#include "rewards/DailyRewardUI.h"

#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "menus/ScaleUpDown.h"

namespace bc {
namespace {

void Pulse(Component* c) {
    if (!c) return;
    GameObject& o = c->gameObject();
    // RefreshClaim can mark the same cell again, and the check keeps a second ScaleUpDown from
    // being added.
    if (!o.GetComponent<ScaleUpDown>()) o.AddComponent<ScaleUpDown>();
}

}  // namespace

void DailyRewardUI::MarkAsClaim(GameObject& glow) {
    if (Text* heading = Heading.get()) {
        heading->color = kTodayColour;
        heading->text = "Today";
    }
    glow.SetActive(true);
    glow.transform().SetParent(&transform(), false);
    glow.transform().SetLocalPosition({0, 0, 0});
    if (auto* rect = glow.GetComponent<RectTransform>()) rect->anchoredPosition = {0, 0};
    Pulse(Icon.get());
    Pulse(Name.get());
    Pulse(Ammount.get());
}

}  // namespace bc
