/*
 * Turns a raised flag into one queued request whose dialogue is instantiated only when its turn
 * comes.
 */
#include "ads/NoticeCheck.h"

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace bc {

bool ShowNoticeIfRaised(bool& flag, const Template& dialogue, Ref<GameObject>& instance, Component& owner,
                        const Notice& notice) {
    if (!flag) return false;
    // Lowered before the template check, so a missing dialogue is logged once and not every frame.
    flag = false;
    if (!dialogue) {
        Log::Warning(std::string("The ") + notice.what + " notice has no dialogue to show");
        return false;
    }
    GameObject& object = owner.gameObject();
    // The callback keeps references, so `dialogue` and `instance` must live as long as `owner`,
    // whose end drops the request.
    DialogueQueue::Request(
        notice.kind, object,
        [&dialogue, &instance, &object]() -> GameObject* {
            instance = &dialogue.InstantiateInto(object.scene());
            return instance.get();
        },
        DialogueQueue::CloseWith(notice.close));
    return true;
}

}  // namespace bc
