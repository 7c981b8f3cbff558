/*
 * Connects a component to the engine's services: switching on and off, operations called by name
 * at once or later, and coroutines. The component passes itself as owner to the scheduler and the
 * coroutine runner, which lets its destructor withdraw whatever is still pending. Apart from that
 * destructor, these services are reached through the current engine, so one must exist when they
 * are used.
 */
#include "platform/core/Component.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace bc {

Component::~Component() {
    // There may be no engine left at this point. When there is one, leftover calls or coroutines
    // would otherwise run on a destroyed object.
    if (Engine* e = Engine::TryCurrent()) {
        e->Unregister(*this);
        e->scheduler().CancelAll(*this);
        e->coroutines().StopAll(*this);
    }
}

Transform& Component::transform() const { return gameObject_->transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Awake, or on an inactive object, only the flag changes and no hook runs from here.
    if (!awoken_ || !gameObject_->activeInHierarchy()) return;
    if (enabled) {
        // Set before the hook, so a component that disables itself inside OnEnable still gets its
        // OnDisable.
        enableCalled_ = true;
        OnEnable();
        if (!started_) Engine::Current().QueueStart(*this);
    } else if (enableCalled_) {
        enableCalled_ = false;
        OnDisable();
    }
}

bool Component::ReceiveMessage(std::string_view name) {
    const MessageTable* table = messages();
    if (!table) return false;
    const MessageTable::Entry* entry = table->Find(name);
    if (!entry) return false;
    MessageTable::Run(*entry, *this);
    return true;
}

void Component::Invoke(std::string_view name, float delaySeconds) {
    Engine& e = Engine::Current();
    // The due time is absolute on the scaled clock: a delay of 2 asked for at 10 falls due at 12.
    // The zero interval means no repeat.
    e.scheduler().Schedule(*this, name, e.clock().time + delaySeconds, 0);
}

void Component::InvokeRepeating(std::string_view name, float delaySeconds, float intervalSeconds) {
    Engine& e = Engine::Current();
    if (intervalSeconds <= 0) {
        Log::Warning("InvokeRepeating of " + std::string(name) + " needs a positive interval; calling it once");
    }
    e.scheduler().Schedule(*this, name, e.clock().time + delaySeconds, intervalSeconds);
}

void Component::CancelInvoke(std::string_view name) { Engine::Current().scheduler().Cancel(*this, name); }
void Component::CancelInvoke() { Engine::Current().scheduler().CancelAll(*this); }
bool Component::IsInvoking(std::string_view name) const {
    return Engine::Current().scheduler().IsScheduled(*this, name);
}
bool Component::IsInvoking() const { return Engine::Current().scheduler().IsScheduled(*this); }

CoroutineId Component::StartCoroutine(Coroutine routine) {
    // Only the object's state counts here, so a disabled component on an active object can still
    // start one. The id 0 tells the caller that nothing started.
    if (!gameObject_->activeInHierarchy()) {
        Log::Warning("Coroutine could not start: object " + gameObject_->name + " is inactive");
        return 0;
    }
    return Engine::Current().coroutines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(CoroutineId id) { Engine::Current().coroutines().Stop(id); }
void Component::StopAllCoroutines() { Engine::Current().coroutines().StopAll(*this); }

}  // namespace bc
