/*
 * Owns the SDL window, its OpenGL context, the scene renderer and the ImGui overlay, all held in
 * Impl. Open builds them in order of dependence and returns null if a step fails; Impl's
 * destructor takes down whatever exists. A frame runs BeginFrame for events, BeginGui and EndGui
 * around the overlay, then Render, which draws the scene, lays the overlay on top, serves queued
 * screenshots and swaps. Impl's width and height are drawable pixels, refreshed on resize and
 * shared by drawing, pointer conversion and captures.
 */
#include "platform/render/GameWindow.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/PngFile.h"
#include "platform/render/Screen.h"
#include "platform/render/ScreenCaptureQueue.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GuiFrame.h"

namespace bc {
namespace {

// Letters, digits and function keys are mapped by offset, which relies on both enums numbering
// them without gaps. Keys not listed give None, and Pump drops those.
KeyCode FromSdl(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return KeyCode(int(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return KeyCode(int(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        default:
            return KeyCode::None;
    }
}

float Deadzone(Sint16 raw) {
    // The raw range is lopsided: -32768 / 32767 falls just below -1, hence the clamp.
    const float v = Mathf::Clamp(float(raw) / 32767.0f, -1.0f, 1.0f);
    // Small drift around the centre reads as zero: 4000 gives 0.12 and is dropped. Values past the
    // threshold are not rescaled, so output jumps from 0 to 0.15.
    return Mathf::Abs(v) < 0.15f ? 0.0f : v;
}

}  // namespace

struct GameWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<GlRenderer> renderer;
    std::vector<SDL_GameController*> controllers;
    bool quit = false;
    // Set between BeginGui and EndGui; EndGui does nothing without it.
    bool guiFrameOpen = false;
    // Set by the first EndGui and never cleared. Until then there is no overlay to draw.
    bool guiFrameReady = false;
    bool offscreen = false;
    bool noSwap = false;  // the surface is a pbuffer: swapping does not flush
    // Tells the destructor that the ImGui backends were started, since Open can fail before that
    // point.
    bool imgui = false;
    int width = 0, height = 0;  // drawable pixels
    float stickX = 0, stickY = 0, triggerL = 0, triggerR = 0;

    // Also runs when Open gives up halfway, so each part is checked before it is released. The
    // screen handler goes first because it holds a raw pointer to this object. ImGui and the
    // renderer own GL objects and must go while the context still exists.
    ~Impl() {
        ScreenCaptureQueue::windowOpen() = false;
        Screen::SetResolutionHandler(nullptr);
        if (imgui) {
            ImGui_ImplOpenGL3_Shutdown();
            ImGui_ImplSDL2_Shutdown();
            ImGui::DestroyContext();
        }
        renderer.reset();
        for (SDL_GameController* c : controllers) SDL_GameControllerClose(c);
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    }

    void UpdateSize() {
        // On high-density displays the drawable has more pixels than the window has units, so the
        // GL size is asked for separately.
        SDL_GL_GetDrawableSize(window, &width, &height);
        Screen::SetSize(width, height);
        // The desktop flag includes the plain full-screen bit, so this test is true for either
        // mode.
        Screen::SetFullScreenState((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0);
    }

    // Window coordinates (y down) to drawable pixels with origin bottom left.
    Vector2 ToScreen(float x, float y) const {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        const float sx = float(width) / float(Mathf::Max(ww, 1)), sy = float(height) / float(Mathf::Max(wh, 1));
        // With an 800x600 window over a 1600x1200 drawable, the point (400, 0) becomes (800,
        // 1199), the top row. The Max above guards against a window size of zero.
        return {x * sx, float(height) - 1 - y * sy};
    }

    void SetFullScreen(bool full) {
        SDL_SetWindowFullscreen(window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        // Refreshes the size at once, without waiting for the resize event.
        UpdateSize();
    }

    void Pump() {
        SDL_Event e;
        const ImGuiIO* io = ImGui::GetCurrentContext() ? &ImGui::GetIO() : nullptr;
        while (SDL_PollEvent(&e)) {
            // ImGui sees each event first, and the game still handles it afterwards; only pointer
            // events are held back when ImGui wants the mouse.
            if (io) ImGui_ImplSDL2_ProcessEvent(&e);
            const bool guiMouse = io && io->WantCaptureMouse;
            switch (e.type) {
                case SDL_QUIT:
                    quit = true;
                    break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                        UpdateSize();
                    if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit = true;
                    break;
                case SDL_KEYDOWN:
                case SDL_KEYUP: {
                    // Held keys send repeated key-down events; only the real press and release may
                    // change the key state.
                    if (e.key.repeat) break;
                    const bool down = e.type == SDL_KEYDOWN;
                    // F11 is also in FromSdl's range, so the game sees the key as well.
                    if (down && e.key.keysym.sym == SDLK_F11) SetFullScreen(!Screen::fullScreen());
                    if (const KeyCode k = FromSdl(e.key.keysym.sym); k != KeyCode::None) Input::SetKey(k, down);
                    break;
                }
                case SDL_MOUSEMOTION: {
                    // Touches arrive through the finger events below; a mouse event made from a
                    // touch would count it twice.
                    if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                    const Vector2 p = ToScreen(float(e.motion.x), float(e.motion.y));
                    Input::SetMousePosition(p);
                    if (!guiMouse) EventSystem::PointerMove(EventSystem::kMousePointer, p);
                    break;
                }
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP: {
                    if (e.button.which == SDL_TOUCH_MOUSEID) break;
                    const bool down = e.type == SDL_MOUSEBUTTONDOWN;
                    const Vector2 p = ToScreen(float(e.button.x), float(e.button.y));
                    Input::SetMousePosition(p);
                    const KeyCode k = e.button.button == SDL_BUTTON_LEFT ? KeyCode::Mouse0
                        : e.button.button == SDL_BUTTON_RIGHT            ? KeyCode::Mouse1
                                                                         : KeyCode::Mouse2;
                    Input::SetKey(k, down);
                    // A press over an ImGui window is withheld, but a release always goes through,
                    // so a drag that began in the game and ends over ImGui is not left hanging.
                    // Input gets the button state either way.
                    if (k == KeyCode::Mouse0 && (!guiMouse || !down)) {
                        if (down) EventSystem::PointerDown(EventSystem::kMousePointer, p);
                        else EventSystem::PointerUp(EventSystem::kMousePointer, p);
                    }
                    break;
                }
                case SDL_FINGERDOWN:
                case SDL_FINGERUP:
                case SDL_FINGERMOTION: {
                    // Finger ids are 64-bit; keeping the low 31 bits gives a non-negative int.
                    const int id = int(e.tfinger.fingerId & 0x7fffffff);
                    // Finger positions are fractions of the window with y down, so they scale
                    // straight to drawable pixels.
                    const Vector2 p{e.tfinger.x * float(width), float(height) - e.tfinger.y * float(height)};
                    if (e.type == SDL_FINGERDOWN) EventSystem::PointerDown(id, p);
                    else if (e.type == SDL_FINGERUP) EventSystem::PointerUp(id, p);
                    else EventSystem::PointerMove(id, p);
                    break;
                }
                case SDL_CONTROLLERDEVICEADDED:
                    // SDL also sends this event for controllers already plugged in at start, so no
                    // separate scan is needed. The handles stay open until the destructor closes
                    // them.
                    if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) controllers.push_back(c);
                    break;
                case SDL_CONTROLLERAXISMOTION:
                    // An event carries one axis only, so the fields remember the others and both
                    // game axes are rebuilt from them each time. With several controllers, the
                    // latest event for an axis wins.
                    switch (e.caxis.axis) {
                        case SDL_CONTROLLER_AXIS_LEFTX:
                            stickX = Deadzone(e.caxis.value);
                            break;
                        case SDL_CONTROLLER_AXIS_LEFTY:
                            // SDL counts a stick pushed up as negative; the game's vertical axis
                            // counts it as positive.
                            stickY = -Deadzone(e.caxis.value);
                            break;
                        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                            triggerL = Mathf::Max(Deadzone(e.caxis.value), 0.0f);
                            break;
                        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                            triggerR = Mathf::Max(Deadzone(e.caxis.value), 0.0f);
                            break;
                        default:
                            break;
                    }
                    Input::SetControllerAxis("Horizontal", stickX);
                    // Triggers drive like pedals; without them the stick does.
                    Input::SetControllerAxis("Vertical", (triggerL > 0 || triggerR > 0) ? triggerR - triggerL : stickY);
                    break;
                default:
                    break;
            }
        }
    }

    // Draws the frame again into an offscreen buffer `factor` times the window size, then reads it
    // back and writes a PNG. A 1280x720 window at factor 4 gives 5120x2880. It needs the GL
    // context current, and returns false with a reason in `error`, if one is given, on any
    // failure.
    bool Capture(const std::string& path, int factor, std::string* error) {
        factor = Mathf::Clamp(factor, 1, 8);
        const int w = width * factor, h = height * factor;
        // Checked before anything is allocated, so this early return has nothing to free.
        GLint maxSize = 0;
        glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
        if (w > maxSize || h > maxSize) {
            if (error)
                *error = "screenshot of " + std::to_string(w) + "x" + std::to_string(h) + " exceeds the GPU limit";
            return false;
        }
        GLuint fbo = 0, color = 0, depth = 0;
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glGenRenderbuffers(1, &color);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        std::vector<Color32> px;
        if (complete) {
            // The UI lays out for the enlarged size, so text stays sharp.
            Screen::SetSize(w, h);
            renderer->RenderFrame(fbo, w, h);
            if (guiFrameReady) {
                ImDrawData* d = ImGui::GetDrawData();
                if (d) {
                    const ImVec2 scale = d->FramebufferScale;
                    // The overlay was laid out for the window, so its draw data is enlarged by the
                    // same factor. The old scale is put back because the same data may be drawn
                    // again before the next GUI frame.
                    d->FramebufferScale = {scale.x * float(factor), scale.y * float(factor)};
                    ImGui_ImplOpenGL3_RenderDrawData(d);
                    d->FramebufferScale = scale;
                }
            }
            // Must follow the enlarged render, or the game would go on laying out for the
            // screenshot's size.
            Screen::SetSize(width, height);
            px.resize(std::size_t(w) * std::size_t(h));
            // Drawing may have left another framebuffer bound; the read must come from this one.
            glBindFramebuffer(GL_FRAMEBUFFER, fbo);
            // Four bytes per pixel keep each row a multiple of four, so no padding lands between
            // rows in px.
            glPixelStorei(GL_PACK_ALIGNMENT, 4);
            glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        }
        // Cleanup is shared by success and failure, and leaves the window's own framebuffer bound.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteRenderbuffers(1, &color);
        glDeleteRenderbuffers(1, &depth);
        glDeleteFramebuffers(1, &fbo);
        if (!complete) {
            if (error) *error = "offscreen framebuffer for the screenshot is incomplete";
            return false;
        }
        // GL reads bottom row first; PNG wants the top first. Screenshots are
        // opaque whatever the alpha of the last blend.
        std::vector<Color32> rows(px.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // In an image 720 rows high, output row 0 takes source row 719.
                Color32 c = px[std::size_t((h - 1 - y) * w + x)];
                c.a = 255;
                rows[std::size_t(y * w + x)] = c;
            }
        return PngFile::Write(path, w, h, rows, error);
    }
};

// Returns null when there is no display, no window, no GL context or no working shaders, and the
// log says which. Once impl exists, an early return lets its destructor undo the steps already
// done.
std::unique_ptr<GameWindow> GameWindow::Open(const WindowOptions& options) {
    // A driver named in the environment takes precedence over the offscreen one.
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
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("GameWindow: no display (") + SDL_GetError() + "); running without a window");
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->offscreen = options.offscreen;
    const char* driver = SDL_GetCurrentVideoDriver();
    // The offscreen driver can also be chosen from outside, so its name is checked as well as the
    // option.
    impl->noSwap = options.offscreen || (driver && std::string_view(driver) == "offscreen");
    // These attributes must be set before the window is created, because SDL uses them to pick its
    // pixel format.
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
    // GlRenderer makes GL calls as it is built, so the context has to be current first.
    SDL_GL_MakeCurrent(impl->window, impl->context);
    SDL_GL_SetSwapInterval(0);  // may fail on virtual displays: harmless
    impl->renderer = std::make_unique<GlRenderer>();
    if (!impl->renderer->ok()) {
        Log::Warning("GameWindow: the built-in shaders failed; running without a window");
        return nullptr;
    }
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // no layout file next to the game
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(impl->window, impl->context);
    ImGui_ImplOpenGL3_Init("#version 330");
    impl->imgui = true;
    impl->UpdateSize();
    // The handler keeps a raw pointer. Moving the unique_ptr into GameWindow leaves Impl at the
    // same address, and Impl's destructor removes the handler.
    Impl* raw = impl.get();
    Screen::SetResolutionHandler([raw](int rw, int rh, bool full) {
        // Full screen uses the desktop's own size, so the requested size applies only to a window.
        if (!full) SDL_SetWindowSize(raw->window, rw, rh);
        raw->SetFullScreen(full);
    });
    ScreenCaptureQueue::windowOpen() = true;
    Log::Info(std::string("GameWindow: ") + std::to_string(raw->width) + "x" + std::to_string(raw->height) + ", " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", GL " +
              reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return std::unique_ptr<GameWindow>(new GameWindow(std::move(impl)));
}

GameWindow::GameWindow(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because destroying the unique_ptr needs the complete Impl type.
GameWindow::~GameWindow() = default;

void GameWindow::BeginFrame() {
    // Events are pumped before Input starts its frame, which is given real elapsed time, not
    // scaled game time.
    impl_->Pump();
    Input::BeginFrame(Time::unscaledDeltaTime());
}

void GameWindow::BeginGui() {
    // Both backends must start their frame before ImGui does, since they supply its display size
    // and input.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    impl_->guiFrameOpen = true;
    GuiFrame::Begin();
}

void GameWindow::EndGui() {
    if (!impl_->guiFrameOpen) return;
    GuiFrame::End();
    // Turns the frame's widgets into draw data, without drawing; RenderOnly and Capture draw it
    // later.
    ImGui::Render();
    impl_->guiFrameOpen = false;
    impl_->guiFrameReady = true;
}

void GameWindow::RenderOnly() {
    impl_->renderer->RenderFrame(0, impl_->width, impl_->height);
    if (impl_->guiFrameReady)
        if (ImDrawData* d = ImGui::GetDrawData()) ImGui_ImplOpenGL3_RenderDrawData(d);
}

void GameWindow::Render() {
    RenderOnly();
    auto& pending = ScreenCaptureQueue::pending();
    for (const auto& r : pending) {
        std::string error;
        // Each capture renders for itself, so it does not read the window's back buffer.
        if (impl_->Capture(r.path, r.superSize, &error)) Log::Info("Screenshot saved to " + r.path);
        else Log::Warning("Screenshot " + r.path + " failed: " + error);
    }
    // Failed requests are dropped too, so a bad path is not tried again every frame.
    pending.clear();
    SDL_GL_SwapWindow(impl_->window);
    // An offscreen surface has nothing to swap, so the driver would queue
    // frame after frame unrendered (memory grows by megabytes a frame, and
    // timings lie). Hand the frame to the rasteriser as a real swap would.
    if (impl_->noSwap) glFlush();
}

void GameWindow::EndFrame() {}
void GameWindow::SceneSwitched(Scene&) { EventSystem::Reset(); }
bool GameWindow::quitRequested() const { return impl_->quit; }
void GameWindow::RequestQuit() { impl_->quit = true; }
int GameWindow::width() const { return impl_->width; }
int GameWindow::height() const { return impl_->height; }
double GameWindow::lastSubmitMilliseconds() const { return impl_->renderer->lastSubmitMilliseconds(); }

// Captures at once instead of queueing for the next Render. A failure is always logged, and
// `error` is written only then, so it may be null.
bool GameWindow::SaveScreenshot(const std::string& path, int factor, std::string* error) {
    std::string why;
    const bool ok = impl_->Capture(path, factor, &why);
    if (!ok) {
        Log::Warning("Screenshot " + path + " failed: " + why);
        if (error) *error = why;
    }
    return ok;
}

}  // namespace bc
