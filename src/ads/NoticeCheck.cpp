#include "ads/NoticeCheck.h"

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace bc {

bool ShowNoticeIfRaised(bool& flag, const Template& dialogue, Ref<GameObject>& instance, Component& owner,
                        const char* what) {
    if (!flag) return false;
    flag = false;
    if (!dialogue) {
        Log::Warning(std::string("The ") + what + " notice has no dialogue to show");
        return false;
    }
    instance = &dialogue.InstantiateInto(owner.gameObject().scene());
    return true;
}

}  // namespace bc
