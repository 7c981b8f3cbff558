#pragma once
// The player loop. One frame, in order: input (modules) → fixed steps (each:
// FixedUpdate, scene systems such as physics and their callbacks) → Update →
// scheduled calls and coroutines due → LateUpdate → immediate-mode GUI →
// render → destruction of objects marked this frame → end of frame (prefs
// flush) → a pending scene switch.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Clock.h"
#include "platform/core/CoroutineRunner.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/Scheduler.h"

namespace bc {

// A piece of the platform hooked into every frame (input, GUI, renderer,
// audio, preference flush).
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void BeginFrame() {}
    virtual void BeginGui() {}
    virtual void EndGui() {}
    virtual void Render() {}
    virtual void EndFrame() {}
    virtual void SceneSwitched(Scene& /*scene*/) {}
};

// A background scene load: progress climbs to 0.9 while the scene is built,
// and the switch waits until `allowSceneActivation` is true.
class SceneLoadOperation final : public AsyncOperation {
public:
    bool allowSceneActivation = true;
    bool isDone() const override { return done_; }
    float progress() const override { return progress_; }
    const std::string& sceneName() const { return sceneName_; }

private:
    friend class Engine;
    std::string sceneName_;
    float progress_ = 0;
    bool done_ = false;
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    // Runs one whole frame of `unscaledDeltaSeconds` of real time.
    void Frame(float unscaledDeltaSeconds);

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Scene& activeScene() { return *active_; }
    // Objects kept alive across scene changes live here.
    Scene& persistentScene() { return *persistent_; }

    // Switches to the named scene at the end of this frame (at once when
    // called between frames). Unknown names are logged and ignored.
    bool LoadScene(std::string_view name);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);
    void DontDestroyOnLoad(GameObject& object);
    // Finds in the active scene, then in the persistent one.
    GameObject* Find(std::string_view pathOrName) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        if (T* t = active_->FindObjectOfType<T>(includeInactive)) return t;
        return persistent_->FindObjectOfType<T>(includeInactive);
    }

    Event<Scene&> sceneSwitched;

    void AddModule(EngineModule& module);
    void RemoveModule(EngineModule& module);

    Scheduler& scheduler() { return scheduler_; }
    CoroutineRunner& coroutines() { return coroutines_; }
    // True while destruction and scene switches wait for a safe point: inside
    // a frame, or inside an OutsideCall.
    bool inFrame() const { return inFrame_ || outsideCalls_ > 0; }

    // Code outside the frame (the automation driver pressing a button) runs
    // inside one of these: a button that frees its own dialogue or changes
    // scene must not be freed while it is still running its actions, so
    // destruction and scene switches wait until the scope closes.
    class OutsideCall {
    public:
        explicit OutsideCall(Engine& engine) : engine_(engine) { ++engine_.outsideCalls_; }
        ~OutsideCall();
        OutsideCall(const OutsideCall&) = delete;
        OutsideCall& operator=(const OutsideCall&) = delete;

    private:
        Engine& engine_;
    };

    // Bookkeeping called by components and objects.
    void Register(Component& c);
    void Unregister(Component& c);
    void QueueStart(Component& c);
    void MarkForDestroy(GameObject& o);
    void MarkForDestroy(Component& c);

private:
    void RunStarts();
    void RunPhase(int phaseIndex);
    void FixedSteps();
    void DestroyMarked();
    void SwitchPending();
    void SwitchTo(std::unique_ptr<Scene> next);
    void CompactPhases();

    Clock clock_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::array<std::vector<Component*>, 4> phases_;
    bool phasesHaveHoles_ = false;
    std::vector<Component*> startQueue_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::vector<EngineModule*> modules_;
    Scheduler scheduler_;
    CoroutineRunner coroutines_;
    std::string pendingScene_;
    std::shared_ptr<SceneLoadOperation> pendingAsync_;
    std::unique_ptr<Scene> staged_;
    double fixedAccumulator_ = 0;
    bool inFrame_ = false;
    int outsideCalls_ = 0;
    Engine* previous_ = nullptr;
};

}  // namespace bc
