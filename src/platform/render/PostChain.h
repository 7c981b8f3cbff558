#pragma once
// What a camera's image goes through after the scene is drawn. Decided by a
// plain function so the choice is testable without a GPU.
namespace bc {

class Camera;

struct PostChain {
    bool offscreen = false;  // the camera renders into a texture first
    bool blur = false;
    int blurPasses = 0;  // separable passes (each horizontal + vertical)
    float blurRadiusPixels = 0;
    int downsample = 1;  // blur works on an image this many times smaller
};

// For one camera: its enabled BlurEffect (if any), scaled to the target height.
PostChain DecidePostChain(const Camera& camera, int targetHeightPixels);

}  // namespace bc
