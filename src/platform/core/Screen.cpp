/*
 * Keeps the drawable size and full-screen flag. With a handler set, a resolution request only goes
 * to it, and the stored values change when SetSize and SetFullScreenState report the outcome;
 * without one they change at once.
 */
#include "platform/core/Screen.h"

#include <string>

#include "platform/core/Log.h"

namespace bc::Screen {
namespace {
int g_width = 1280, g_height = 720;
bool g_full = false;
ResolutionHandler g_handler;
}  // namespace

int width() { return g_width; }
int height() { return g_height; }
bool fullScreen() { return g_full; }
void SetFullScreen(bool full) { SetResolution(g_width, g_height, full); }

void SetResolution(int w, int h, bool full) {
    if (w < 64 || h < 64 || w > 16384 || h > 16384) {
        Log::Warning("Screen: " + std::to_string(w) + "x" + std::to_string(h) + " is not a usable resolution; ignored");
        return;
    }
    if (g_handler) g_handler(w, h, full);
    else {
        g_width = w;
        g_height = h;
        g_full = full;
    }
}

void SetSize(int w, int h) {
    // Zero or negative sizes leave the last good size standing, so layouts never divide by zero
    // here.
    if (w > 0 && h > 0) {
        g_width = w;
        g_height = h;
    }
}
void SetResolutionHandler(ResolutionHandler handler) { g_handler = std::move(handler); }
void SetFullScreenState(bool full) { g_full = full; }

}  // namespace bc::Screen
