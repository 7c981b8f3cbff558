#include "app/GameRuntime.h"

#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/AllScenes.h"

namespace bc {

class GameRuntime::InputModule final : public EngineModule {
public:
    void BeginFrame() override { Input::BeginFrame(Engine::Current().clock().unscaledDeltaTime); }
};

// The keys changed in a frame reach the disk at the end of that frame.
class GameRuntime::FlushModule final : public EngineModule {
public:
    explicit FlushModule(PreferenceStore& store) : store_(store) {}
    void EndFrame() override { store_.Flush(); }

private:
    PreferenceStore& store_;
};

struct GameRuntime::WindowHolder {};

GameRuntime::GameRuntime(const Options& options) : options_(options) {
    if (options.dataDir) DataFolder::SetOverride(*options.dataDir);
    Random::InitState(options.seed);
    Input::Reset();
    VirtualInput::Reset();
    prefs_ = PreferenceStore::Open(PreferenceStore::DefaultFile());
    PlayerPrefs::Bind(prefs_.get());
    engine_ = std::make_unique<Engine>();
    input_ = std::make_unique<InputModule>();
    flush_ = std::make_unique<FlushModule>(*prefs_);
    engine_->AddModule(*input_);
    engine_->AddModule(*flush_);
    scenes::RegisterAll();
}

GameRuntime::~GameRuntime() {
    engine_->RemoveModule(*flush_);
    engine_->RemoveModule(*input_);
    // The scene goes first: its last steps may still write progress.
    engine_.reset();
    prefs_->Flush();
    PlayerPrefs::Bind(nullptr);
}

bool GameRuntime::OpenWindow(bool /*offscreen*/) { return false; }
bool GameRuntime::hasWindow() const { return false; }
bool GameRuntime::quitRequested() const { return false; }

bool GameRuntime::Screenshot(const std::string& /*path*/, std::string& error) {
    error = "nothing renders in this run (headless, no window)";
    return false;
}

}  // namespace bc
