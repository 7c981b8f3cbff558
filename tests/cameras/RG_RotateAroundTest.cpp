/*
 * Exercises the orbit camera RG_RotateAround: its starting pose, its own slow turning, its pitch
 * limits and its drags. Pointer events arrive either by direct calls to its handlers or through
 * the EventSystem and an RG_RotateAroundInput on a UI area, while the mouse position is set
 * separately in Input. The handlers start and end a drag, and the engine frames turn mouse
 * movement into the angles x and y. The flags isDrag and isMousePressed are static, so they belong
 * to the class and not to one orbit.
 */
#include <gtest/gtest.h>

#include "support/EngineTest.h"

#include "cameras/RG_RotateAround.h"
#include "cameras/RG_RotateAroundInput.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace bc {
namespace {

constexpr float kFrame = 1.0f / 60;

class RG_RotateAroundTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The area where drags may start depends on the screen size: with a width of 1280 it
        // begins at x = 640.
        Screen::SetSize(1280, 720);
        Scene& scene = engine.activeScene();
        Scene::BuildScope scope(scene);
        target = &scene.CreateObject("Garage");
        target->transform().SetPosition({0, 1, 0});
        GameObject& cam = scene.CreateObject("MainCamera");
        cam.transform().SetEulerAngles({10, 0, 0});
        orbit = &cam.AddComponent<RG_RotateAround>();
        orbit->target = *target;
        // Without its own turning, the angles change in these tests by dragging alone; the test of
        // the turning sets a speed again.
        orbit->rotationSpeed = 0;
    }

    // A press at `from`, a drag on the way and a release at `to` (screen pixels).
    void Drag(Vector2 from, Vector2 to) {
        PointerEventData e;
        // Input and the event carry the position separately, so both are moved together. No frame
        // runs between press and release, which makes the whole drag happen within one frame.
        Input::SetMousePosition(from);
        e.position = from;
        orbit->OnPointerDown(e);
        Input::SetMousePosition(to);
        e.position = to;
        orbit->OnDrag(e);
        orbit->OnPointerUp(e);
    }

    GameObject* target = nullptr;
    RG_RotateAround* orbit = nullptr;
};

TEST_F(RG_RotateAroundTest, StartsFromItsOwnRotationOnTheOrbit) {
    engine.Frame(kFrame);
    EXPECT_NEAR(orbit->y, 10, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(orbit->transform().position(), target->transform().position()), 10, 1e-3f);
    EXPECT_EQ(orbit->isInMotionStartingArea, (Rect{640, 120, 540, 620}));
}

TEST_F(RG_RotateAroundTest, AShortReleaseEndsTheDragAtOnce) {
    engine.Frame(kFrame);
    Drag({900, 300}, {903, 320});  // 3 px across, 20 up
    // The 20 pixels upwards do not keep the drag alive: it is the movement across that counts, and
    // 3 pixels are too few.
    EXPECT_FALSE(RG_RotateAround::isDrag);
    EXPECT_FALSE(orbit->IsInvoking("ReleaseTimer"));
    EXPECT_FLOAT_EQ(orbit->xMouseMoved, 3);
    EXPECT_FLOAT_EQ(orbit->yMouseMoved, 20);
}

TEST_F(RG_RotateAroundTest, AFlickKeepsDraggingAMomentAfterRelease) {
    engine.Frame(kFrame);
    Drag({900, 300}, {920, 310});
    EXPECT_TRUE(RG_RotateAround::isDrag);
    EXPECT_FALSE(RG_RotateAround::isMousePressed);
    // The drag outlives the release by at most three frames, 0.05 seconds; the loop stops as soon
    // as it has ended.
    for (int i = 0; i < 3 && RG_RotateAround::isDrag; ++i) engine.Frame(kFrame);
    EXPECT_FALSE(RG_RotateAround::isDrag);
    EXPECT_FALSE(orbit->IsInvoking("ReleaseTimer"));
}

TEST_F(RG_RotateAroundTest, DragsStartOnlyOnTheRightOfTheScreen) {
    engine.Frame(kFrame);
    // 60 pixels across would be a flick if the press at x = 200 were not left of the starting
    // area.
    Drag({200, 300}, {260, 340});
    EXPECT_FALSE(RG_RotateAround::isDrag);
}

TEST_F(RG_RotateAroundTest, TurnsByItselfWhenNotDraggedAndKeepsPitchInLimits) {
    orbit->rotationSpeed = 2;
    // The first frame starts the component, so x is read only after it.
    engine.Frame(kFrame);
    const float x0 = orbit->x;
    engine.Frame(kFrame);
    EXPECT_NEAR(orbit->x - x0, 2 * kFrame * 250 * 0.02f, 1e-4f);

    // 400 - 360 gives 40, within the limits. Clamping without the wrap would end at the upper
    // limit instead. The -90 further down needs no wrap and stops at the lower limit.
    orbit->y = 400;  // wrapped once, then clamped
    engine.Frame(kFrame);
    EXPECT_FLOAT_EQ(orbit->y, 40);
    orbit->y = -90;
    engine.Frame(kFrame);
    EXPECT_FLOAT_EQ(orbit->y, -20);
}

TEST_F(RG_RotateAroundTest, MouseDragTurnsTheOrbit) {
    PointerEventData e;
    e.position = {900, 300};
    Input::SetMousePosition(e.position);
    engine.Frame(kFrame);
    orbit->OnPointerDown(e);
    orbit->OnDrag(e);
    // This frame takes (900, 300) as the position to measure from, so the angles read next do not
    // include a jump.
    engine.Frame(kFrame);
    const float x0 = orbit->x;
    const float y0 = orbit->y;
    Input::SetMousePosition({910, 305});  // 10 px right, 5 up
    engine.Frame(kFrame);
    // Ten pixels make one axis unit: 1.0 x 250 x 0.02 turns x by 5 degrees. The 5 pixels up change
    // y by -1.2, so dragging up lowers the pitch angle.
    EXPECT_NEAR(orbit->x - x0, 1.0f * 250 * 0.02f, 1e-3f);
    EXPECT_NEAR(orbit->y - y0, -0.5f * 120 * 0.02f, 1e-3f);
}

TEST_F(RG_RotateAroundTest, ATransparentUiAreaHandsItsDragsToTheOrbit) {
    {
        Scene::BuildScope scope(engine.activeScene());
        GameObject& canvas = engine.activeScene().CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<RectTransform>();
        GameObject& area = canvas.CreateChild("DragArea");
        area.AddComponent<RectTransform>().Stretch();
        // The image is invisible but still has to catch the pointer, since it is what the
        // EventSystem hits.
        area.AddComponent<Image>().color = Color::clear();
        area.AddComponent<RG_RotateAroundInput>().orbit = *orbit;
    }
    engine.Frame(kFrame);
    // The EventSystem's pointer state is static, so it is cleared before the test and again at the
    // end; otherwise a press could carry over into another test.
    EventSystem::Reset();
    Input::SetMousePosition({900, 300});
    EventSystem::PointerDown(EventSystem::kMousePointer, {900, 300});
    EXPECT_TRUE(RG_RotateAround::isMousePressed);
    EventSystem::PointerMove(EventSystem::kMousePointer, {930, 330});
    EXPECT_TRUE(RG_RotateAround::isDrag);
    Input::SetMousePosition({930, 330});
    EventSystem::PointerUp(EventSystem::kMousePointer, {930, 330});
    EXPECT_FALSE(RG_RotateAround::isMousePressed);
    EXPECT_FLOAT_EQ(orbit->xMouseMoved, 30);
    EventSystem::Reset();
}

}  // namespace
}  // namespace bc
