#pragma once
// The OpenGL 3.3 core drawing of a frame: cameras (sky, shadows, meshes,
// terrain, particles, blur), then the 2D overlay. Needs a current GL context.
#include <memory>

#include "platform/render/OverlayBatch.h"

namespace bc {

class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    bool ok() const;
    // What fills the overlay drawn over the cameras each frame (none: no
    // overlay).
    void SetOverlay(OverlayBuilder build);
    // Draws into framebuffer `fbo` (0 = the window) of this size.
    void RenderFrame(unsigned fbo, int width, int height);
    double lastSubmitMilliseconds() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace bc
