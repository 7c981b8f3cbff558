/*
 * Drives a camera rig that switches between an outside and a helmet view, follows its vehicle and
 * shifts with the steering. The fixture builds the vehicle, the rig and the objects the rig looks
 * up; the first frame of each test lets Start connect them. After that a test changes input or
 * velocity, runs frames and reads the result from the rig's public fields and from which objects
 * are active. A change of view is checked after a further frame.
 */
#include <gtest/gtest.h>

#include "support/EngineTest.h"

#include "levelplay/RG_CarCamera.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"
#include "platform/physics/Rigidbody.h"

namespace bc {
namespace {

constexpr float kFrame = 1.0f / 60;

// A vehicle (drifting freely, no gravity) with the rig as its child, two
// interior objects, the player arrow and the on-screen switch button.
class RG_CarCameraTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Scene& scene = engine.activeScene();
        Scene::BuildScope scope(scene);
        vehicle = &scene.CreateObject("Vehicle");
        // A heading other than zero makes the aims distinct: 30 degrees when looking ahead and 210
        // when looking back, neither of which a rig that ignored its vehicle would give.
        vehicle->transform().SetEulerAngles({0, 30, 0});
        body = &vehicle->AddComponent<Rigidbody>();
        body->useGravity = false;
        GameObject& rigObject = vehicle->CreateChild("CameraRig");
        rig = &rigObject.AddComponent<RG_CarCamera>();
        rig->carCamera = rigObject.CreateChild("CarCamera").AddComponent<Camera>();
        rig->helmetCamera = vehicle->CreateChild("HelmetCamera").AddComponent<Camera>();
        rig->DefaultFOV = 60;
        rig->zoomRatio = 2;
        dash = &vehicle->CreateChild("Dashboard");
        hands = &vehicle->CreateChild("Hands");
        // The third slot is left empty for the arrow, which Start puts there.
        rig->interiorCameraComponents = {dash, hands, nullptr};
        arrow = &scene.CreateObject("Player Arrow");
        button = &scene.CreateObject("Camera Switch Button").AddComponent<EventTrigger>();
    }

    // The arrow goes against the other interior objects: it is shown in the outside view and
    // hidden in the helmet view, although it shares their list. Both helpers check every object,
    // so a half-finished switch satisfies neither.
    bool Outside() const {
        return rig->carCamera->gameObject().activeSelf() && !rig->helmetCamera->gameObject().activeSelf() &&
            !dash->activeSelf() && !hands->activeSelf() && arrow->activeSelf();
    }
    bool Inside() const {
        return !rig->carCamera->gameObject().activeSelf() && rig->helmetCamera->gameObject().activeSelf() &&
            dash->activeSelf() && hands->activeSelf() && !arrow->activeSelf();
    }

    GameObject* vehicle = nullptr;
    Rigidbody* body = nullptr;
    RG_CarCamera* rig = nullptr;
    GameObject* dash = nullptr;
    GameObject* hands = nullptr;
    GameObject* arrow = nullptr;
    EventTrigger* button = nullptr;
};

TEST_F(RG_CarCameraTest, StartFindsItsVehicleArrowAndButton) {
    // Cleared first, so that finding it true after the frame shows that the rig set it.
    rig->mobile = false;
    engine.Frame(kFrame);
    EXPECT_TRUE(rig->mobile);
    EXPECT_EQ(Log::CountContaining("Find camera input....True"), 1u);
    EXPECT_EQ(Log::CountContaining("Camera find... Camera Switch Button"), 1u);
    EXPECT_EQ(rig->car.get(), vehicle);
    EXPECT_EQ(rig->carBody.get(), body);
    EXPECT_EQ(rig->interiorCameraComponents[2].get(), arrow);
    EXPECT_TRUE(Outside());
    EXPECT_EQ(rig->transform().parent(), nullptr);  // no lobby player: a root in the outside view
}

TEST_F(RG_CarCameraTest, TogglingTwiceReturnsToTheOutsideView) {
    engine.Frame(kFrame);
    button->pointerDown.Invoke();  // the on-screen button
    engine.Frame(kFrame);
    EXPECT_EQ(rig->cameraType, CameraType::HelmetCamera);
    EXPECT_TRUE(Inside());
    EXPECT_EQ(rig->transform().parent(), &vehicle->transform());

    Input::TapKey(rig->cameraSwitchKey);  // the key toggles as well
    Input::BeginFrame(kFrame);
    engine.Frame(kFrame);
    Input::BeginFrame(kFrame);
    // The view is checked after two rounds of input and frame. A tap that counted in both would
    // toggle twice and end in the helmet view again.
    engine.Frame(kFrame);
    EXPECT_EQ(rig->cameraType, CameraType::CarCamera);
    EXPECT_TRUE(Outside());
}

TEST_F(RG_CarCameraTest, MissingArrowAndButtonLeaveTheKeyAndAnEmptySlot) {
    // The rig finds the arrow and the button by name, so renaming them before the first frame
    // hides them from it while they stay in the scene.
    arrow->name = "Some Arrow";
    button->gameObject().name = "Some Button";
    // With just one entry the list has no third slot. Start has to lengthen it to three, leaving
    // the new slots empty, so that later code can index slot 2.
    rig->interiorCameraComponents = {dash};
    engine.Frame(kFrame);
    EXPECT_EQ(Log::CountContaining("Camera find..."), 0u);
    ASSERT_EQ(rig->interiorCameraComponents.size(), 3u);
    EXPECT_FALSE(rig->interiorCameraComponents[2]);
    rig->CycleCamera();
    engine.Frame(kFrame);
    EXPECT_TRUE(dash->activeSelf());
    EXPECT_TRUE(arrow->activeSelf());  // not the rig's any more
}

TEST_F(RG_CarCameraTest, ReversingAtFullThrottleTurnsTheViewToFaceTheFront) {
    engine.Frame(kFrame);
    // Three units a second backwards along the vehicle's own heading, so the speed is the same
    // whatever way the vehicle faces.
    body->SetVelocity(vehicle->transform().forward() * -3);
    VirtualInput::SetAxis("Vertical", -1);
    engine.Frame(kFrame);
    // The vehicle's 30 degrees plus a half turn.
    EXPECT_NEAR(rig->rotationVector.y, 210, 0.5f);
    // The field of view widens with speed: 60 + 3 * 2 * 0.02 = 60.12. The tolerance of 0.05 is
    // tight enough to reject a camera that stayed at 60.
    EXPECT_NEAR(rig->carCamera->fieldOfView, 60 + 3 * 2 * 0.02f, 0.05f);

    VirtualInput::SetAxis("Vertical", -0.5f);  // easing off the pedal
    engine.Frame(kFrame);
    // The vehicle still rolls backwards here, so the turned view depends on the full pedal and not
    // on the direction of travel alone.
    EXPECT_NEAR(rig->rotationVector.y, 30, 0.5f);

    // The rig swings round behind its aim over time.
    VirtualInput::SetAxis("Vertical", -1);
    for (int i = 0; i < 240; ++i) {
        // Set again in every frame to hold the speed for the four seconds. The wide tolerance
        // below allows for a rig that is still closing in on its aim.
        body->SetVelocity(vehicle->transform().forward() * -3);
        engine.Frame(kFrame);
    }
    EXPECT_NEAR(rig->transform().eulerAngles().y, 210, 5);
}

TEST_F(RG_CarCameraTest, SteeringShiftsTheOutsideCameraSideways) {
    rig->max = 0.5f;
    rig->minPivotMoveSpeed = 2;
    rig->maxPivotMoveSpeed = 6;
    engine.Frame(kFrame);
    Input::SetControllerAxis("Horizontal", 1);
    for (int i = 0; i < 120; ++i) engine.Frame(kFrame);
    // Steering to the right moves the camera to the left: an input of 1 with a maximum of 0.5
    // gives -0.5. While the wheel is held over, the pivot speed stays at its minimum.
    EXPECT_FLOAT_EQ(rig->value, -0.5f);
    EXPECT_FLOAT_EQ(rig->pivotMoveSpeed, 2);
    EXPECT_NEAR(rig->carCamera->transform().localPosition().x, -0.5f, 0.01f);

    Input::SetControllerAxis("Horizontal", 0);  // centring speeds up towards the maximum
    engine.Frame(kFrame);
    EXPECT_GT(rig->pivotMoveSpeed, 2);
    for (int i = 0; i < 240; ++i) engine.Frame(kFrame);
    EXPECT_NEAR(rig->carCamera->transform().localPosition().x, 0, 0.01f);
}

}  // namespace
}  // namespace bc
