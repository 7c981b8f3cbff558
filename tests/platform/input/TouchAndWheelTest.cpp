// The wheel and the fingers as the window feeds them and game code reads
// them, frame by frame.
#include <gtest/gtest.h>

#include "support/EngineTest.h"

#include "platform/input/Input.h"

namespace bc {
namespace {

// The step is the same throughout, as these tests depend on which frame an event falls in and not
// on how long it lasts.
constexpr float kFrame = 1.0f / 60;

class TouchAndWheelTest : public test::EngineTest {
protected:
};

TEST_F(TouchAndWheelTest, AWheelTurnIsSeenForOneFrame) {
    Input::AddMouseScroll({0, 1});
    Input::AddMouseScroll({0, 2});  // two events before one frame: both count
    EXPECT_EQ(Input::mouseScrollDelta().y, 0) << "not before the frame";
    Input::BeginFrame(kFrame);
    EXPECT_EQ(Input::mouseScrollDelta().y, 3);
    Input::BeginFrame(kFrame);
    EXPECT_EQ(Input::mouseScrollDelta().y, 0);
}

// Each event is set between frames and takes effect when the next one begins: a new finger reads
// Began, then Stationary or Moved depending on whether it was set elsewhere, then Ended for a
// single frame before it leaves the list.
TEST_F(TouchAndWheelTest, TouchesGoThroughTheirPhases) {
    Input::SetTouch(7, {100, 200});
    Input::BeginFrame(kFrame);
    ASSERT_EQ(Input::touchCount(), 1u);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(0).phase, Touch::Phase::Began);
    Input::BeginFrame(kFrame);
    EXPECT_EQ(Input::GetTouch(0).phase, Touch::Phase::Stationary);
    Input::SetTouch(7, {110, 200});
    Input::BeginFrame(kFrame);
    EXPECT_EQ(Input::GetTouch(0).phase, Touch::Phase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{110, 200}));
    Input::EndTouch(7);
    Input::BeginFrame(kFrame);
    ASSERT_EQ(Input::touchCount(), 1u) << "seen ending for one frame";
    EXPECT_EQ(Input::GetTouch(0).phase, Touch::Phase::Ended);
    // The ending touch keeps its last position, so game code can tell where the finger was lifted.
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{110, 200}));
    Input::BeginFrame(kFrame);
    EXPECT_EQ(Input::touchCount(), 0u);
}

TEST_F(TouchAndWheelTest, APinchReadsHowFarTheTwoFingersSpread) {
    Input::SetTouch(1, {100, 100});
    Input::BeginFrame(kFrame);
    EXPECT_EQ(Input::pinchDelta(), 0) << "one finger is no pinch";
    Input::SetTouch(2, {200, 100});
    Input::BeginFrame(kFrame);
    // The second finger is new in this frame, so there is no earlier distance to compare with;
    // taking it as 0 would give a false jump of 100.
    EXPECT_EQ(Input::pinchDelta(), 0) << "a pinch starts from where the fingers went down";
    Input::SetTouch(1, {80, 100});
    Input::SetTouch(2, {220, 100});
    Input::BeginFrame(kFrame);
    // The change in distance since the last frame: from 100 apart (100 to 200) to 140 (80 to 220),
    // so +40.
    EXPECT_FLOAT_EQ(Input::pinchDelta(), 40);
    Input::BeginFrame(kFrame);
    EXPECT_EQ(Input::pinchDelta(), 0) << "fingers held still";
    Input::SetTouch(2, {120, 100});
    Input::BeginFrame(kFrame);
    // From 140 apart to 40 (80 to 120), so -100: negative means closing.
    EXPECT_FLOAT_EQ(Input::pinchDelta(), -100) << "pinched together";
    Input::EndTouch(2);
    // The other finger moves in the same frame, so the distance does change, from 40 to 120; the
    // delta must still be 0 because one finger is ending.
    Input::SetTouch(1, {0, 100});
    Input::BeginFrame(kFrame);
    EXPECT_EQ(Input::pinchDelta(), 0) << "a lifted finger ends the pinch";
}

}  // namespace
}  // namespace bc
