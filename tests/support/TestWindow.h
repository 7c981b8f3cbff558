#pragma once
// A real game window for a test: shown on the display where there is one
// (xvfb-run), else on SDL's offscreen driver, which `offscreen` asks for in
// any case (a test counting the frames drawn must not be woken by other
// tests' windows opening over its own on a shared display). Null where no
// GL context can be made; the test then skips.
#include <cstdlib>
#include <memory>

#include "platform/window/GameWindow.h"

namespace bc::test {

inline std::unique_ptr<GameWindow> OpenTestWindow(int width = 640, int height = 360, bool paced = false,
                                                  bool offscreen = false) {
    const bool display = std::getenv("DISPLAY") || std::getenv("SDL_VIDEODRIVER");
    WindowOptions options{width, height, false, offscreen || !display, "test"};
    options.paced = paced;
    return GameWindow::Open(options);
}

}  // namespace bc::test
