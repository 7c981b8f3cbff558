#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace bc {

GameObject::GameObject(Scene& scene, std::string_view objectName) : name(objectName), scene_(&scene) {}

GameObject::~GameObject() {
    // Children first, then components in reverse order of adding.
    transform_.firstChild_ = nullptr;  // nothing walks to children being freed
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool parentActive = !parent_ || parent_->activeInHierarchy();
    activeSelf_ = active;
    if (parentActive) PropagateActivation(active);
}

void GameObject::PropagateActivation(bool nowActive) {
    if (scene_->deferringAwake() && nowActive) {
        // Woken when the build scope closes or the scene goes live.
        return;
    }
    Engine* engine = Engine::TryCurrent();
    // Index loops: a step may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.isDestroying()) continue;
        if (nowActive) {
            if (!c.awoken_) {
                c.awoken_ = true;
                c.Awake();
            }
            if (c.enabled_ && !c.enableCalled_ && activeInHierarchy()) {
                c.enableCalled_ = true;
                c.OnEnable();
                if (!c.started_ && engine) engine->QueueStart(c);
            }
        } else {
            if (c.enableCalled_) {
                c.enableCalled_ = false;
                c.OnDisable();
            }
            if (engine) engine->coroutines().StopAll(c);
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        GameObject& child = *children_[i];
        if (child.activeSelf_) child.PropagateActivation(nowActive);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t phases, int order) {
    Component& c = *component;
    c.gameObject_ = this;
    c.phases_ = phases;
    c.executionOrder_ = order;
    components_.push_back(std::move(component));
    // The type's table of named operations is built on its first use: have
    // that be now, as the scene loads, not at a first scheduled call mid-drive.
    c.messages();
    Engine& engine = Engine::Current();
    engine.Register(c);
    if (scene_->deferringAwake()) {
        scene_->DeferAwake(c);
        return;
    }
    if (!activeInHierarchy()) return;  // wakes when the object is first activated
    c.awoken_ = true;
    c.Awake();
    if (c.enabled_ && activeInHierarchy() && !c.isDestroying()) {
        c.enableCalled_ = true;
        c.OnEnable();
        engine.QueueStart(c);
    }
}

GameObject& GameObject::CreateChild(std::string_view childName) { return scene_->CreateObject(childName, &transform_); }

void GameObject::SendMessage(std::string_view message) {
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (!components_[i]->isDestroying()) components_[i]->ReceiveMessage(message);
}

void GameObject::BroadcastMessage(std::string_view message) {
    SendMessage(message);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->BroadcastMessage(message);
}

void GameObject::Destroy(GameObject& object) { Engine::Current().MarkForDestroy(object); }
void GameObject::Destroy(Component& component) { Engine::Current().MarkForDestroy(component); }

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

}  // namespace bc
