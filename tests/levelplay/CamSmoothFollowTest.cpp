/*
 * Checks where a follow camera settles and which yaw it aims for, by moving a target object and
 * running whole engine frames. The camera starts without a target, and each test that needs one
 * hands it over before running frames. The yaw is expected to come from the direction of travel,
 * or from the target's own heading when followVelocity is off or the target has not moved yet.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "levelplay/CamSmoothFollow.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

namespace bc {
namespace {

constexpr float kFrame = 1.0f / 60;

class CamSmoothFollowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Scene& scene = engine.activeScene();
        Scene::BuildScope scope(scene);
        target = &scene.CreateObject("CenterOfMass");
        cam = &scene.CreateObject("MainCamera").AddComponent<CamSmoothFollow>();
    }

    // The target moves before the engine frame, so the camera sees the new position in that same
    // frame. A step is a distance per frame: 10 * kFrame means 10 units per second.
    void Frames(int n, Vector3 targetStep = {}) {
        for (int i = 0; i < n; ++i) {
            target->transform().SetPosition(target->transform().position() + targetStep);
            engine.Frame(kFrame);
        }
    }

    float CameraYaw() const { return cam->transform().eulerAngles().y; }

    Engine engine;
    GameObject* target = nullptr;
    CamSmoothFollow* cam = nullptr;
};

TEST_F(CamSmoothFollowTest, WithoutATargetTheCameraStaysPut) {
    cam->transform().SetPosition({3, 4, 5});
    Frames(5);
    EXPECT_EQ(cam->transform().position(), (Vector3{3, 4, 5}));
    EXPECT_TRUE(cam->reset);
}

TEST_F(CamSmoothFollowTest, SettlesBehindAndAboveAStandingTarget) {
    target->transform().SetPositionAndRotation({10, 1, 20}, Quaternion::Euler(0, 90, 0));
    cam->SetFollowTarget(&target->transform());
    Frames(600);
    EXPECT_FALSE(cam->reset);
    EXPECT_NEAR(cam->wantedRotationAngle, 90, 1e-3f);  // the heading, since it never moved
    const Vector3 p = cam->transform().position();
    EXPECT_NEAR(p.x, 0, 1e-2f);  // 10 units behind along -x
    EXPECT_NEAR(p.z, 20, 1e-2f);
    // The target stands at height 1 and the camera 5 above it.
    EXPECT_NEAR(p.y, 6, 1e-2f);
    // It looks at the point height x ratio above the target.
    const Vector3 towards = (Vector3{10, 3.5f, 20} - p).Normalized();
    EXPECT_TRUE(Vector3::ApproximatelyEqual(cam->transform().forward(), towards, 1e-3f));
}

TEST_F(CamSmoothFollowTest, KeepsTheLastTravelDirectionOnceTheTargetStops) {
    cam->SetTarget(*target);
    Frames(120, {10 * kFrame, 0, 0});  // drives along +x at 10 units/s
    // The target itself still faces 0 degrees, so 90 can only come from its movement along +x.
    EXPECT_NEAR(cam->wantedRotationAngle, 90, 0.5f);
    const float travelYaw = cam->wantedRotationAngle;

    // Standing still (and rocking in place, turning its nose about) changes nothing.
    target->transform().SetRotation(Quaternion::Euler(0, 200, 0));
    // The steps alternate between -0.5 and +0.5 units per second, so the target ends where it
    // began.
    for (int i = 0; i < 120; ++i) Frames(1, {(i % 2 ? 1.0f : -1.0f) * 0.5f * kFrame, 0, 0});
    EXPECT_FLOAT_EQ(cam->wantedRotationAngle, travelYaw);
    EXPECT_NEAR(CameraYaw(), travelYaw, 0.5f);
}

TEST_F(CamSmoothFollowTest, WithoutFollowVelocityTheYawIsTheTargetHeading) {
    cam->followVelocity = false;
    cam->SetTarget(*target);
    // Heading (45) and travel direction (90) differ on purpose, so the result shows which one was
    // used.
    target->transform().SetRotation(Quaternion::Euler(0, 45, 0));
    Frames(60, {10 * kFrame, 0, 0});
    EXPECT_NEAR(cam->wantedRotationAngle, 45, 1e-3f);
}

TEST_F(CamSmoothFollowTest, AFrozenFrameLeavesTheTravelDirectionAlone) {
    cam->SetTarget(*target);
    Frames(120, {0, 0, 10 * kFrame});
    const float yaw = cam->wantedRotationAngle;
    // At scale 0 no time passes while the target still jumps one unit sideways per frame. A speed
    // worked out as distance over time would not be finite here.
    Time::SetTimeScale(0);
    Frames(3, {1, 0, 0});
    Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(cam->wantedRotationAngle, yaw);
    EXPECT_TRUE(std::isfinite(cam->transform().position().x));
}

TEST_F(CamSmoothFollowTest, LooksAtTheCentreOfMassOfABodyItFollows) {
    Rigidbody& body = target->AddComponent<Rigidbody>();
    // A kinematic body is not pulled down by gravity, so the target stays at the origin for all
    // 300 frames.
    body.SetKinematic(true);
    // With the scale applied, the centre would lie at (0, 2, 1) instead of the expected (0, 1,
    // 0.5), so the doubled size reveals a scaled offset.
    target->transform().SetLocalScale({2, 2, 2});
    body.SetCenterOfMass({0, 1, 0.5f});
    cam->SetTarget(*target);
    Frames(300);
    const Vector3 lookAt = Vector3{0, 1, 0.5f} + Vector3{0, 2.5f, 0};  // unscaled offset, then height x ratio
    const Vector3 towards = (lookAt - cam->transform().position()).Normalized();
    EXPECT_TRUE(Vector3::ApproximatelyEqual(cam->transform().forward(), towards, 1e-3f));
}

}  // namespace
}  // namespace bc
