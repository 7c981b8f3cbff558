#pragma once
// The game's drawable size in pixels. The window keeps it current; without a
// window it reads 1280x720 so layouts still resolve headless.
#include <functional>

namespace bc::Screen {

int width();
int height();
bool fullScreen();
void SetFullScreen(bool full);
void SetResolution(int w, int h, bool fullScreen);

// Hooks for the window (and tests): the size it reports, and how a request
// reaches it.
void SetSize(int w, int h);
using ResolutionHandler = std::function<void(int, int, bool)>;
void SetResolutionHandler(ResolutionHandler handler);
void SetFullScreenState(bool full);

}  // namespace bc::Screen
