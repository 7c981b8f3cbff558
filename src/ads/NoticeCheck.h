#pragma once
// The shared step of the three notice checks: each frame, a raised flag of
// the advertising layer is lowered and the notice's dialogue asks the
// dialogue queue for its turn in the scene, so a notice shows once per
// raising, in the first scene that looks for it.
#include "ads/DialogueQueue.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace bc {

class Component;

struct Notice {
    DialogueKind kind;
    const char* what;  // for the log
    const char* close;  // the handler's operation that closes it
};

// Asks for `dialogue` in `owner`'s scene when `flag` is up; true when it did.
bool ShowNoticeIfRaised(bool& flag, const Template& dialogue, Ref<GameObject>& instance, Component& owner,
                        const Notice& notice);

}  // namespace bc
