#pragma once
// The window's state, shared by its parts: the SDL window and GL context,
// the renderer drawing into it, the event pump and the screenshot taker.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/render/GlRenderer.h"
#include "platform/window/GameWindow.h"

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
    bool imgui = false;
    int width = 0, height = 0;  // drawable pixels
    float stickX = 0, stickY = 0, triggerL = 0, triggerR = 0;

    ~Impl();
    void UpdateSize();
    // Window coordinates (y down) to drawable pixels with origin bottom left.
    Vector2 ToScreen(float x, float y) const;
    void SetFullScreen(bool full);
    // Every waiting event into Input, the UI's pointers and the GUI.
    void Pump();
    // Renders the scenes at factor x the window size into a PNG.
    bool Capture(const std::string& path, int factor, std::string* error);
};

}  // namespace bc
