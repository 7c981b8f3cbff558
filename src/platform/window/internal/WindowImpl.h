#pragma once
// The window's state, shared by its parts: the SDL window and GL context,
// the renderer drawing into it, the event pump and the screenshot taker.
#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/render/GlRenderer.h"
#include "platform/window/FramePacer.h"
#include "platform/window/GameWindow.h"
#include "platform/window/IdleRedraw.h"

namespace bc {

struct GameWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<GlRenderer> renderer;
    std::vector<SDL_GameController*> controllers;
    bool quit = false;
    bool guiFrameOpen = false;
    bool guiFrameReady = false;
    bool offscreen = false;
    bool noSwap = false;  // the surface is a pbuffer: swapping does not flush
    // On such a surface, the frames handed to the rasteriser and not yet
    // waited for (a ring, oldest at `frameSlot`), and how long one may take
    // to come out of it before the game goes on anyway.
    static constexpr int kFramesAhead = 2;
    GLsync framesInFlight[kFramesAhead] = {};
    int frameSlot = 0;
    static constexpr GLuint64 kFrameWaitLimitNs = 2'000'000'000;
    bool imgui = false;
    int width = 0, height = 0;  // drawable pixels
    float stickX = 0, stickY = 0, triggerL = 0, triggerR = 0;

    // Pacing: vsync when the driver holds it (checked over the first paced
    // frames: some drivers accept it and swap at once), else the pacer.
    FramePacer pacer;
    bool paced = false, vsync = false;
    int vsyncFramesSeen = 0, vsyncFastFrames = 0;
    double refreshHz = 60;
    FramePacer::Clock::time_point frameStart, lastFrameEnd;
    // Which paced frames of a resting screen are drawn; woken by the
    // player's input and by the window needing a fresh picture.
    IdleRedraw idle;
    bool restingScale = false;  // the world's scale pinned for a resting screen

    ~Impl();
    void UpdateSize();
    // Window coordinates (y down) to drawable pixels with origin bottom left.
    Vector2 ToScreen(float x, float y) const;
    void SetFullScreen(bool full);
    // Every waiting event into Input, the UI's pointers and the GUI.
    void Pump();
    void SetPaced(bool on);
    // The frame just drawn goes to the display.
    void Present();
    // After the swap: tells the renderer how long the frame took, then
    // waits for the frame's deadline. `swapStart` is when the swap began.
    void FinishFrame(FramePacer::Clock::time_point swapStart);
    // Whether this frame is drawn and presented: a resting screen under the
    // frame limiter leaves the last picture up on some frames.
    bool DrawThisFrame(bool screenshotPending);
    // A frame left undrawn: waits for its deadline without telling the
    // renderer (it drew nothing to time).
    void SkipFrame();
    // Draws the scene a rehearsal asks for, unseen, ahead of the frame.
    void RehearseAsked();
    // Renders the scenes at factor x the window size into a PNG.
    bool Capture(const std::string& path, int factor, std::string* error);
};

}  // namespace bc
