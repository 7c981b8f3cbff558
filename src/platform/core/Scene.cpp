/*
 * Holds a scene's object tree by ownership: roots sit in roots_, every other object in its
 * parent's children_, and the searches walk those lists recursively. Components put off in
 * pendingAwake_ are woken when the outermost build scope closes on a live scene. Teardown goes
 * over the whole tree twice before it frees anything, and DetachRoot and AdoptRoot pass the
 * ownership of a root out and in when objects are moved.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace bc {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() { TearDown(); }

GameObject& Scene::CreateObject(std::string_view objectName, Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, objectName);
    GameObject& o = *owned;
    if (parent) {
        GameObject& p = parent->gameObject();
        // The parent is recorded on the object and on its transform, and LinkUnder adds the child
        // to the list used to mark poses stale. All of these must agree with children_.
        o.parent_ = &p;
        o.transform_.parent_ = parent;
        o.transform_.LinkUnder(*parent);
        // The parent's scene wins, even when it is not the scene this was called on.
        o.scene_ = p.scene_;
        p.children_.push_back(std::move(owned));
    } else {
        roots_.push_back(std::move(owned));
    }
    return o;
}

namespace {
// Compares all siblings before going down: with roots A (holding a child X) and X, looking for "X"
// gives the root.
GameObject* FindByName(const std::vector<std::unique_ptr<GameObject>>& objects, std::string_view name) {
    for (const auto& o : objects)
        if (o->name == name) return o.get();
    for (const auto& o : objects)
        if (GameObject* found = FindByName(o->children(), name)) return found;
    return nullptr;
}

// With a list, matches are appended and the result stays null, so the walk runs to its end;
// without one the first match stops it. An inactive or dying object hides its whole subtree.
GameObject* FindTagged(const std::vector<std::unique_ptr<GameObject>>& objects, std::string_view tag,
                       std::vector<GameObject*>* all) {
    for (const auto& o : objects) {
        if (!o->activeSelf() || o->isDestroying()) continue;
        if (o->CompareTag(tag)) {
            if (!all) return o.get();
            all->push_back(o.get());
        }
        if (GameObject* found = FindTagged(o->children(), tag, all)) return found;
    }
    return nullptr;
}
}  // namespace

namespace {
// The first object named like the path's head (roots first, then depth
// first) under which the rest of the path exists.
GameObject* FindPath(const std::vector<std::unique_ptr<GameObject>>& objects, std::string_view head,
                     std::string_view rest) {
    for (const auto& o : objects)
        if (o->name == head)
            if (Transform* t = o->transform().Find(rest)) return &t->gameObject();
    for (const auto& o : objects)
        if (GameObject* found = FindPath(o->children(), head, rest)) return found;
    return nullptr;
}
}  // namespace

GameObject* Scene::Find(std::string_view pathOrName) const {
    const auto slash = pathOrName.find('/');
    if (slash == std::string_view::npos) return FindByName(roots_, pathOrName);
    return FindPath(roots_, pathOrName.substr(0, slash), pathOrName.substr(slash + 1));
}

GameObject* Scene::FindWithTag(std::string_view tag) const { return FindTagged(roots_, tag, nullptr); }

void Scene::FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const { FindTagged(roots_, tag, &out); }

void Scene::StepSystems(float dt) {
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->FixedStep(dt);
}

Scene::BuildScope::BuildScope(Scene& scene) : scene_(scene) { ++scene_.buildDepth_; }

Scene::BuildScope::~BuildScope() {
    // Only the outermost scope wakes anything: closing an inner one takes the depth from 2 to 1. A
    // scene that is not live keeps its queue.
    if (--scene_.buildDepth_ == 0 && scene_.live_) scene_.WakePending();
}

void Scene::WakePending() {
    // Awake and OnEnable per object, in the order the components were added.
    Engine* engine = Engine::TryCurrent();
    for (std::size_t i = 0; i < pendingAwake_.size(); ++i) {
        Component* c = pendingAwake_[i].get();
        if (!c || c->isDestroying() || !c->gameObject().activeInHierarchy()) continue;
        if (!c->awoken_) {
            // Set before the call, so that a nested wake does not run Awake a second time.
            c->awoken_ = true;
            c->Awake();
            // An Awake may remove its own object; outside a frame that frees it at once.
            c = pendingAwake_[i].get();
            if (!c || c->isDestroying()) continue;
        }
        // Asked again because Awake may have disabled the component or deactivated its object.
        if (c->enabled_ && !c->enableCalled_ && c->gameObject().activeInHierarchy()) {
            c->enableCalled_ = true;
            c->OnEnable();
            if (!c->started_ && engine) engine->QueueStart(*c);
        }
    }
    pendingAwake_.clear();
}

void Scene::TearDown() {
    // Everything is told it is going away before anything is freed, so
    // OnDestroy steps can still read their neighbours.
    auto visit = [](auto& self, GameObject& o) -> void {
        for (auto& c : o.components_) {
            if (c->enableCalled_) {
                // Cleared first, which keeps OnDisable to one call for each OnEnable.
                c->enableCalled_ = false;
                c->OnDisable();
            }
        }
        for (auto& child : o.children_) self(self, *child);
    };
    auto destroy = [](auto& self, GameObject& o) -> void {
        for (auto& c : o.components_)
            if (c->awoken_) c->OnDestroy();
        for (auto& child : o.children_) self(self, *child);
    };
    for (std::size_t i = 0; i < roots_.size(); ++i) visit(visit, *roots_[i]);
    for (std::size_t i = 0; i < roots_.size(); ++i) destroy(destroy, *roots_[i]);
    // Objects are freed before the systems, so component destructors run while the systems still
    // exist.
    roots_.clear();
    systems_.clear();
    pendingAwake_.clear();
}

std::unique_ptr<GameObject> Scene::DetachRoot(GameObject& object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& p) { return p.get() == &object; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> object) {
    object->parent_ = nullptr;
    // The transform must have left its old parent's child list by now, since UnlinkFromParent
    // finds that list through this pointer. The local pose is kept, so restoring a world pose is
    // up to the caller.
    object->transform_.parent_ = nullptr;
    object->SetSceneRecursive(this);
    roots_.push_back(std::move(object));
}

}  // namespace bc
