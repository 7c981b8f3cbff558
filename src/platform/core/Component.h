#pragma once
// A component sits on a scene object; the engine calls its lifecycle steps at
// fixed moments of the frame. Override only the steps a type needs: the
// engine lists a component for a per-frame step only if its type overrides it.
#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "platform/core/Coroutine.h"
#include "platform/core/Messages.h"
#include "platform/core/Object.h"

namespace bc {

class GameObject;
class Transform;
class Collider;
struct Collision;

// Which per-frame steps a component type overrides (bit mask).
enum ComponentPhase : std::uint8_t {
    kPhaseFixedUpdate = 1,
    kPhaseUpdate = 2,
    kPhaseLateUpdate = 4,
    kPhaseGui = 8,
};

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Lifecycle steps, called by the engine.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Contacts, delivered by the physics after each fixed step.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    // The operations this type offers by name (BC_MESSAGES); none by default.
    virtual const MessageTable* messages() const { return nullptr; }
    // Runs the named operation; false when this type has none by that name.
    bool ReceiveMessage(std::string_view name);

    // Scheduled calls by name, in scaled game time (seconds).
    void Invoke(std::string_view name, float delaySeconds);
    void InvokeRepeating(std::string_view name, float delaySeconds, float intervalSeconds);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

    // Resumable routines owned by this component: stopped when it is destroyed
    // or its object goes inactive.
    CoroutineId StartCoroutine(Coroutine routine);
    void StopCoroutine(CoroutineId id);
    void StopAllCoroutines();

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    std::uint8_t phases() const { return phases_; }
    int executionOrder() const { return executionOrder_; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Engine;
    friend class Scene;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
    std::uint8_t phases_ = 0;
    int executionOrder_ = 0;
    std::array<std::int32_t, 4> phaseSlot_{-1, -1, -1, -1};  // index in the engine's phase lists
    std::int32_t startSlot_ = -1;  // index in the engine's queue of Starts to run, while queued
};

// Compile-time discovery of overridden steps: &T::Update has Component's type
// unless T (or a base between) overrides it.
template <class T>
constexpr std::uint8_t PhasesOf() {
    std::uint8_t m = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) m |= kPhaseFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= kPhaseUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) m |= kPhaseLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>) m |= kPhaseGui;
    return m;
}

}  // namespace bc
