/*
 * Checks the two static functions that merge on-screen controls with the keyboard into one
 * throttle and one steering value, without any scene.
 */
#include <gtest/gtest.h>

#include "levelplay/OnScreenDriveControls.h"

namespace bc {
namespace {

TEST(OnScreenDriveControlsTest, PedalsWinOverTheKeyboardAndCancelEachOther) {
    // One pedal overrides the keyboard, as reverse with 0.5 gives -1, but both together count as
    // none and let the keyboard's 0.3 through.
    struct Case {
        bool gas, reverse;
        float keyboard, expected;
    } cases[] = {
        {true, false, 0.0f, 1.0f},    {false, true, 0.5f, -1.0f}, {true, true, 0.3f, 0.3f},
        {false, false, -0.4f, -0.4f}, {false, false, 0.0f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(OnScreenDriveControls::Throttle(c.gas, c.reverse, c.keyboard), c.expected)
            << c.gas << c.reverse << c.keyboard;
}

TEST(OnScreenDriveControlsTest, ArrowsOffCentreWinOverTheKeyboard) {
    EXPECT_FLOAT_EQ(OnScreenDriveControls::Steering(-0.6f, 1.0f), -0.6f);
    EXPECT_FLOAT_EQ(OnScreenDriveControls::Steering(0.0f, 0.7f), 0.7f);
}

}  // namespace
}  // namespace bc
