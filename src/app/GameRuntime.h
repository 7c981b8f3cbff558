#pragma once
// One run of the game: the engine, the preference store bound for the game,
// and the frame modules (input, optional window, store flush) in the order
// the player loop needs them.
#include <memory>

#include "app/CommandLine.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"

namespace bc {

class GameRuntime {
public:
    explicit GameRuntime(const Options& options);
    ~GameRuntime();

    Engine& engine() { return *engine_; }
    PreferenceStore& prefs() { return *prefs_; }
    const Options& options() const { return options_; }

    // Opens a window (or an offscreen surface); false where none can be made.
    bool OpenWindow(bool offscreen);
    bool hasWindow() const;
    bool quitRequested() const;
    // Writes a PNG of what the player sees; false with `error` where nothing renders.
    bool Screenshot(const std::string& path, std::string& error);

    // One frame of `dt` real seconds.
    void Frame(float dt) { engine_->Frame(dt); }

private:
    class InputModule;
    class FlushModule;
    struct WindowHolder;

    Options options_;
    std::unique_ptr<PreferenceStore> prefs_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<InputModule> input_;
    std::unique_ptr<FlushModule> flush_;
    std::unique_ptr<WindowHolder> window_;
};

}  // namespace bc
