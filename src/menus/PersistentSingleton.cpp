#include "menus/PersistentSingleton.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace bc {

Ref<PersistentSingleton>& PersistentSingleton::instance() {
    // A weak handle: it reads empty once the holder is gone (an engine torn down between tests).
    static Ref<PersistentSingleton> held;
    return held;
}

void PersistentSingleton::Awake() {
    PersistentSingleton* current = instance().get();
    if (current && current != this) {
        GameObject::Destroy(gameObject());
        return;
    }
    if (!current) Log::Info("This Will Get Called One Time Only, No Matter What Happens");
    instance() = this;
    Engine::Current().DontDestroyOnLoad(gameObject());
}

PersistentSingleton& PersistentSingleton::Instance() {
    if (PersistentSingleton* held = instance().get()) return *held;
    Engine& engine = Engine::Current();
    if (PersistentSingleton* found = engine.FindObjectOfType<PersistentSingleton>(true)) {
        instance() = found;
        return *found;
    }
    // Made outside any build scope, so it wakes (and takes the role) at once.
    return engine.activeScene().CreateObject(kObjectName).AddComponent<PersistentSingleton>();
}

}  // namespace bc
