/*
 * Asks DecidePostChain what a camera needs at a given screen height, and checks that an enabled
 * BlurEffect with a nonzero radius on an active object turns the offscreen blur on.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/BlurEffect.h"
#include "platform/render/Camera.h"
#include "platform/render/PostChain.h"

namespace bc {
namespace {

TEST(PostChain, BlurEffectSwitchesTheOffscreenBlurPass) {
    Engine engine;
    GameObject& o = engine.activeScene().CreateObject("Camera");
    auto& cam = o.AddComponent<Camera>();
    EXPECT_FALSE(DecidePostChain(cam, 720).offscreen);

    auto& blur = o.AddComponent<BlurEffect>();
    blur.radius = 6;
    blur.iterations = 3;
    PostChain on = DecidePostChain(cam, 720);
    EXPECT_TRUE(on.offscreen);
    EXPECT_TRUE(on.blur);
    EXPECT_EQ(on.blurPasses, 3);
    // The radius follows the screen height so 1080p looks like 720p.
    EXPECT_FLOAT_EQ(DecidePostChain(cam, 1440).blurRadiusPixels, on.blurRadiusPixels * 2);

    // Each switch is put back before the next is tried, so every missing blur below has exactly
    // one cause: component, object, then radius.
    blur.SetEnabled(false);
    EXPECT_FALSE(DecidePostChain(cam, 720).blur);
    blur.SetEnabled(true);
    o.SetActive(false);
    EXPECT_FALSE(DecidePostChain(cam, 720).blur);
    o.SetActive(true);
    blur.radius = 0;  // a zero blur costs nothing
    EXPECT_FALSE(DecidePostChain(cam, 720).offscreen);
}

}  // namespace
}  // namespace bc
