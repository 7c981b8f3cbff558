/*
 * Builds one centred text line near the foot of a screen, puts the canvas group, the fade and the
 * list of tips on that same object, and returns the component holding the tips so the caller can
 * set it up further.
 */
#include "scenes/DrivingTips.h"

#include "menus/HDK_UIFade.h"
#include "menus/RandomHelp.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "scenes/UiBuild.h"

namespace bc::scenes {

RandomHelp& DrivingTips(GameObject& parent, float height) {
    Text& line = Label(parent, "Tips", "", {0.5f, 0}, {0, height}, 26);
    line.gameObject().GetComponent<RectTransform>()->sizeDelta = {1000, 40};
    line.alignment = TextAnchor::MiddleCenter;
    line.color = Color{1, 0.96f, 0.88f, 0.9f};
    GameObject& o = line.gameObject();
    // Added ahead of the fade, so the group is already on the object when the fade arrives.
    o.AddComponent<CanvasGroup>();
    o.AddComponent<HDK_UIFade>();
    auto& tips = o.AddComponent<RandomHelp>();
    tips.texts = {
        "Every cone you knock costs stars: fewer cones, more stars.",
        "The gates open one at a time: follow the arrow to the next one.",
        "A quicker finish earns more coins.",
        "Space brakes; so does pressing against the way the wheels turn.",
        "Spend your coins on engine, brakes and grip in the garage.",
        "Broken parts raise the damage, but the run still counts.",
    };
    return tips;
}

}  // namespace bc::scenes
