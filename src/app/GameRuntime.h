#pragma once
// One run of the game: the engine, the preference store bound for the game,
// and the frame modules (input, optional window, store flush) in the order
// the player loop needs them.
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"

namespace bc {

class GameRuntime {
public:
    explicit GameRuntime(const Options& options);
    ~GameRuntime();

    // Why this run cannot start (another copy owns the data folder, the
    // content cannot be used); empty when it can.
    const std::string& startupProblem() const { return startupProblem_; }
    // Quits at the next frame of a window (the startup problem's Close button).
    void RequestQuit();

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

    void OpenStore();

    Options options_;
    std::string startupProblem_;
    std::unique_ptr<PreferenceStore> prefs_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<InputModule> input_;
    std::unique_ptr<FlushModule> flush_;
    std::unique_ptr<WindowHolder> window_;
};

}  // namespace bc
