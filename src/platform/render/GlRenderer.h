#pragma once
// The OpenGL 3.3 core drawing of a frame: cameras (sky, shadows, meshes,
// terrain, particles, blur), then the UI. Needs a current GL context.
#include <memory>

namespace bc {

class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    bool ok() const;
    // Draws into framebuffer `fbo` (0 = the window) of this size.
    void RenderFrame(unsigned fbo, int width, int height);
    double lastSubmitMilliseconds() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace bc
