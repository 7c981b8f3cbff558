/*
 * Drives an OffroadCameraController frame by frame in a small scene and reads back its angles,
 * distances and position. The fixture wires a target and one viewpoint; a test then picks a mode
 * or keeps the initial one, feeds mouse, wheel or touch state through the static Input, and runs
 * engine frames. DistanceCam is the wanted distance, which jumps at once, while DistanceCam1 and
 * the camera's real position ease towards it, so distance checks need many frames first.
 */
#include <gtest/gtest.h>

#include "support/EngineTest.h"

#include "cameras/OffroadCameraController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace bc {
namespace {

constexpr float kFrame = 1.0f / 60;

class OffroadCameraControllerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Scene& scene = engine.activeScene();
        Scene::BuildScope scope(scene);
        target = &scene.CreateObject("Vehicle");
        target->transform().SetPosition({2, 0, 3});
        point = &scene.CreateObject("Point1");
        point->transform().SetPosition({6, 2, 3});
        // Point2 and Point3 stay unset on purpose: the viewpoint test relies on an empty Point2.
        cam = &scene.CreateObject("ShowroomCamera").AddComponent<OffroadCameraController>();
        cam->Target = *target;
        cam->Point1 = *point;
    }

    GameObject* target = nullptr;
    GameObject* point = nullptr;
    OffroadCameraController* cam = nullptr;
};

TEST_F(OffroadCameraControllerTest, OperationsChooseTheMode) {
    struct Case {
        const char* operation;
        CamType mode;
    };
    const Case cases[] = {{"SetRotatingCamera", CamType::Rotating},
                          {"SetPoint1Camera", CamType::Point1},
                          {"SetPoint2Camera", CamType::Point2},
                          {"SetPoint3Camera", CamType::Point3},
                          {"SetFreeCamera", CamType::Free}};
    for (const Case& c : cases) {
        // The method is found by its name as a string, so a renamed method shows up here and not
        // when compiling.
        cam->gameObject().SendMessage(c.operation);
        EXPECT_EQ(cam->camType, c.mode) << c.operation;
    }
}

TEST_F(OffroadCameraControllerTest, AViewpointPlacesTheCameraLookingAtTheTarget) {
    cam->SetPoint1Camera();
    engine.Frame(kFrame);
    EXPECT_EQ(cam->transform().position(), (Vector3{6, 2, 3}));
    // The offset is (-4, -2, 0), which normalizes to about (-0.894, -0.447, 0).
    const Vector3 towards = (Vector3{2, 0, 3} - Vector3{6, 2, 3}).Normalized();
    EXPECT_TRUE(Vector3::ApproximatelyEqual(cam->transform().forward(), towards, 1e-4f));

    cam->SetPoint2Camera();  // not set: stays where it is
    engine.Frame(kFrame);
    EXPECT_EQ(cam->transform().position(), (Vector3{6, 2, 3}));
}

TEST_F(OffroadCameraControllerTest, RotatingModeCirclesAtTheClampedDistance) {
    cam->SetRotatingCamera();
    cam->rotY = 95;  // clamped to 70
    cam->DistanceCam = 9;  // clamped to the zoom limit of 5
    engine.Frame(kFrame);
    EXPECT_FLOAT_EQ(cam->rotY, 70);
    EXPECT_FLOAT_EQ(cam->DistanceCam, 5);
    EXPECT_NEAR(cam->rotX, 45 + 10 * kFrame, 1e-4f);
    // One frame adds 10 / 60 degrees to rotX, so 301 frames in all turn it from 45 to about 95.17.
    // The same frames give DistanceCam1 time to settle on 5. The angle's tolerance is wider than
    // after one frame because rounding adds up over the sum.
    for (int i = 0; i < 300; ++i) engine.Frame(kFrame);
    EXPECT_NEAR(cam->rotX, 45 + 10 * kFrame * 301, 1e-2f);
    EXPECT_NEAR(cam->DistanceCam1, 5, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(cam->transform().position(), target->transform().position()), 5, 1e-3f);
}

TEST_F(OffroadCameraControllerTest, FreeModeTurnsOnlyWhileTheMouseButtonIsHeld) {
    engine.Frame(kFrame);
    Input::SetMousePosition({100, 100});
    engine.Frame(kFrame);
    Input::SetMousePosition({150, 100});  // moved without the button
    engine.Frame(kFrame);
    EXPECT_FLOAT_EQ(cam->rotX, 45);

    Input::SetKey(KeyCode::Mouse0, true);
    // Starts a new input frame, so that the 50 pixels moved without the button are not counted and
    // the next movement is measured from (150, 100). Ten pixels make one axis unit, which turns
    // the camera by 4 degrees.
    Input::BeginFrame(kFrame);
    Input::SetMousePosition({160, 90});  // 10 px right, 10 down
    engine.Frame(kFrame);
    EXPECT_NEAR(cam->rotX, 45 + 1 * 4, 1e-4f);
    EXPECT_NEAR(cam->rotY, 30 + 1 * 4, 1e-4f);
}

// The zoom through the wheel and the fingers, as the window feeds them: a
// turn away or fingers spreading bring the camera in, within its limits.
TEST_F(OffroadCameraControllerTest, TheWheelAndAPinchZoomWithinTheLimits) {
    // The distance starts at 5, which is also the default far limit, so wider limits leave room to
    // zoom both ways.
    cam->MinDistance = 2;
    cam->MaxDistance = 8;
    auto frame = [&] {
        Input::BeginFrame(kFrame);
        engine.Frame(kFrame);
    };
    frame();
    ASSERT_FLOAT_EQ(cam->DistanceCam, 5);
    Input::AddMouseScroll({0, 5});  // five notches away: 0.5 x MouseScrollSpeed 2
    frame();
    EXPECT_FLOAT_EQ(cam->DistanceCam, 4);
    frame();
    EXPECT_FLOAT_EQ(cam->DistanceCam, 4) << "the wheel has stopped";
    // Forty notches towards the user ask for 4 + 4.0 x 2 = 12, past the limit of 8.
    Input::AddMouseScroll({0, -40});
    frame();
    EXPECT_FLOAT_EQ(cam->DistanceCam, 8) << "held at the far limit";

    Input::SetTouch(1, {400, 300});
    Input::SetTouch(2, {500, 300});
    // This frame records the fingers 100 pixels apart; without it the later spread to 200 would
    // have no earlier distance to compare with.
    frame();
    Input::SetTouch(1, {350, 300});
    Input::SetTouch(2, {550, 300});  // spread 100 pixels: 0.4 x 2
    frame();
    EXPECT_NEAR(cam->DistanceCam, 7.2f, 1e-4f);
    // The fingers rest from here on, so the wanted distance holds at 7.2 while the camera eases
    // out to it.
    for (int i = 0; i < 120; ++i) frame();
    EXPECT_NEAR(Vector3::Distance(cam->transform().position(), target->transform().position()), 7.2f, 1e-2f);
}

TEST_F(OffroadCameraControllerTest, WithoutATargetTheOrbitDoesNothing) {
    cam->Target = nullptr;
    cam->transform().SetPosition({1, 1, 1});
    engine.Frame(kFrame);
    EXPECT_EQ(cam->transform().position(), (Vector3{1, 1, 1}));
    EXPECT_FLOAT_EQ(cam->DistanceCam1, 0);
}

}  // namespace
}  // namespace bc
