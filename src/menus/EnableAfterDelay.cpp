/*
 * Does the delayed switch-on: the timer set in Start calls Enable by name.
 */
#include "menus/EnableAfterDelay.h"

namespace bc {

void EnableAfterDelay::Enable() {
    for (const Ref<GameObject>& target : Objects)
        if (GameObject* o = target.get()) o->SetActive(true);
}

}  // namespace bc
