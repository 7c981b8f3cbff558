/*
 * Turns a camera's blur component and the quality level into a plain description of the passes to
 * run; without a usable blur the default chain means drawing directly.
 */
#include "platform/render/PostChain.h"

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/render/BlurEffect.h"
#include "platform/render/Camera.h"
#include "platform/render/QualitySettings.h"

namespace bc {

PostChain DecidePostChain(const Camera& camera, int targetHeightPixels) {
    PostChain chain;
    const BlurEffect* blur = camera.gameObject().GetComponent<BlurEffect>();
    if (!blur || !blur->isActiveAndEnabled() || blur->radius <= 0 || blur->iterations <= 0) return chain;
    chain.offscreen = true;
    chain.blur = true;
    chain.blurPasses = Mathf::Clamp(blur->iterations, 1, 8);
    // The blur runs on a smaller image: cheaper, and softer for free.
    chain.downsample = Mathf::Max(QualitySettings::current().blurDownsample, 1);
    // The radius is meant for a 720 pixel high image. Radius 6 at height 1080 with downsample 2
    // becomes 6 * 1.5 / 2 = 4.5 pixels of the smaller image.
    chain.blurRadiusPixels = blur->radius * float(targetHeightPixels) / 720.0f / float(chain.downsample);
    return chain;
}

}  // namespace bc
