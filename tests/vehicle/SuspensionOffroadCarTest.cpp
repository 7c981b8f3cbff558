/*
 * Builds a suspension rig in code and reads its parts back, without running a single engine frame.
 * Apart from one static rule that needs no rig, a test calls Build, sets fields on the returned
 * component and then calls FixedUpdate, OnValidate or one of the Do... methods itself. Build
 * records template positions in the ...DefPos fields, and the expected positions are mostly
 * written as such a field plus an offset. A rig built without colliders has no wheel physics
 * behind it, so those tests write wheel poses or spin rates by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "vehicle/SuspensionOffroadCar.h"

namespace bc {
namespace {

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    // The result carries a message, so a failed EXPECT_TRUE(Near(...)) prints both vectors instead
    // of a bare "false".
    if (Vector3::ApproximatelyEqual(actual, expected, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

Vector3 LocalPos(const Ref<GameObject>& o) { return o->transform().localPosition(); }

// A rig with every part of the template: wheels 0..n-1, axles, centre frame,
// steering column, shafts and tie rods, each at a distinct template position.
class SuspensionOffroadCarTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetEcho(false); }

    // Returns the rig component on a new "Vehicle" object and points root at that object. A test
    // may call this twice: the first vehicle stays in the scene, but root and the parts added
    // through it then belong to the second.
    SuspensionOffroadCar& Build(int wheelCount, bool withColliders = true) {
        Scene& scene = engine.activeScene();
        Scene::BuildScope scope(scene);
        root = &scene.CreateObject("Vehicle");
        Rigidbody& body = root->AddComponent<Rigidbody>();
        // A kinematic body is not moved by gravity or forces, so whatever moves in a test was
        // moved by the rig or by the test.
        body.SetKinematic(true);
        SuspensionOffroadCar& s = root->AddComponent<SuspensionOffroadCar>();
        OtherOffroadElements& e = s.otherElements;
        // Parts become direct children of root, so their local positions are in vehicle space and
        // compare directly with the DefPos fields. The returned reference is assigned to the Ref
        // fields below.
        auto part = [this](const std::string& name, Vector3 at) -> GameObject& {
            GameObject& o = root->CreateChild(name);
            o.transform().SetLocalPosition(at);
            return o;
        };
        // One z per wheel, in pairs: front axle, rear axle, third axle. The table has six entries,
        // so wheelCount must not exceed 6.
        const float zs[] = {1.2f, 1.2f, -1.0f, -1.0f, -2.2f, -2.2f};
        for (int i = 0; i < wheelCount; ++i) {
            OffroadWheel w;
            // Even wheels are on the left (negative x), odd ones on the right. Wheel 3, for
            // example, lands at x 0.8, z -1.0. The tests rely on this when they expect wheels 0
            // and 2 to move by a negative x.
            const float x = (i % 2 == 0) ? -0.8f : 0.8f;
            const std::string n = std::to_string(i);
            // Without colliders wheelCollider stays empty, and the rig keeps the WCPosition and
            // AngularVelocity values a test writes into the wheel.
            if (withColliders) {
                GameObject& c = part("Collider" + n, {x, 0.1f, zs[i]});
                w.wheelCollider = c.AddComponent<WheelCollider>();
            }
            // Must equal the position the collider was created at: the width tests measure
            // movement from this field, not from where the collider stood before the call.
            w.WheelColliderDefPos = {x, 0.1f, zs[i]};
            // The upper mount sits further in than the lower one (x 0.64 against 0.8), so the
            // shock leans and its look direction is not simply straight down.
            w.AbsorberUp = part("AbsorberUp" + n, {x * 0.8f, 0.6f, zs[i]});
            w.AbsorberUpDefPos = {x * 0.8f, 0.6f, zs[i]};
            w.AbsorberDown = part("AbsorberDown" + n, {x, 0.1f, zs[i]});
            w.Spring = part("Spring" + n, {x, 0.3f, zs[i]});
            w.Wheel = part("WheelHolder" + n, {x, 0.1f, zs[i]});
            w.Wheel->CreateChild("Model");
            w.SteeringJoint1 = part("Hub1_" + n, {x, 0.1f, zs[i]});
            w.SteeringJoint2 = part("Hub2_" + n, {x, 0.1f, zs[i]});
            // Only the front pair steers, so the rear wheels keep an empty Knuckle and the rig has
            // to cope with that.
            if (i < 2) w.Knuckle = part("Knuckle" + n, {x, 0.1f, zs[i]});
            s.Wheels.push_back(w);
        }
        e.FrontLeftAxleDefPos = {-0.5f, 0.1f, 1.2f};
        e.FrontLeftAxle = part("FrontLeftAxle", e.FrontLeftAxleDefPos);
        e.FrontMiddleAxleDefPos = {0, 0.02f, 0.5f};
        e.FrontMiddleAxle = part("FrontMiddleAxle", e.FrontMiddleAxleDefPos);
        // The right axle ends have no DefPos field. They start at an arbitrary spot that is
        // neither zero nor the expected result, so a test can tell "moved to an absolute position"
        // from "left alone".
        e.FrontRightAxle = part("FrontRightAxle", {0.7f, 0.3f, 0.2f});
        e.RearLeftAxleDefPos = {-0.5f, 0.1f, -1.0f};
        e.RearLeftAxle = part("RearLeftAxle", e.RearLeftAxleDefPos);
        e.RearMiddleAxleDefPos = {0, 0.03f, 0.5f};
        e.RearMiddleAxle = part("RearMiddleAxle", e.RearMiddleAxleDefPos);
        e.RearRightAxle = part("RearRightAxle", {0.7f, 0.3f, 0.2f});
        // The third axle's parts are built for four wheels as well;
        // ThirdAxleMovesOnlyOnASixWheeler needs them present to show that they stay put.
        e.RearRearLeftAxleDefPos = {-0.5f, 0.1f, -2.2f};
        e.RearRearLeftAxle = part("RearRearLeftAxle", e.RearRearLeftAxleDefPos);
        e.RearRearMiddleAxleDefPos = {0, 0.04f, 0.5f};
        e.RearRearMiddleAxle = part("RearRearMiddleAxle", e.RearRearMiddleAxleDefPos);
        e.RearRearRightAxle = part("RearRearRightAxle", {0.7f, 0.3f, 0.2f});
        e.SteeringDefPos = {0, 0.2f, 1.4f};
        e.Steering = part("Steering", e.SteeringDefPos);
        e.CenterDefPos = {0, 0.25f, 0};
        e.CenterMiddle = part("CenterMiddle", e.CenterDefPos);
        e.CenterLeft = part("CenterLeft", {-0.3f, 0.2f, 0.1f});
        e.CenterRight = part("CenterRight", {0.3f, 0.2f, 0.1f});
        e.SteeringWheelDefPos = {-0.35f, 0.9f, 0.4f};
        e.SteeringWheel = part("SteeringWheel", e.SteeringWheelDefPos);
        e.SteeringShaft1 = part("SteeringShaft1", {-0.35f, 0.6f, 0.9f});
        e.SteeringShaft2 = part("SteeringShaft2", {-0.3f, 0.4f, 1.2f});
        e.SteeringRod = part("SteeringRod", {0, 0.15f, 1.3f});
        const char* cardans[] = {"FrontCardan", "RearCardan"};
        // Pointers to the Ref fields, so that the loop fills the fields of the rig itself and not
        // copies of them.
        Ref<GameObject>* front[] = {&e.FrontCardan1, &e.FrontCardan2, &e.FrontCardan3, &e.FrontCardan4};
        Ref<GameObject>* rear[] = {&e.RearCardan1, &e.RearCardan2, &e.RearCardan3, &e.RearCardan4};
        // Shaft parts run backwards in steps of 0.2: the front ones at z 1.0, 0.8, 0.6 and 0.4,
        // the rear ones at -0.2, -0.4, -0.6 and -0.8. No two neighbours coincide, so each look
        // direction between them is defined.
        for (int k = 0; k < 4; ++k) {
            *front[k] = part(cardans[0] + std::to_string(k + 1), {0, 0.2f, 1.0f - 0.2f * static_cast<float>(k)});
            *rear[k] = part(cardans[1] + std::to_string(k + 1), {0, 0.2f, -0.2f - 0.2f * static_cast<float>(k)});
        }
        e.TieRod1 = part("TieRod1", {-0.6f, 0.1f, 1.0f});
        e.TieRod2 = part("TieRod2", {0.6f, 0.1f, 1.0f});
        e.TieRod3 = part("TieRod3", {-0.2f, 0.1f, 1.1f});
        e.TieRod4 = part("TieRod4", {0.2f, 0.1f, 1.1f});
        return s;
    }

    // GoogleTest constructs a new fixture for each test, so each one starts with its own engine
    // and scene.
    Engine engine;
    // Points to the vehicle of the latest Build and is null before it; the fixture does not delete
    // it.
    GameObject* root = nullptr;
};

TEST(SuspensionOffroadCarRules, HubSpinIsTunedToTheStepLength) {
    struct Case {
        float rpm, step, degrees;
    };
    // The rule is rpm / 9.3 degrees at a step of 0.02 s, scaled by the step length. So 93 rpm
    // gives 10 degrees, half the step gives 5, and 186 rpm over 0.04 s gives 20 x 2 = 40. The sign
    // of the rpm carries over to the turn.
    const Case cases[] = {{93, 0.02f, 10}, {93, 0.01f, 5}, {-93, 0.02f, -10}, {0, 0.02f, 0}, {186, 0.04f, 40}};
    for (const Case& c : cases)
        EXPECT_NEAR(SuspensionOffroadCar::SpinPerStep(c.rpm, c.step), c.degrees, 1e-4f)
            << c.rpm << " rpm at " << c.step << " s";
}

TEST_F(SuspensionOffroadCarTest, VisibleSteeringFollowsTheWheelsAtSteeringSpeed) {
    SuspensionOffroadCar& s = Build(4);
    s.SteeringSpeed = 70;
    // Both front colliders get the same angle, so the target is 30 degrees however the rig
    // combines the two.
    s.Wheels[0].wheelCollider->steerAngle = 30;
    s.Wheels[1].wheelCollider->steerAngle = 30;
    // 70 degrees a second times 0.02 s is 1.4 degrees, and 21 steps make 29.4. The 0.6 degrees
    // left are less than a full step, so step 22 has to stop at the target instead of reaching
    // 30.8.
    for (int step = 1; step <= 21; ++step) s.FixedUpdate();
    EXPECT_NEAR(s.SmoothedSteeringAngle, 29.4f, 1e-3f);  // 1.4 degrees per 0.02 s step
    s.FixedUpdate();
    EXPECT_FLOAT_EQ(s.SmoothedSteeringAngle, 30);  // the last step is shorter, no overshoot
    for (int i : {0, 1})
        EXPECT_NEAR(s.Wheels[i].Knuckle->transform().localEulerAngles().y, 30, 1e-3f) << "knuckle " << i;
    // The rod turns against the knuckles: -30 degrees, which reads back as 330 because Euler
    // angles are reported from 0 to 360.
    EXPECT_NEAR(s.otherElements.SteeringRod->transform().localEulerAngles().y, 330, 1e-3f);
}

TEST_F(SuspensionOffroadCarTest, HubsAndShaftsSpinByAnExternallyWrittenRate) {
    SuspensionOffroadCar& s = Build(4, false);
    // Tells the rig that someone else supplies AngularVelocity, so that it reads the rate instead
    // of computing it.
    s.ExternalSpinConnected = true;
    s.Wheels[0].AngularVelocity = 10;
    s.Wheels[3].AngularVelocity = 4;
    // The rate is in degrees per physics step and adds up: two steps at 10 turn wheel 0 by 20
    // degrees, two at 4 turn wheel 3 by 8.
    s.FixedUpdate();
    s.FixedUpdate();
    auto spin = [](const Ref<GameObject>& o) { return o->transform().localRotation(); };
    EXPECT_NEAR(Quaternion::Angle(spin(s.Wheels[0].SteeringJoint1), Quaternion::Euler(0, 0, 20)), 0, 0.05f);
    EXPECT_NEAR(Quaternion::Angle(spin(s.Wheels[0].SteeringJoint2), Quaternion::Euler(0, 0, 20)), 0, 0.05f);
    EXPECT_NEAR(Quaternion::Angle(spin(s.Wheels[3].SteeringJoint1), Quaternion::Euler(0, 0, 8)), 0, 0.05f);
    // Shaft ends spin with wheel 0, the input side against the output side.
    EXPECT_NEAR(Quaternion::Angle(spin(s.otherElements.FrontCardan1), Quaternion::Euler(0, 0, -20)), 0, 0.05f);
    EXPECT_NEAR(Quaternion::Angle(spin(s.otherElements.RearCardan4), Quaternion::Euler(0, 0, 20)), 0, 0.05f);
    EXPECT_EQ(s.Wheels[0].AngularVelocity, 10);  // nothing here overwrites it
}

TEST_F(SuspensionOffroadCarTest, ComputedSpinOverwritesTheRateEachStep) {
    SuspensionOffroadCar& s = Build(4);
    // With ExternalSpinConnected left at its default, this value has to be replaced by the rate
    // worked out from the collider's rpm, which is 0 at rest.
    s.Wheels[0].AngularVelocity = 10;
    s.FixedUpdate();
    EXPECT_EQ(s.Wheels[0].AngularVelocity, 0);  // the collider stands still
}

TEST_F(SuspensionOffroadCarTest, SuspensionWidthIsIdempotentAndMovesWheelsOutwards) {
    SuspensionOffroadCar& s = Build(4);
    s.SuspensionWidth = 0.1f;
    s.DoSuspensionWidth();
    // Positions after the first call are kept for comparison. If the width were added to the
    // current position instead of the template one, the second call would move a wheel by 0.2 in
    // total and not by 0.1.
    std::vector<Vector3> once;
    for (const auto& w : s.Wheels) once.push_back(w.wheelCollider->transform().localPosition());
    const Vector3 leftAxle = LocalPos(s.otherElements.FrontLeftAxle);
    s.DoSuspensionWidth();
    for (std::size_t i = 0; i < s.Wheels.size(); ++i)
        EXPECT_TRUE(Near(s.Wheels[i].wheelCollider->transform().localPosition(), once[i])) << "wheel " << i;
    EXPECT_TRUE(Near(LocalPos(s.otherElements.FrontLeftAxle), leftAxle));

    EXPECT_TRUE(Near(once[0], s.Wheels[0].WheelColliderDefPos + Vector3{-0.1f, 0, 0}));
    EXPECT_TRUE(Near(once[1], s.Wheels[1].WheelColliderDefPos + Vector3{0.1f, 0, 0}));
    EXPECT_TRUE(Near(once[2], s.Wheels[2].WheelColliderDefPos + Vector3{-0.1f, 0, 0}));
    EXPECT_TRUE(Near(once[3], s.Wheels[3].WheelColliderDefPos + Vector3{0.1f, 0, 0}));
}

TEST_F(SuspensionOffroadCarTest, SuspensionWidthPlacesEveryPartFromItsTemplatePosition) {
    SuspensionOffroadCar& s = Build(4);
    const OtherOffroadElements& e = s.otherElements;
    // The four values differ from each other, so an expectation below fails if the rig uses one
    // field in place of another.
    s.SuspensionWidth = 0.2f;
    s.AbsorbersOffset = 0.05f;
    s.FrontAxleOffset = 0.1f;
    s.RearAxlesOffset = 0.3f;
    s.DoSuspensionWidth();
    // A positive front offset moves the axle forwards, a positive rear offset moves it backwards.
    // The middle parts take the width itself along z, 0.2 in both cases, and ignore the axle
    // offsets.
    EXPECT_TRUE(Near(LocalPos(e.FrontLeftAxle), e.FrontLeftAxleDefPos + Vector3{-0.2f, 0, 0.1f}));
    EXPECT_TRUE(Near(LocalPos(e.FrontMiddleAxle), e.FrontMiddleAxleDefPos + Vector3{0, 0, 0.2f}));
    EXPECT_TRUE(Near(LocalPos(e.RearLeftAxle), e.RearLeftAxleDefPos + Vector3{-0.2f, 0, -0.3f}));
    EXPECT_TRUE(Near(LocalPos(e.RearMiddleAxle), e.RearMiddleAxleDefPos + Vector3{0, 0, 0.2f}));
    // Right axle ends and the centre sides sit at absolute positions, not offsets.
    EXPECT_TRUE(Near(LocalPos(e.FrontRightAxle), {0.2f, 0, 0}));
    EXPECT_TRUE(Near(LocalPos(e.RearRightAxle), {0.2f, 0, 0}));
    EXPECT_TRUE(Near(LocalPos(e.CenterLeft), {-0.2f, 0, 0}));
    EXPECT_TRUE(Near(LocalPos(e.CenterRight), {0.2f, 0, 0}));
    EXPECT_TRUE(Near(LocalPos(e.Steering), e.SteeringDefPos + Vector3{0, 0, 0.1f}));
    // Upper mounts move out by the width less the absorber offset: 0.2 - 0.05 = 0.15, to the left
    // for wheel 0 and to the right for wheel 3. Along z they go with their axle.
    EXPECT_TRUE(Near(LocalPos(s.Wheels[0].AbsorberUp), s.Wheels[0].AbsorberUpDefPos + Vector3{-0.15f, 0, 0.1f}));
    EXPECT_TRUE(Near(LocalPos(s.Wheels[3].AbsorberUp), s.Wheels[3].AbsorberUpDefPos + Vector3{0.15f, 0, -0.3f}));
    EXPECT_TRUE(Near(s.Wheels[2].wheelCollider->transform().localPosition(),
                     s.Wheels[2].WheelColliderDefPos + Vector3{-0.2f, 0, -0.3f}));

    // Shocks offset as far as the track keeps the upper mounts where they were.
    s.AbsorbersOffset = s.SuspensionWidth;
    // The sideways part is now 0.2 - 0.2 = 0, and only the front axle offset of 0.1 is left.
    s.DoSuspensionWidth();
    for (int i : {0, 1})
        EXPECT_TRUE(Near(LocalPos(s.Wheels[i].AbsorberUp), s.Wheels[i].AbsorberUpDefPos + Vector3{0, 0, 0.1f}));
}

TEST_F(SuspensionOffroadCarTest, ThirdAxleMovesOnlyOnASixWheeler) {
    {
        // Both vehicles stand in the same scene. That does no harm here because local positions
        // are compared and no physics runs.
        SuspensionOffroadCar& four = Build(4);
        four.SuspensionWidth = 0.2f;
        four.RearAxlesOffset = 0.1f;
        four.RearRearAxlesOffset = 0.3f;
        four.DoSuspensionWidth();
        const OtherOffroadElements& e = four.otherElements;
        // What counts is the number of wheels, not whether the parts exist: they are all there,
        // and the offsets are set, yet they keep their template positions.
        EXPECT_TRUE(Near(LocalPos(e.RearRearLeftAxle), e.RearRearLeftAxleDefPos));
        EXPECT_TRUE(Near(LocalPos(e.RearRearMiddleAxle), e.RearRearMiddleAxleDefPos));
        EXPECT_TRUE(Near(LocalPos(e.RearRearRightAxle), {0.7f, 0.3f, 0.2f}));
    }
    SuspensionOffroadCar& six = Build(6);
    six.SuspensionWidth = 0.2f;
    six.RearAxlesOffset = 0.1f;
    six.RearRearAxlesOffset = 0.3f;
    six.AbsorbersOffset = 0.05f;
    six.DoSuspensionWidth();
    const OtherOffroadElements& e = six.otherElements;
    // The third axle moves back by both rear offsets together, 0.1 + 0.3 = 0.4, so it keeps its
    // place behind the second axle when that one moves.
    EXPECT_TRUE(Near(LocalPos(e.RearRearLeftAxle), e.RearRearLeftAxleDefPos + Vector3{-0.2f, 0, -0.4f}));
    EXPECT_TRUE(Near(LocalPos(e.RearRearMiddleAxle), e.RearRearMiddleAxleDefPos + Vector3{0, 0, 0.2f}));
    EXPECT_TRUE(Near(LocalPos(e.RearRearRightAxle), {0.2f, 0, 0}));
    EXPECT_TRUE(Near(six.Wheels[4].wheelCollider->transform().localPosition(),
                     six.Wheels[4].WheelColliderDefPos + Vector3{-0.2f, 0, -0.4f}));
    EXPECT_TRUE(Near(six.Wheels[5].wheelCollider->transform().localPosition(),
                     six.Wheels[5].WheelColliderDefPos + Vector3{0.2f, 0, -0.4f}));
    EXPECT_TRUE(Near(LocalPos(six.Wheels[5].AbsorberUp), six.Wheels[5].AbsorberUpDefPos + Vector3{0.15f, 0, -0.4f}));
}

TEST_F(SuspensionOffroadCarTest, ThirdAxleShaftsFollowTheCardansOfAFourWheeler) {
    SuspensionOffroadCar& s = Build(4, false);
    OtherOffroadElements& e = s.otherElements;
    // Build leaves these four fields empty, so the test adds the parts itself. Unlike the axle
    // positions, the third shaft is driven even with four wheels.
    Ref<GameObject>* parts[] = {&e.RearRearCardan1, &e.RearRearCardan2, &e.RearRearCardan3, &e.RearRearCardan4};
    for (int k = 0; k < 4; ++k) {
        GameObject& o = root->CreateChild("RearRearCardan" + std::to_string(k + 1));
        // The parts also step sideways, by 0.1 each, so the line from the second to the third runs
        // along (0.1, 0, -0.2). A part that was never aimed would fail the direction check.
        o.transform().SetLocalPosition({0.1f * static_cast<float>(k), 0.2f, -1.5f - 0.2f * static_cast<float>(k)});
        *parts[k] = o;
    }
    // DoCardans is called directly and once, so the input end turns by a single step's rate,
    // against the wheel: -6 degrees.
    s.Wheels[0].AngularVelocity = 6;
    s.DoCardans();
    EXPECT_NEAR(Quaternion::Angle(e.RearRearCardan1->transform().localRotation(), Quaternion::Euler(0, 0, -6)), 0,
                0.05f);
    const Vector3 toOther =
        (e.RearRearCardan3->transform().position() - e.RearRearCardan2->transform().position()).Normalized();
    EXPECT_TRUE(Near(e.RearRearCardan2->transform().forward(), toOther, 1e-3f));
}

TEST_F(SuspensionOffroadCarTest, WheelSizeScalesHolderAndColliderRadius) {
    SuspensionOffroadCar& s = Build(4);
    s.WheelsRadius = 1.25f;
    s.WheelsWidth = 1.1f;
    s.DoWheelsRadiusWidth();
    for (const OffroadWheel& w : s.Wheels) {
        // The collider radius is 0.4 times the factor: 1.25 gives 0.5, and 1.5 gives 0.6 in the
        // editing test below.
        EXPECT_FLOAT_EQ(w.wheelCollider->radius, 0.5f);
        // Radius scales the holder in x and y, width in z, which is the wheel's axis in this rig.
        EXPECT_TRUE(Near(w.Wheel->transform().localScale(), {1.25f, 1.25f, 1.1f}));
    }
}

TEST_F(SuspensionOffroadCarTest, CentreHeightAndSteeringWheelOffsetStartFromTheTemplate) {
    SuspensionOffroadCar& s = Build(4);
    s.CenterHeight = 0.05f;
    // Called twice to show that the height starts from the template: y is 0.25 + 0.05 = 0.30 after
    // both calls, not 0.35.
    s.DoCenterHeight();
    s.DoCenterHeight();
    EXPECT_TRUE(Near(LocalPos(s.otherElements.CenterMiddle), s.otherElements.CenterDefPos + Vector3{0, 0.05f, 0}));
    s.SteeringWheelOffset_X = 0.02f;
    s.SteeringWheelOffset_Y = -0.03f;
    s.SteeringWheelOffset_Z = 0.1f;
    s.DoSteeringWheelOffset();
    EXPECT_TRUE(Near(LocalPos(s.otherElements.SteeringWheel),
                     s.otherElements.SteeringWheelDefPos + Vector3{0.02f, -0.03f, 0.1f}));
}

TEST_F(SuspensionOffroadCarTest, SpringStretchesBetweenTheAbsorberHalves) {
    SuspensionOffroadCar& s = Build(4, false);
    OffroadWheel& w = s.Wheels[0];
    w.AbsorberDown->transform().SetPosition({1, 2, 3});
    // The spring's z scale is (distance - 0.1) / 0.4953054. Here the distance is 0.5953054, which
    // gives exactly 1; below, half of 0.4953054 plus the same 0.1 gives 0.5. Only the length
    // changes, so x stays 1.
    w.AbsorberUp->transform().SetPosition({1, 2 + 0.5953054f, 3});
    s.DoSprings(w);
    EXPECT_NEAR(w.Spring->transform().localScale().z, 1, 1e-5f);
    w.AbsorberUp->transform().SetPosition({1, 2 + 0.1f + 0.4953054f * 0.5f, 3});
    s.DoSprings(w);
    EXPECT_NEAR(w.Spring->transform().localScale().z, 0.5f, 1e-5f);
    EXPECT_EQ(w.Spring->transform().localScale().x, 1);

    s.DoAbsorbers(w);  // the halves point at each other
    EXPECT_TRUE(Near(w.AbsorberUp->transform().forward(), {0, -1, 0}, 1e-4f));
    EXPECT_TRUE(Near(w.AbsorberDown->transform().forward(), {0, 1, 0}, 1e-4f));
}

// The rig aims two parts that look at each other with one look rotation and
// a half turn; each must end up exactly as its own look-at would turn it,
// also when one of them hangs below the other.
TEST_F(SuspensionOffroadCarTest, PartsThatFaceEachOtherTurnAsTheirOwnLookAtsWould) {
    SuspensionOffroadCar& s = Build(4, false);
    s.ExternalSpinConnected = true;
    OtherOffroadElements& e = s.otherElements;
    // Moves and tilts the whole vehicle, so that mixing up local and world directions shows in the
    // result.
    root->transform().SetPositionAndRotation({3, 1, -2}, Quaternion::Euler(8, 35, -5));
    e.TieRod4->transform().SetParent(&e.TieRod3->transform());  // the second below the first
    // Shifts the lower shock mount in all three axes, so the pair's line is not aligned with the
    // vehicle.
    s.Wheels[0].AbsorberDown->transform().SetLocalPosition({-0.7f, 0.15f, 1.25f});
    // Twice: the steering column aims by the shaft's turn of the step before.
    s.FixedUpdate();
    s.FixedUpdate();

    struct Pair {
        const char* name;
        Ref<GameObject> a, b;
        Vector3 upOfA, upOfB;
    };
    // Read after the last step, because these directions serve as the up vectors for the wanted
    // rotations and have to match what the rig used. The steering shaft takes the opposite sign to
    // the steering wheel in its pair.
    const Vector3 shaftRight = e.SteeringShaft2->transform().right();
    const Vector3 pinionUp = e.FrontCardan4->transform().up();
    const Pair pairs[] = {
        {"absorbers", s.Wheels[0].AbsorberUp, s.Wheels[0].AbsorberDown, root->transform().forward(),
         root->transform().forward()},
        {"front shaft", e.FrontCardan2, e.FrontCardan3, pinionUp, pinionUp},
        {"steering column", e.SteeringWheel, e.SteeringShaft1, shaftRight, -shaftRight},
        {"track rod", e.TieRod1, e.TieRod2, Vector3::up(), Vector3::up()},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.name);
        const Transform& a = p.a->transform();
        const Transform& b = p.b->transform();
        // Turning a part about its own origin does not move it, so the final positions of two
        // siblings are also the ones they were aimed from.
        const Quaternion wantA = Quaternion::LookRotation(b.position() - a.position(), p.upOfA);
        const Quaternion wantB = Quaternion::LookRotation(a.position() - b.position(), p.upOfB);
        EXPECT_LT(Quaternion::Angle(a.rotation(), wantA), 0.01f);
        EXPECT_LT(Quaternion::Angle(b.rotation(), wantB), 0.01f);
    }
    // Below its partner: the second part looks back from where the first's
    // turn has carried it.
    const Transform& t3 = e.TieRod3->transform();
    const Transform& t4 = e.TieRod4->transform();
    EXPECT_LT(Quaternion::Angle(t4.rotation(), Quaternion::LookRotation(t3.position() - t4.position())), 0.01f);
}

TEST_F(SuspensionOffroadCarTest, SolidAxlesTiltTowardsTheOppositeWheel) {
    SuspensionOffroadCar& s = Build(4, false);
    s.ExternalSpinConnected = true;
    // Without colliders the last wheel poses stay as written.
    s.Wheels[0].WCPosition = {-0.8f, 0.3f, 1.2f};
    s.Wheels[1].WCPosition = {0.8f, -0.1f, 1.2f};
    s.Wheels[2].WCPosition = {-0.8f, 0.1f, -1.0f};
    s.Wheels[3].WCPosition = {0.8f, 0.1f, -1.0f};
    s.FixedUpdate();
    const Transform& front = s.otherElements.FrontLeftAxle->transform();
    EXPECT_NEAR(front.localPosition().y, 0.3f, 1e-4f);
    EXPECT_NEAR(front.localPosition().x, -0.5f, 1e-4f);  // only the height follows the wheel
    // From the axle at (-0.5, 0.3, 1.2) to the wheel at (0.8, -0.1, 1.2) the line is (1.3, -0.4,
    // 0): the axle points across the car and down to the lower wheel.
    const Vector3 towards = (Vector3{0.8f, -0.1f, 1.2f} - front.position()).Normalized();
    EXPECT_TRUE(Near(front.forward(), towards, 1e-4f));
    EXPECT_NEAR(s.otherElements.RearLeftAxle->transform().localPosition().y, 0.1f, 1e-4f);
}

TEST_F(SuspensionOffroadCarTest, EditingHookAppliesOnlyChangedValuesAndSpinsNothing) {
    SuspensionOffroadCar& s = Build(4);
    // A rate other than zero, so that any spin applied during editing would show in the shaft's
    // rotation.
    s.Wheels[0].AngularVelocity = 15;
    s.SuspensionWidth = 0.2f;
    s.WheelsRadius = 1.5f;
    s.OnValidate();
    // The underscored fields hold the values last applied. OnValidate compares against them, and
    // after applying a change it has to bring them up to date, or the next call would apply it
    // again.
    EXPECT_FLOAT_EQ(s._suspensionWidth, 0.2f);
    EXPECT_FLOAT_EQ(s._wheelsRadius, 1.5f);
    EXPECT_TRUE(Near(s.Wheels[1].wheelCollider->transform().localPosition(),
                     s.Wheels[1].WheelColliderDefPos + Vector3{0.2f, 0, 0}));
    EXPECT_FLOAT_EQ(s.Wheels[1].wheelCollider->radius, 0.6f);
    // A w of exactly 1 is the identity rotation: the shaft was not turned at all.
    EXPECT_EQ(s.otherElements.FrontCardan1->transform().localRotation().w, 1.0f);  // no spin while editing
    EXPECT_FLOAT_EQ(s.otherElements.CenterMiddle->transform().localPosition().y, s.otherElements.CenterDefPos.y);

    // Unchanged values are left alone: a part moved by hand stays where it is.
    s.otherElements.CenterMiddle->transform().SetLocalPosition({0, 2, 0});
    s.OnValidate();
    EXPECT_FLOAT_EQ(s.otherElements.CenterMiddle->transform().localPosition().y, 2);
}

// The rig keeps plain pointers to its parts between steps; a part destroyed
// in play is left alone from then on, and the rest goes on following.
TEST_F(SuspensionOffroadCarTest, APartDestroyedInPlayIsLeftAlone) {
    SuspensionOffroadCar& s = Build(4, false);
    s.ExternalSpinConnected = true;
    s.Wheels[1].AngularVelocity = 10;
    // Runs one step while the parts still exist, so the rig has already worked with them when they
    // are destroyed.
    s.FixedUpdate();
    GameObject::Destroy(*s.Wheels[0].AbsorberDown);
    GameObject::Destroy(*s.otherElements.TieRod2);
    s.FixedUpdate();
    // 10 degrees a step over two steps: the step after the destruction still reached the second
    // wheel, and its absorbers still aim at each other.
    EXPECT_NEAR(Quaternion::Angle(s.Wheels[1].SteeringJoint2->transform().localRotation(), Quaternion::Euler(0, 0, 20)),
                0, 0.05f);
    const Transform& up = s.Wheels[1].AbsorberUp->transform();
    const Transform& down = s.Wheels[1].AbsorberDown->transform();
    EXPECT_TRUE(Near(up.forward(), (down.position() - up.position()).Normalized(), 1e-4f));
}

}  // namespace
}  // namespace bc
