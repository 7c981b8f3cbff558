// Input while a full-screen overlay has the screen: everything the game
// reads is at rest, and a key pressed under the overlay stays unseen until
// it is let go, so the press that ends the overlay reaches nothing.
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"

namespace bc {
namespace {

// Input and VirtualInput keep static state that would pass from one test to the next, so it is
// cleared both before and after each test, the block included.
class BlockedInputTest : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    static void Clear() {
        Input::SetBlocked(false);
        Input::Reset();
        VirtualInput::Reset();
    }
    // Half a second per frame is a long step, so an axis that ramped while blocked would have
    // moved clearly away from 0.
    static void Frame() { Input::BeginFrame(0.5f); }
};

TEST_F(BlockedInputTest, KeysAxesTouchesAndVirtualAxesReadAtRestWhileBlocked) {
    Input::SetKey(KeyCode::UpArrow, true);
    Input::SetKey(KeyCode::Mouse0, true);
    Input::SetTouch(3, {100, 100});
    Input::AddMouseScroll({0, 1});
    Input::SetControllerAxis("Horizontal", 0.8f);
    VirtualInput::SetAxis("Vertical", 1);
    VirtualInput::SetButton("Brake", true);
    Frame();
    // Makes sure the input really is there before the block; otherwise the readings at rest below
    // would pass for the wrong reason.
    ASSERT_TRUE(Input::GetKey(KeyCode::UpArrow));
    ASSERT_EQ(Input::touchCount(), 1u);

    // No frame runs between this and the checks, so the block must act on reads at once and not
    // from the next frame.
    Input::SetBlocked(true);
    EXPECT_FALSE(Input::GetKey(KeyCode::UpArrow));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0) << "the controller's stick too";
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0);
    EXPECT_EQ(Input::touchCount(), 0u);
    EXPECT_EQ(VirtualInput::GetAxis("Vertical"), 0) << "the on-screen pedal's axis";
    EXPECT_FALSE(VirtualInput::GetButton("Brake"));

    // Again without a frame: the block hides the values but does not drop them, so a held key, the
    // pedal's axis and the stick return as they were.
    Input::SetBlocked(false);
    EXPECT_TRUE(Input::GetKey(KeyCode::UpArrow)) << "a key held from before is seen again";
    EXPECT_EQ(VirtualInput::GetAxis("Vertical"), 1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.8f);
}

TEST_F(BlockedInputTest, AKeyPressedUnderTheOverlayIsUnseenUntilReleased) {
    struct Case {
        const char* name;
        bool tap;  // pressed and released at once, as the automation's tap
    } cases[] = {{"held", false}, {"tapped", true}};
    // A held key is still down when the overlay closes and is let go afterwards; a tapped one
    // needs no separate release. Both must stay unseen.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        Input::SetBlocked(true);
        if (c.tap) Input::TapKey(KeyCode::Escape);
        else Input::SetKey(KeyCode::Escape, true);
        Frame();
        EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
        Input::SetBlocked(false);  // the overlay closed while the key is down
        // Checked before the next frame, since this is the moment at which the press that closed
        // the overlay could leak into the game.
        EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
        EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
        if (!c.tap) Input::SetKey(KeyCode::Escape, false);
        Frame();
        EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape)) << "its release is not seen either";
        EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
        // One more frame separates the hidden release from the new tap, so the press seen below
        // can only be the new one.
        Frame();
        Input::TapKey(KeyCode::Escape);
        Frame();
        EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << "the next press is the game's";
    }
}

TEST_F(BlockedInputTest, KeysUnderTheOverlayDoNotRampTheDrivingAxes) {
    Input::SetBlocked(true);
    Input::SetKey(KeyCode::W, true);
    Frame();
    Frame();
    Input::SetBlocked(false);
    // The block is off during this frame, so hiding reads is not enough: the held key must also be
    // kept from feeding the ramp.
    Frame();
    EXPECT_EQ(Input::GetAxis("Vertical"), 0) << "W went down under the overlay and is still held";
    // A release and a fresh press make the key count again, which shows that it was ignored for
    // that one press only.
    Input::SetKey(KeyCode::W, false);
    Frame();
    Frame();
    Input::SetKey(KeyCode::W, true);
    Frame();
    EXPECT_GT(Input::GetAxis("Vertical"), 0);
}

}  // namespace
}  // namespace bc
