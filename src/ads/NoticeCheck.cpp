#include "ads/NoticeCheck.h"

#include <string>

#include "ads/InformationDialogueHandler.h"
#include "ads/PrivacyPolicyHandler.h"
#include "ads/RatingDialogueHandler.h"
#include "ads/UpdateDialogueHandler.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace bc {
namespace {

// Framework dialogues are cards over a dimmed scene: two at once would show
// one through the other, so a notice waits for the one on screen to close.
bool DialogueShown(const Scene& scene) {
    return scene.FindObjectOfType<RatingDialogueHandler>() || scene.FindObjectOfType<InformationDialogueHandler>() ||
        scene.FindObjectOfType<PrivacyPolicyHandler>() || scene.FindObjectOfType<UpdateDialogueHandler>();
}

}  // namespace

bool ShowNoticeIfRaised(bool& flag, const Template& dialogue, Ref<GameObject>& instance, Component& owner,
                        const char* what) {
    if (!flag || DialogueShown(owner.gameObject().scene())) return false;
    flag = false;
    if (!dialogue) {
        Log::Warning(std::string("The ") + what + " notice has no dialogue to show");
        return false;
    }
    instance = &dialogue.InstantiateInto(owner.gameObject().scene());
    return true;
}

}  // namespace bc
