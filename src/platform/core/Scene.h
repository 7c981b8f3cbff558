#pragma once
// A scene: the root objects of one level or menu, and the per-scene systems
// (such as the physics world) created with it and freed with it.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bc {

// Per-scene machinery the engine steps, e.g. the physics world.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // After every component's FixedUpdate, once per fixed step (seconds).
    virtual void FixedStep(float /*dt*/) {}
};

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // Whether this is the scene being played (a scene staged by a background
    // load is not live until it is switched in).
    bool live() const { return live_; }

    GameObject& CreateObject(std::string_view objectName, Transform* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    // Finds by a plain name or a path "Parent/Child" anywhere in the tree
    // (roots first, then depth first); inactive objects included.
    GameObject* Find(std::string_view pathOrName) const;
    // Active objects only, as scene code expects.
    GameObject* FindWithTag(std::string_view tag) const;
    void FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& r : roots_)
            if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        for (const auto& r : roots_) r->GetComponentsInChildren<T>(out, includeInactive);
    }

    // The scene's system of type S, created on first use.
    template <class S>
    S& System() {
        if (S* s = FindSystem<S>()) return *s;
        auto owned = std::make_unique<S>(*this);
        S& s = *owned;
        systems_.push_back({typeid(S), std::move(owned)});
        return s;
    }
    template <class S>
    S* FindSystem() const {
        for (const auto& [type, system] : systems_)
            if (type == typeid(S)) return static_cast<S*>(system.get());
        return nullptr;
    }
    void StepSystems(float dt);

    // While a build scope is open, components added to this scene wait for
    // their Awake until the scope closes, so builders can set fields first
    // (as a scene file would be read before anything wakes up).
    class BuildScope {
    public:
        explicit BuildScope(Scene& scene);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Scene& scene_;
    };
    bool deferringAwake() const { return buildDepth_ > 0 || !live_; }

private:
    friend class GameObject;
    friend class Engine;
    friend class Transform;

    void DeferAwake(Component& c) { pendingAwake_.emplace_back(c); }
    void WakePending();
    void TearDown();
    std::unique_ptr<GameObject> DetachRoot(GameObject& object);
    void AdoptRoot(std::unique_ptr<GameObject> object);

    std::string name_;
    bool live_ = false;
    int buildDepth_ = 0;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<std::pair<std::type_index, std::unique_ptr<SceneSystem>>> systems_;
    std::vector<Ref<Component>> pendingAwake_;
};

}  // namespace bc
