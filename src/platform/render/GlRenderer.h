#pragma once
// The OpenGL 3.3 core drawing of a frame: cameras (sky, shadows, meshes,
// terrain, particles, blur), then the 2D overlay. Needs a current GL context.
#include <memory>

#include "platform/render/OverlayBatch.h"

namespace bc {

// Counts since the renderer was made, for benches and tests.
struct RenderCounts {
    unsigned worldsDrawn = 0;  // camera views drawn anew
    unsigned blursMade = 0;  // blurred views made from a fresh drawing
    unsigned blursReused = 0;  // blurred views shown again as they were
    unsigned rehearsals = 0;  // frames drawn unseen, to ready a scene that is not live yet
};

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
    // Draws whatever is registered now as a frame nobody sees (see
    // RenderRehearsal): the counts, the blurred view kept and what has been
    // readied are left as the live frames had them, and `fbo` is cleared
    // after it.
    void RehearseFrame(unsigned fbo, int width, int height);
    double lastSubmitMilliseconds() const;

    // How long the last frame took to make and show (not time spent waiting
    // for the display) against the frame time to hold: the world's scale
    // follows it within the quality level's range.
    void FrameFinished(double busyMilliseconds, double targetMilliseconds);
    // The share of the window's width and height the world is drawn at.
    float worldScale() const;
    // A new scene costs what it costs: the world's scale starts again from
    // the top of the quality level's range, with nothing measured. (A scale
    // the menus needed could otherwise hold a level below full size for
    // good: scaling up costs a share of the frame of its own, so frames
    // there may never have the room that lets the scale climb.)
    void StartWorldScaleAfresh();
    // Pins the world's scale (tests, tools); 0 hands it back to the frame
    // times.
    void PinWorldScale(float scale);
    const RenderCounts& counts() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace bc
