/*
 * Polls the watched objects every frame and acts as soon as none of them is inactive.
 */
#include "menus/EnableWhenAllEnable.h"

namespace bc {

void EnableWhenAllEnable::LateUpdate() {
    for (const Ref<GameObject>& watched : ToCheck)
        if (GameObject* o = watched.get(); o && !o->activeInHierarchy()) return;
    for (const Ref<GameObject>& target : ToEnable)
        if (GameObject* o = target.get()) o->SetActive(true);
    // While this object stays, the targets are switched on again every frame.
    if (SelfDestructAfter) GameObject::Destroy(gameObject());
}

}  // namespace bc
