#pragma once
// The shared step of the three notice checks: each frame, a raised flag of
// the advertising layer is lowered and the notice's dialogue is copied into
// the scene, so a notice shows once per raising, in the first scene that
// looks for it. While another framework dialogue is up, the flag waits.
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace bc {

class Component;

// Shows `dialogue` into `owner`'s scene when `flag` is up; true when it did.
bool ShowNoticeIfRaised(bool& flag, const Template& dialogue, Ref<GameObject>& instance, Component& owner,
                        const char* what);

}  // namespace bc
