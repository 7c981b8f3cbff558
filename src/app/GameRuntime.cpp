#include "app/GameRuntime.h"

#include "platform/audio/AudioDevice.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/window/GameWindow.h"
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

// The window and its sound: what makes a run something a player sees and
// hears. Headless runs have neither.
struct GameRuntime::WindowHolder {
    std::unique_ptr<GameWindow> window;
    std::unique_ptr<AudioDevice> audio;
};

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
    if (window_) {
        engine_->RemoveModule(*window_->window);
        if (window_->audio) engine_->RemoveModule(*window_->audio);
    } else {
        engine_->RemoveModule(*input_);
    }
    engine_->RemoveModule(*flush_);
    // The scene goes first: its last steps may still write progress.
    engine_.reset();
    window_.reset();
    prefs_->Flush();
    PlayerPrefs::Bind(nullptr);
}

bool GameRuntime::OpenWindow(bool offscreen) {
    if (window_) return true;
    WindowOptions o;
    o.offscreen = offscreen;
    auto window = GameWindow::Open(o);
    if (!window) return false;
    window_ = std::make_unique<WindowHolder>();
    window_->window = std::move(window);
    window_->audio = AudioDevice::Open();
    // The window pumps its events and then steps the input itself, so the
    // headless input step makes way for it; it goes first in the frame.
    engine_->RemoveModule(*input_);
    engine_->RemoveModule(*flush_);
    engine_->AddModule(*window_->window);
    if (window_->audio) engine_->AddModule(*window_->audio);
    engine_->AddModule(*flush_);
    return true;
}

bool GameRuntime::hasWindow() const { return window_ != nullptr; }

bool GameRuntime::quitRequested() const { return window_ && window_->window->quitRequested(); }

bool GameRuntime::Screenshot(const std::string& path, std::string& error) {
    if (!window_) {
        error = "nothing renders in this run (headless, no window)";
        return false;
    }
    return window_->window->SaveScreenshot(path, 1, &error);
}

}  // namespace bc
