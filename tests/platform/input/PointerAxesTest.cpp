/*
 * Feeds pointer movement and wheel turns in as a window would, then reads them back as axes:
 * reports add up until a frame begins, hold for that frame and are gone in the next.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"

namespace bc {
namespace {

// The pointer axes hold what the window reported for one frame, then read 0.
TEST(PointerAxesTest, MovementAndWheelLastOneFrame) {
    Input::Reset();
    Input::AddPointerMovement({30, -10});
    Input::AddPointerMovement({10, 0});
    Input::AddMouseScroll({0, 2});
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0) << "counted into the next frame";
    Input::BeginFrame(1.0f / 60);
    // Both movements count, scaled by a tenth: (30 + 10) * 0.1 = 4. The wheel's 2 becomes 0.2 in
    // the same way.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 4);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse ScrollWheel"), 0.2f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0) << "the pointer does not steer";
    Input::BeginFrame(1.0f / 60);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0);
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0);
    Input::SetCursorLocked(true);
    EXPECT_TRUE(Input::cursorLocked());
    // The reset lets go of the cursor lock as well as clearing the axes.
    Input::Reset();
    EXPECT_FALSE(Input::cursorLocked());
}

}  // namespace
}  // namespace bc
