#include "platform/window/GameWindow.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/Vibration.h"
#include "platform/math/Mathf.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/ScreenCaptureQueue.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/GuiFrame.h"
#include "platform/ui/UiBatch.h"
#include "platform/window/internal/WindowImpl.h"

namespace bc {

GameWindow::Impl::~Impl() {
    ScreenCaptureQueue::windowOpen() = false;
    // The resolution handler and the motor hold a raw pointer to this Impl, so both are removed
    // before what they use is torn down.
    Screen::SetResolutionHandler(nullptr);
    Vibration::SetMotor(nullptr, nullptr);
    if (imgui) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    // The fences, and the renderer after them, are released while the GL context still exists.
    for (GLsync f : framesInFlight)
        if (f) glDeleteSync(f);
    renderer.reset();
    for (SDL_GameController* c : controllers) SDL_GameControllerClose(c);
    // Either may be null when Open gave up early. The context goes before the window it was made
    // for.
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
}

void GameWindow::Impl::UpdateSize() {
    // Measured in pixels, which can outnumber window units on a high-density display.
    SDL_GL_GetDrawableSize(window, &width, &height);
    Screen::SetSize(width, height);
    Screen::SetFullScreenState((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0);
}

Vector2 GameWindow::Impl::ToScreen(float x, float y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    // Converts window units with y down to pixels with y up. For an 800x600 window with a
    // 1600x1200 drawable, (100, 50) becomes (200, 1200 - 1 - 100) = (200, 1099).
    const float sx = float(width) / float(Mathf::Max(ww, 1)), sy = float(height) / float(Mathf::Max(wh, 1));
    return {x * sx, float(height) - 1 - y * sy};
}

void GameWindow::Impl::SetFullScreen(bool full) {
    SDL_SetWindowFullscreen(window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    UpdateSize();
}

std::unique_ptr<GameWindow> GameWindow::Open(const WindowOptions& options) {
    if (options.offscreen && !std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Mesa's threaded GL dispatch: our GL calls are queued and the driver
    // works them off on its own thread, as a GPU would. On the software
    // renderer the vertex work otherwise runs inside each draw call, on the
    // game's thread. A player's own setting of the variable wins.
    setenv("mesa_glthread", "true", 0);
    // Mesa otherwise announces on the terminal that a setting came from the
    // environment, on every start.
    setenv("MESA_DEBUG", "silent", 0);
    // With no display to reach, SDL settles on a driver of its own that
    // shows nothing: a window there would be a game nobody sees, holding
    // the data folder. Only a run that names such a driver (benches, tests)
    // gets one.
    const bool driverNamed = options.offscreen || std::getenv("SDL_VIDEODRIVER");
    if (!driverNamed && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        Log::Warning("GameWindow: no display (DISPLAY and WAYLAND_DISPLAY are unset)");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("GameWindow: no display (") + SDL_GetError() + "); running without a window");
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // A display named that does not answer leaves SDL on the same drivers.
    if (!driverNamed && driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) {
        Log::Warning("GameWindow: the display named by DISPLAY or WAYLAND_DISPLAY does not answer");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->offscreen = options.offscreen;
    impl->noSwap = options.offscreen || (driver && std::string_view(driver) == "offscreen");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (options.offscreen) flags |= SDL_WINDOW_HIDDEN;
    const int w = Mathf::Clamp(options.width, 64, 16384), h = Mathf::Clamp(options.height, 64, 16384);
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!impl->window) {
        Log::Warning(std::string("GameWindow: cannot open a window (") + SDL_GetError() + ")");
        return nullptr;
    }
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) {
        Log::Warning(std::string("GameWindow: no OpenGL 3.3 core context (") + SDL_GetError() + ")");
        return nullptr;
    }
    SDL_GL_MakeCurrent(impl->window, impl->context);
    SDL_GL_SetSwapInterval(0);  // may fail on virtual displays: harmless
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(impl->window), &mode) == 0 && mode.refresh_rate >= 24 &&
        mode.refresh_rate <= 500)
        impl->refreshHz = mode.refresh_rate;
    impl->SetPaced(options.paced);
    impl->renderer = std::make_unique<GlRenderer>();
    if (!impl->renderer->ok()) {
        Log::Warning("GameWindow: the built-in shaders failed; running without a window");
        return nullptr;
    }
    impl->renderer->SetOverlay(&BuildUi);
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // no layout file next to the game
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(impl->window, impl->context);
    ImGui_ImplOpenGL3_Init("#version 330");
    impl->imgui = true;
    impl->UpdateSize();
    Impl* raw = impl.get();
    Screen::SetResolutionHandler([raw](int rw, int rh, bool full) {
        if (!full) SDL_SetWindowSize(raw->window, rw, rh);
        raw->SetFullScreen(full);
    });
    ScreenCaptureQueue::windowOpen() = true;
    // The game's buzz (a knocked cone) rumbles every connected gamepad.
    Vibration::SetMotor(
        [](void* self) {
            for (SDL_GameController* c : static_cast<Impl*>(self)->controllers)
                SDL_GameControllerRumble(c, 0x5000, 0xB000, 180);
        },
        raw);
    Log::Info(std::string("GameWindow: ") + std::to_string(raw->width) + "x" + std::to_string(raw->height) + ", " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", GL " +
              reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return std::unique_ptr<GameWindow>(new GameWindow(std::move(impl)));
}

GameWindow::GameWindow(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here, where Impl is a complete type, as unique_ptr needs to delete it.
GameWindow::~GameWindow() = default;

void GameWindow::BeginFrame() {
    impl_->Pump();
    Input::BeginFrame(Time::unscaledDeltaTime());
    FocusNavigator::Step();
}

void GameWindow::BeginGui() {
    // Both backends start their frame before ImGui::NewFrame, which uses the display size and
    // input they supply.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    impl_->guiFrameOpen = true;
    GuiFrame::Begin();
}

void GameWindow::EndGui() {
    // ImGui::Render needs an open frame, so a call without a matching BeginGui does nothing.
    if (!impl_->guiFrameOpen) return;
    GuiFrame::End();
    ImGui::Render();
    impl_->guiFrameOpen = false;
    impl_->guiFrameReady = true;
}

void GameWindow::RenderOnly() {
    impl_->renderer->RenderFrame(0, impl_->width, impl_->height);
    // Drawn last, so the GUI lies over the scenes. Before the first EndGui there is no finished
    // GUI to draw.
    if (impl_->guiFrameReady)
        if (ImDrawData* d = ImGui::GetDrawData()) ImGui_ImplOpenGL3_RenderDrawData(d);
}

void GameWindow::Impl::Present() {
    const auto swapStart = FramePacer::Clock::now();
    SDL_GL_SwapWindow(window);
    // An offscreen surface has nothing to swap, so the driver would queue
    // frame after frame unrendered (memory grows by megabytes a frame, and
    // timings lie). Hand the frame to the rasteriser as a real swap would,
    // and, as a driver's swap chain does, let the game run at most two
    // frames ahead of the pictures: frames queued deeper than that were
    // paid for later, all at once, in stalls of up to a second.
    if (noSwap) {
        // The fences form a ring, and the slot about to be reused holds the oldest. With two
        // slots, the third frame waits for the first to complete. The wait has a time limit, after
        // which the game goes on regardless. In the first round the slots are empty and nothing
        // waits.
        GLsync& oldest = framesInFlight[frameSlot];
        if (oldest) {
            glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, kFrameWaitLimitNs);
            glDeleteSync(oldest);
        }
        oldest = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        frameSlot = (frameSlot + 1) % kFramesAhead;
        glFlush();
    }
    FinishFrame(swapStart);
}

void GameWindow::Render() {
    auto& pending = ScreenCaptureQueue::pending();
    // A skipped frame returns before the queue is cleared, so its screenshots stay pending for a
    // later one.
    if (!impl_->DrawThisFrame(!pending.empty())) {
        impl_->SkipFrame();
        return;
    }
    impl_->RehearseAsked();
    RenderOnly();
    for (const auto& r : pending) {
        std::string error;
        if (impl_->Capture(r.path, r.superSize, &error)) Log::Info("Screenshot saved to " + r.path);
        else Log::Warning("Screenshot " + r.path + " failed: " + error);
    }
    // Failed requests are dropped as well, so each gets a single try.
    pending.clear();
    impl_->Present();
}

void GameWindow::EndFrame() {}
void GameWindow::SceneSwitched(Scene&) {
    EventSystem::Reset();
    FocusNavigator::Reset();
    impl_->renderer->StartWorldScaleAfresh();
}
bool GameWindow::quitRequested() const { return impl_->quit; }
void GameWindow::RequestQuit() { impl_->quit = true; }
int GameWindow::width() const { return impl_->width; }
int GameWindow::height() const { return impl_->height; }
double GameWindow::lastSubmitMilliseconds() const { return impl_->renderer->lastSubmitMilliseconds(); }
void GameWindow::SetPaced(bool paced) { impl_->SetPaced(paced); }
bool GameWindow::paced() const { return impl_->paced; }
double GameWindow::refreshRate() const { return impl_->refreshHz; }
GlRenderer& GameWindow::renderer() { return *impl_->renderer; }

bool GameWindow::SaveScreenshot(const std::string& path, int factor, std::string* error) {
    // Collected locally so that the reason is logged even if the caller passes no error string. On
    // success *error is left untouched.
    std::string why;
    const bool ok = impl_->Capture(path, factor, &why);
    if (!ok) {
        Log::Warning("Screenshot " + path + " failed: " + why);
        if (error) *error = why;
    }
    return ok;
}

}  // namespace bc
