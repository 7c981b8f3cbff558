#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context. As an engine
// module it pumps events into Input and the UI each frame, runs the
// immediate-mode GUI frame around OnGUI and draws both scenes (3D, then UI
// canvases, then the GUI) before presenting.
#include <memory>
#include <string>

#include "platform/core/Engine.h"

namespace bc {

class GlRenderer;

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    bool offscreen = false;  // no visible window (SDL's offscreen/EGL driver)
    std::string title = "backcountry";
    // Frames held to the display's rate: by vsync where the driver keeps
    // it, else by sleeping to each frame's deadline. Off, frames run as fast
    // as they can (benches, automation).
    bool paced = false;
};

class GameWindow final : public EngineModule {
public:
    // Null (with a log line) when no display or GL context can be made.
    static std::unique_ptr<GameWindow> Open(const WindowOptions& options);
    ~GameWindow() override;

    void BeginFrame() override;
    void BeginGui() override;
    void EndGui() override;
    void Render() override;
    void EndFrame() override;
    void SceneSwitched(Scene& scene) override;

    bool quitRequested() const;
    void RequestQuit();
    // Renders the current scenes at factor x the window size into a PNG.
    bool SaveScreenshot(const std::string& path, int factor = 1, std::string* error = nullptr);
    // Draws the scenes without pumping events or presenting (tests, tools).
    void RenderOnly();
    int width() const;
    int height() const;
    // CPU milliseconds the last Render spent building and submitting draws
    // (this thread's CPU time: waiting for the driver does not count).
    double lastSubmitMilliseconds() const;
    // Switches frame pacing on or off while running.
    void SetPaced(bool paced);
    bool paced() const;
    // Frames per second of the display the window is on (60 when it does
    // not say).
    double refreshRate() const;
    GlRenderer& renderer();

    struct Impl;

private:
    explicit GameWindow(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace bc
