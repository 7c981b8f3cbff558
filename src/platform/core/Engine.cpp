/*
 * Drives the game one frame at a time and owns its scenes. Components register in a list per phase
 * and queue for Start; Frame moves the clock, runs starts, fixed steps and phases, then destroys
 * what was marked and only then changes scene. Destruction asked for during a frame waits for its
 * end, and unregistered components leave null holes, so pointers and indexes hold while a phase
 * runs. The persistent scene stays beside the active one through a switch.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/SceneRegistry.h"

namespace bc {
namespace {
Engine* g_current = nullptr;

// Entry i is the bit for list i, so the order must match PhaseIndex: Register files by this table,
// RunPhase calls by the enum.
constexpr std::uint8_t kPhaseBits[4] = {kPhaseFixedUpdate, kPhaseUpdate, kPhaseLateUpdate, kPhaseGui};
enum PhaseIndex { kFixed = 0, kUpdate = 1, kLate = 2, kGui = 3 };
}  // namespace

// Engines nest: the newest is current and its destructor brings back the previous one, so they
// must be destroyed in reverse order of creation.
Engine::Engine() : previous_(g_current) {
    g_current = this;
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
    persistent_->live_ = true;
    active_ = std::make_unique<Scene>("Empty");
    active_->live_ = true;
    for (auto& list : phases_) list.reserve(1024);
    startQueue_.reserve(256);
}

Engine::~Engine() {
    // The scenes go while this engine is still current, as code run by their teardown may ask for
    // Current().
    staged_.reset();
    active_.reset();
    persistent_.reset();
    g_current = previous_;
}

Engine& Engine::Current() {
    assert(g_current && "no engine is running");
    return *g_current;
}

Engine* Engine::TryCurrent() { return g_current; }

// Only the pointer is kept, so remove a module before it dies. Frame iterates this vector, so a
// hook must not add or remove modules.
void Engine::AddModule(EngineModule& module) { modules_.push_back(&module); }

void Engine::RemoveModule(EngineModule& module) { std::erase(modules_, &module); }

void Engine::Register(Component& c) {
    for (int i = 0; i < 4; ++i) {
        if (!(c.phases_ & kPhaseBits[i])) continue;
        c.phaseSlot_[i] = static_cast<std::int32_t>(phases_[i].size());
        phases_[i].push_back(&c);
    }
}

void Engine::Unregister(Component& c) {
    for (int i = 0; i < 4; ++i) {
        if (c.phaseSlot_[i] < 0) continue;
        // Nulled rather than erased, so the other slots stay right and a running phase does not
        // skip a neighbour.
        phases_[i][static_cast<std::size_t>(c.phaseSlot_[i])] = nullptr;
        c.phaseSlot_[i] = -1;
        phasesHaveHoles_ = true;
    }
    // By slot, not by search: a scene of thousands of components torn down
    // before its first frame would otherwise search the queue once for each.
    if (c.startSlot_ >= 0) {
        startQueue_[static_cast<std::size_t>(c.startSlot_)] = nullptr;
        c.startSlot_ = -1;
    }
}

void Engine::QueueStart(Component& c) {
    if (c.startSlot_ >= 0) return;
    c.startSlot_ = static_cast<std::int32_t>(startQueue_.size());
    startQueue_.push_back(&c);
}

// Closes the gaps and keeps the order: [A, null, C] becomes [A, C], and C's slot goes from 2 to 1.
// Entries move, so it must not run inside RunPhase.
void Engine::CompactPhases() {
    if (!phasesHaveHoles_) return;
    for (int i = 0; i < 4; ++i) {
        auto& list = phases_[i];
        std::size_t w = 0;
        for (std::size_t r = 0; r < list.size(); ++r) {
            if (!list[r]) continue;
            list[r]->phaseSlot_[i] = static_cast<std::int32_t>(w);
            list[w++] = list[r];
        }
        list.resize(w);
    }
    phasesHaveHoles_ = false;
}

void Engine::RunStarts() {
    if (startQueue_.empty()) return;
    // Start may create more components; they wait for the next pass.
    std::vector<Component*> batch;
    batch.swap(startQueue_);
    // In execution order, and in queue order within one: sorted by (order,
    // slot) in place, as a stable sort would but without its scratch buffer,
    // since components that wake mid-level queue here too.
    batch.erase(std::remove(batch.begin(), batch.end(), nullptr), batch.end());
    std::sort(batch.begin(), batch.end(), [](const Component* a, const Component* b) {
        if (a->executionOrder_ != b->executionOrder_) return a->executionOrder_ < b->executionOrder_;
        return a->startSlot_ < b->startSlot_;
    });
    // Must follow the sort, which reads the slots. A stale slot would make Unregister null an
    // unrelated entry of the new queue.
    for (Component* c : batch) c->startSlot_ = -1;  // out of the queue: a Start may queue it again
    for (std::size_t i = 0; i < batch.size(); ++i) {
        Component* c = batch[i];
        if (c->started_ || c->isDestroying() || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
        // A Start may destroy a later component of this batch at once only
        // through the end-of-frame destruction, so the pointers stay valid.
    }
    if (startQueue_.empty()) {
        batch.clear();
        startQueue_.swap(batch);  // keep the capacity: no allocation next time
    }
}

void Engine::RunPhase(int phaseIndex) {
    auto& list = phases_[static_cast<std::size_t>(phaseIndex)];
    // The size is read again each turn because a call may register components and grow the list;
    // those are passed over until started.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c || !c->started_ || !c->enabled_ || c->isDestroying()) continue;
        if (!c->gameObject_->activeInHierarchy()) continue;
        switch (phaseIndex) {
            case kFixed:
                c->FixedUpdate();
                break;
            case kUpdate:
                c->Update();
                break;
            case kLate:
                c->LateUpdate();
                break;
            default:
                c->OnGUI();
                break;
        }
    }
}

void Engine::FixedSteps() {
    fixedAccumulator_ += clock_.deltaTime;
    int steps = 0;
    const double step = clock_.fixedDeltaTime;
    // With a step of 0.02 s, a frame of 0.05 s runs two steps, if the limit allows, and leaves
    // 0.01 s for later.
    while (step > 0 && fixedAccumulator_ >= step && steps < clock_.maxFixedStepsPerFrame) {
        fixedAccumulator_ -= step;
        ++steps;
        clock_.fixedTime += step;
        clock_.inFixedStep = true;
        RunPhase(kFixed);
        active_->StepSystems(clock_.fixedDeltaTime);
        persistent_->StepSystems(clock_.fixedDeltaTime);
        clock_.inFixedStep = false;
    }
    // A long frame drops the steps it could not fit rather than spiralling.
    if (steps == clock_.maxFixedStepsPerFrame && fixedAccumulator_ > step) fixedAccumulator_ = 0;
}

// Only the outermost call made outside a frame cleans up, in the order the end of Frame uses;
// inside one, Frame does it.
Engine::OutsideCall::~OutsideCall() {
    if (--engine_.outsideCalls_ > 0 || engine_.inFrame_) return;
    engine_.DestroyMarked();
    engine_.CompactPhases();
    engine_.SwitchPending();
}

void Engine::Frame(float unscaledDeltaSeconds) {
    inFrame_ = true;
    clock_.frameCount++;
    clock_.unscaledDeltaTime = unscaledDeltaSeconds;
    clock_.unscaledTime += unscaledDeltaSeconds;
    // Game time stands still while covered. Otherwise the limit applies before the scale: with a
    // limit of 0.1, a 0.5 s frame at timeScale 0.5 gives 0.05 s, though unscaledTime gains the
    // full 0.5.
    clock_.deltaTime = clock_.covered ? 0 : std::min(unscaledDeltaSeconds, clock_.maximumDeltaTime) * clock_.timeScale;
    clock_.time += clock_.deltaTime;

    for (EngineModule* m : modules_) m->BeginFrame();
    RunStarts();
    FixedSteps();
    // Components made in the fixed steps get their Start before their first Update.
    RunStarts();
    RunPhase(kUpdate);
    scheduler_.RunDue(clock_.time);
    coroutines_.ResumeDue();
    RunPhase(kLate);
    for (EngineModule* m : modules_) m->BeginGui();
    RunPhase(kGui);
    for (EngineModule* m : modules_) m->EndGui();
    for (EngineModule* m : modules_) m->Render();
    DestroyMarked();
    CompactPhases();
    for (EngineModule* m : modules_) m->EndFrame();
    inFrame_ = false;
    SwitchPending();
}

// Flagged at once but freed later when in a frame, so code still running on the object can finish.
// A second call does nothing.
void Engine::MarkForDestroy(GameObject& o) {
    if (o.destroying_) return;
    o.destroying_ = true;
    destroyObjects_.emplace_back(o);
    if (!inFrame()) DestroyMarked();
}

void Engine::MarkForDestroy(Component& c) {
    if (c.destroying_) return;
    c.destroying_ = true;
    destroyComponents_.emplace_back(c);
    if (!inFrame()) DestroyMarked();
}

void Engine::DestroyMarked() {
    // Loop: OnDestroy steps may mark more objects.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        std::vector<Ref<Component>> components;
        // Swapped out first, so marks made by OnDestroy go to a fresh list that the next turn of
        // the loop takes.
        components.swap(destroyComponents_);
        for (auto& ref : components) {
            Component* c = ref.get();
            if (!c) continue;
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->OnDisable();
            }
            if (c->awoken_) c->OnDestroy();
            auto& list = c->gameObject_->components_;
            auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
            // This frees c. Having left the object's list, it does not get a second OnDestroy from
            // destroyAll below.
            if (it != list.end()) list.erase(it);
        }
        std::vector<Ref<GameObject>> objects;
        objects.swap(destroyObjects_);
        for (auto& ref : objects) {
            GameObject* o = ref.get();
            if (!o) continue;  // went with an ancestor
            if (o->activeInHierarchy()) {
                o->activeSelf_ = false;
                o->PropagateActivation(false);
            }
            // Parent before children, with the OnDestroy calls for the whole tree made before the
            // object is freed.
            auto destroyAll = [](auto& self, GameObject& g) -> void {
                for (auto& c : g.components_)
                    if (c->awoken_) c->OnDestroy();
                for (auto& child : g.children_) self(self, *child);
            };
            destroyAll(destroyAll, *o);
            if (o->parent_) {
                o->transform_.UnlinkFromParent();
                auto& siblings = o->parent_->children_;
                auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == o; });
                if (it != siblings.end()) siblings.erase(it);
            } else {
                o->scene_->DetachRoot(*o);  // the returned owner frees it here
            }
        }
    }
}

bool Engine::LoadScene(std::string_view name) {
    if (!SceneRegistry::Has(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the game");
        return false;
    }
    pendingScene_ = name;
    if (!inFrame()) SwitchPending();
    return true;
}

std::shared_ptr<SceneLoadOperation> Engine::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneName_ = name;
    if (!SceneRegistry::Has(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the game");
        // Marked done although nothing was loaded, so a routine waiting on it goes on. Done alone
        // does not prove the scene changed.
        op->done_ = true;
        op->progress_ = 1;
        return op;
    }
    if (pendingAsync_) Log::Warning("A background scene load is already running; the newer one replaces it");
    // A scene staged for the earlier request must go, or SwitchPending would activate it for the
    // new one.
    staged_.reset();
    pendingAsync_ = op;
    return op;
}

// A plain load goes first and leaves a background one for a later call. A background load needs at
// least two calls: one builds the scene, and a later one switches to it once allowed.
void Engine::SwitchPending() {
    if (!pendingScene_.empty()) {
        const std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        auto next = std::make_unique<Scene>(name);
        (*SceneRegistry::Find(name))(*next);
        SwitchTo(std::move(next));
        return;
    }
    if (!pendingAsync_) return;
    SceneLoadOperation& op = *pendingAsync_;
    if (!staged_) {
        // Built (not yet woken) the frame after the request; the switch waits
        // for permission.
        staged_ = std::make_unique<Scene>(op.sceneName_);
        (*SceneRegistry::Find(op.sceneName_))(*staged_);
        op.progress_ = 0.9f;
        return;
    }
    if (!op.allowSceneActivation) return;
    // Taken out before the switch, so a LoadSceneAsync made during it is kept and not cleared
    // afterwards.
    auto finished = std::move(pendingAsync_);
    SwitchTo(std::move(staged_));
    finished->progress_ = 1;
    finished->done_ = true;
}

void Engine::SwitchTo(std::unique_ptr<Scene> next) {
    {
        // The old scene goes first, so nothing of it sees the new one.
        std::unique_ptr<Scene> old = std::move(active_);
        // An empty scene fills the gap, so code run by the teardown still finds an active one.
        active_ = std::make_unique<Scene>("Switching");
        active_->live_ = true;
        old.reset();
    }
    DestroyMarked();
    CompactPhases();
    active_ = std::move(next);
    active_->live_ = true;
    clock_.sceneLoadTime = clock_.time;
    // Wake the objects that were built while the scene was staged.
    if (active_->buildDepth_ == 0) {
        // Components added during a builder live on pendingAwake_; so do the
        // objects whose components were added before the scene went live.
        active_->WakePending();
    }
    for (EngineModule* m : modules_) m->SceneSwitched(*active_);
    sceneSwitched.Invoke(*active_);
}

// Moves the root, so the object's parents and siblings are kept along with it.
void Engine::DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.transform().root().gameObject();
    if (root.scene_ == persistent_.get()) return;
    std::unique_ptr<GameObject> owned = root.scene_->DetachRoot(root);
    if (owned) persistent_->AdoptRoot(std::move(owned));
}

// When both scenes have a match, the active one wins.
GameObject* Engine::Find(std::string_view pathOrName) const {
    if (GameObject* o = active_->Find(pathOrName)) return o;
    return persistent_->Find(pathOrName);
}

}  // namespace bc
