#pragma once
// A scene object: name, tag, active state, components and children. It owns
// its components and its children; its scene owns it when it is a root.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ExecutionOrder.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace bc {

class Scene;

class GameObject final : public Object {
public:
    ~GameObject() override;

    std::string name;
    // Which of 32 layers its renderers draw on; each camera's cullingMask
    // picks the layers it shows (the driver's own vehicle, seen from inside).
    int layer = 0;

    const std::string& tag() const { return tag_; }
    void SetTag(std::string_view tag) { tag_ = tag; }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& c = *owned;
        Attach(std::move(owned), PhasesOf<T>(), ExecutionOrder::Of(typeid(T)));
        return c;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroying()) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroying()) out.push_back(t);
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* parent() const { return parent_; }

    // Creates a child object (active, at the parent's origin).
    GameObject& CreateChild(std::string_view childName);

    // Runs the named operation on every component that offers it; unknown
    // names are ignored.
    void SendMessage(std::string_view message);
    // The same on this object and all its descendants.
    void BroadcastMessage(std::string_view message);

    // Marks the object for destruction at the end of the frame.
    static void Destroy(GameObject& object);
    static void Destroy(Component& component);

    // Scene objects are made by Scene::CreateObject or CreateChild.
    GameObject(Scene& scene, std::string_view objectName);

private:
    friend class Scene;
    friend class Transform;
    friend class Engine;
    friend class Component;

    void Attach(std::unique_ptr<Component> component, std::uint8_t phases, int order);
    // Runs Awake/OnEnable or OnDisable on the subtree after an activation change.
    void PropagateActivation(bool nowActive);
    void SetSceneRecursive(Scene* scene);

    std::string tag_ = "Untagged";
    Scene* scene_;
    GameObject* parent_ = nullptr;
    bool activeSelf_ = true;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    GetComponents<T>(out);
    for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace bc
