#include <gtest/gtest.h>

#include "support/EngineTest.h"

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "vehicle/OffroadCarController.h"

namespace bc {
namespace {

struct PitchCase {
    float speed, pitch;
};

TEST(OffroadCarControllerRules, EnginePitchFollowsSpeedBetweenIdleAndTop) {
    // The rows fit a pitch of 0.3 per unit of speed, held between 0.5 and 1.4. Speed 1.5 gives
    // 0.45 and is raised to 0.5, 3 gives 0.9, and 10 gives 3 and is cut to 1.4.
    const PitchCase cases[] = {{0, 0.5f}, {0.5f, 0.5f}, {1.0f, 0.5f}, {1.5f, 0.5f},
                               {2, 0.6f}, {3, 0.9f},    {10, 1.4f},   {40, 1.4f}};
    for (const PitchCase& c : cases)
        EXPECT_NEAR(OffroadCarController::EnginePitch(c.speed), c.pitch, 1e-6f) << "speed " << c.speed;
}

struct FadeCase {
    float speed, maxSpeed, fade;
};

TEST(OffroadCarControllerRules, DriveTorqueFadesOutAtMaxSpeed) {
    // The fade is 1 - speed / maxSpeed, not below zero: 5 of 20 leaves 0.75, and 35 of 20 would be
    // -0.75 but gives 0. A top speed of zero must give 0 as well, and not the result of a division
    // by zero.
    const FadeCase cases[] = {{0, 20, 1}, {5, 20, 0.75f}, {19.9f, 20, 0.005f}, {20, 20, 0}, {35, 20, 0}, {3, 0, 0}};
    for (const FadeCase& c : cases)
        EXPECT_NEAR(OffroadCarController::DriveFade(c.speed, c.maxSpeed), c.fade, 1e-5f)
            << "speed " << c.speed << " of " << c.maxSpeed;
}

struct BrakeCase {
    float throttle, rpm;
    bool space, brakes;
};

TEST(OffroadCarControllerRules, WheelBrakesWhenThrottlePushesAgainstItsSpin) {
    // A wheel brakes when throttle and spin have opposite signs and the spin is beyond 20 rpm in
    // either direction. The size of the throttle does not matter, and a released one has no
    // direction to oppose.
    const BrakeCase cases[] = {
        {-1, 25, false, true},  // reversing while still rolling forward: brake first
        {-1, 15, false, false},  // slow enough: only drive backwards
        {-1, 20, false, false},  // exactly 20 is not above it
        {1, -25, false, true},  // forward throttle against a backwards roll
        {0.2f, -21, false, true},  // any push against the spin counts
        {1, 300, false, false},  // pushing the way it turns
        {1, 0, false, false},  // a stopped wheel turns forward
        {-1, 0, false, false},  // ... and is not above 20 either
        {0, 500, false, false},  // releasing the throttle never brakes
        {0, -500, false, false},  {1, 300, true, true},  // space brakes whatever the throttle
        {0, 0, true, true},
    };
    for (const BrakeCase& c : cases)
        EXPECT_EQ(OffroadCarController::WheelBrakes(c.throttle, c.rpm, c.space), c.brakes)
            << "throttle " << c.throttle << " rpm " << c.rpm << " space " << c.space;
}

class OffroadCarControllerTest : public test::EngineTest {
protected:
    void SetUp() override { EngineTest::SetUp(); }

    // A vehicle held in place (kinematic), so its wheels stay still and only
    // the controller writes them.
    OffroadCarController& BuildVehicle(bool withBody = true, int wheelsWithoutCollider = 0) {
        Scene& scene = engine.activeScene();
        // The controller is added before its wheels, yet its start-up check has to see them. The
        // scope holds that check back until this function returns, which is why tests can read the
        // log straight after the call.
        Scene::BuildScope scope(scene);
        GameObject& root = scene.CreateObject("Vehicle");
        if (withBody) {
            Rigidbody& body = root.AddComponent<Rigidbody>();
            body.mass = 1200;
            // With no gravity and no ground in the scene, the wheels touch nothing and a test can
            // set the body's speed directly.
            body.useGravity = false;
        }
        OffroadCarController& car = root.AddComponent<OffroadCarController>();
        car.isMobileController = true;
        car.MotorPower = 400;
        car.SteeringAngle = 30;
        car.BrakingTorque = 2500;
        car.MaxSpeed = 20;
        const float xs[] = {-0.8f, 0.8f, -0.8f, 0.8f};
        const float zs[] = {1.2f, 1.2f, -1.2f, -1.2f};
        for (int i = 0; i < 4; ++i) {
            GameObject& w = root.CreateChild("Wheel" + std::to_string(i));
            w.transform().SetLocalPosition({xs[i], 0, zs[i]});
            WheelCollider& collider = w.AddComponent<WheelCollider>();
            colliders.push_back(&collider);
            // The flag marks a steered wheel. The first two, at z = 1.2, are the front pair.
            car.Wheels.push_back({collider, i < 2});
        }
        // An empty entry has no collider, which is what the start-up check reports.
        for (int i = 0; i < wheelsWithoutCollider; ++i) car.Wheels.push_back({});
        return car;
    }

    // In the order of car.Wheels: 0 and 1 are the front, 2 and 3 the rear. The scene owns the
    // colliders.
    std::vector<WheelCollider*> colliders;
};

TEST_F(OffroadCarControllerTest, StartUpCheckReportsEachWheelWithoutColliderAndDisables) {
    OffroadCarController& car = BuildVehicle(true, 2);
    // One message for each faulty wheel, not one for the car.
    EXPECT_EQ(Log::CountContaining("Some of wheels miss wheel collider"), 2u);
    EXPECT_EQ(Log::CountContaining("Assign rigidbody to the car"), 0u);
    EXPECT_FALSE(car.enabled());

    // Full throttle would put a torque of 400 on the wheels if the controller were still running.
    VirtualInput::SetAxis("Vertical", 1);
    engine.Frame(1.0f / 60);
    for (WheelCollider* c : colliders) EXPECT_EQ(c->motorTorque, 0.0f);  // a disabled controller writes nothing
}

TEST_F(OffroadCarControllerTest, StartUpCheckWantsARigidbody) {
    OffroadCarController& car = BuildVehicle(false);
    EXPECT_EQ(Log::CountContaining("Assign rigidbody to the car"), 1u);
    EXPECT_EQ(Log::CountContaining("Some of wheels miss wheel collider"), 0u);
    EXPECT_FALSE(car.enabled());
    // The controller looks for the body itself, so the field stays empty when the vehicle has
    // none.
    EXPECT_FALSE(car.m_rigidbody);
}

TEST_F(OffroadCarControllerTest, ThrottleAndSteeringReachTheWheelsFromTheChosenSource) {
    OffroadCarController& car = BuildVehicle();
    ASSERT_TRUE(car.enabled());
    EXPECT_TRUE(car.m_rigidbody);

    // Half throttle of 400 gives each wheel 200, front and rear alike, and full left of 30 degrees
    // gives the front pair -30.
    VirtualInput::SetAxis("Vertical", 0.5f);
    VirtualInput::SetAxis("Horizontal", -1);
    engine.Frame(1.0f / 60);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(colliders[i]->motorTorque, 200, 1e-3f) << "wheel " << i;  // standstill: no fade
        EXPECT_EQ(colliders[i]->brakeTorque, 0.0f) << "wheel " << i;
    }
    EXPECT_EQ(colliders[0]->steerAngle, -30);
    EXPECT_EQ(colliders[1]->steerAngle, -30);
    EXPECT_EQ(colliders[2]->steerAngle, 0);  // rear wheels do not steer
    EXPECT_EQ(colliders[3]->steerAngle, 0);

    // The engine's own axes are at rest, so the keyboard mode ignores the virtual ones.
    car.isMobileController = false;
    // The virtual axes still hold 0.5 and -1. Zeros therefore show that the source changed and
    // that the wheels are written anew each frame instead of keeping their last values.
    engine.Frame(1.0f / 60);
    EXPECT_EQ(colliders[0]->motorTorque, 0.0f);
    EXPECT_EQ(colliders[0]->steerAngle, 0.0f);

    Input::SetControllerAxis("Vertical", -1);
    Input::SetControllerAxis("Horizontal", 0.5f);
    engine.Frame(1.0f / 60);
    // Full reverse gives -1 * 400, and half right gives 0.5 * 30 = 15 degrees on a front wheel.
    EXPECT_NEAR(colliders[3]->motorTorque, -400, 1e-3f);
    EXPECT_NEAR(colliders[1]->steerAngle, 15, 1e-4f);
}

TEST_F(OffroadCarControllerTest, EnginePitchAndDriveFadeFollowTheBodysSpeed) {
    OffroadCarController& car = BuildVehicle();
    AudioSource& sound = car.gameObject().AddComponent<AudioSource>();
    car.engineSound = sound;
    VirtualInput::SetAxis("Vertical", 1);
    VirtualInput::SetAxis("Horizontal", 1);
    struct Case {
        float speed, pitch, torque;
    };
    const Case cases[] = {
        {0.8f, 0.5f, 400 * 0.96f}, {3, 0.9f, 400 * 0.85f}, {10, 1.4f, 200}, {20, 1.4f, 0}, {25, 1.4f, 0}};
    for (const Case& c : cases) {
        car.m_rigidbody->SetVelocity({0, 0, c.speed});  // drifting: no gravity, wheels in the air
        engine.Frame(1.0f / 60);
        const float speed = car.m_rigidbody->velocity().Magnitude();
        ASSERT_NEAR(speed, c.speed, 0.01f);
        // The throttle held down revs the engine over the pitch of its speed.
        EXPECT_GT(sound.pitch, c.pitch + 1e-3f) << "at " << c.speed;
        EXPECT_NEAR(colliders[2]->motorTorque, c.torque, 1.0f) << "at " << c.speed;
        EXPECT_EQ(colliders[0]->steerAngle, 30) << "steering acts at any speed";
    }
    Input::SetKey(KeyCode::Space, true);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(colliders[2]->motorTorque, 0);
    EXPECT_EQ(colliders[2]->brakeTorque, 2500);  // past top speed the brakes still work
}

// The engine heard: with the throttle shut and the revs settled the pitch
// is the speed's alone and the loudness idle's; held down, the revs lift the
// pitch and the load the loudness, most of all pulling away from a stop,
// less at top speed where no drive is left to give. The revs fall back more
// slowly than they rose.
TEST_F(OffroadCarControllerTest, EngineFollowsThrottleLoadAndSpeed) {
    OffroadCarController& car = BuildVehicle();
    AudioSource& sound = car.gameObject().AddComponent<AudioSource>();
    car.engineSound = sound;
    car.engineVolume = 0.8f;
    struct Case {
        float throttle, speed, pitch, loudness;  // loudness: of engineVolume
    };
    const Case cases[] = {
        {0, 0, 0.5f, 0.25f},  {0, 3, 0.9f, 0.25f},  {0, 10, 1.4f, 0.25f},  // the speed's pitch, idling
        {1, 0, 0.85f, 1.0f},  // pulling away: revs and load flat out
        {-1, 0, 0.85f, 1.0f},  // reversing revs as well
        {1, 10, 1.7f, 0.83125f},  // half of top speed: half the load; the pitch at its top
        {1, 20, 1.7f, 0.6625f},  // top speed: revs, no load
    };
    for (const Case& c : cases) {
        VirtualInput::SetAxis("Vertical", c.throttle);
        for (int i = 0; i < 120; ++i) {  // two seconds: the revs settle
            car.m_rigidbody->SetVelocity({0, 0, c.speed});
            engine.Frame(1.0f / 60);
        }
        EXPECT_NEAR(sound.pitch, c.pitch, 2e-3f) << "throttle " << c.throttle << " at " << c.speed;
        EXPECT_NEAR(sound.volume, 0.8f * c.loudness, 2e-3f) << "throttle " << c.throttle << " at " << c.speed;
    }
    // A blip: the revs rise in a tenth of a second and take longer to fall.
    car.m_rigidbody->SetVelocity({0, 0, 0});
    VirtualInput::SetAxis("Vertical", 0);
    for (int i = 0; i < 120; ++i) engine.Frame(1.0f / 60);
    VirtualInput::SetAxis("Vertical", 1);
    for (int i = 0; i < 12; ++i) engine.Frame(1.0f / 60);
    const float risen = sound.pitch - 0.5f;
    EXPECT_GT(risen, 0.35f * 0.6f);
    VirtualInput::SetAxis("Vertical", 0);
    for (int i = 0; i < 12; ++i) engine.Frame(1.0f / 60);
    EXPECT_GT(sound.pitch - 0.5f, risen * 0.5f) << "the revs fall back slower than they rose";
}

TEST_F(OffroadCarControllerTest, SpaceBrakesEveryWheelInEitherMode) {
    OffroadCarController& car = BuildVehicle();
    for (bool mobile : {true, false}) {
        car.isMobileController = mobile;
        Input::SetKey(KeyCode::Space, true);
        engine.Frame(1.0f / 60);
        for (WheelCollider* c : colliders) EXPECT_EQ(c->brakeTorque, 2500) << "mobile " << mobile;
        // The key is released within each pass, so the brakes must also let go and the second mode
        // starts from unbraked wheels.
        Input::SetKey(KeyCode::Space, false);
        engine.Frame(1.0f / 60);
        for (WheelCollider* c : colliders) EXPECT_EQ(c->brakeTorque, 0) << "mobile " << mobile;
    }
}

TEST_F(OffroadCarControllerTest, CentreOfMassFollowsItsMarkerOnTheNextFrame) {
    OffroadCarController& car = BuildVehicle();
    GameObject& marker = car.gameObject().CreateChild("CenterOfMass");
    marker.transform().SetLocalPosition({0, -0.3f, 0.2f});
    // The marker is assigned after start-up, so the controller has to pick it up during a frame.
    car.CenterOfMass = marker;
    engine.Frame(1.0f / 60);
    Rigidbody& body = *car.m_rigidbody;
    EXPECT_TRUE(Vector3::ApproximatelyEqual(body.centerOfMass(), {0, -0.3f, 0.2f}, 1e-4f));

    // Moving the marker must be noticed too. A controller that read it once would keep the first
    // centre.
    marker.transform().SetLocalPosition({0.1f, -0.5f, -0.4f});
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(body.centerOfMass(), {0.1f, -0.5f, -0.4f}, 1e-4f));
    EXPECT_EQ(car.CenterOfMassMarker(), &marker.transform());
}

// Far from the origin and tumbling, the marker's place read back from world
// space wobbles in the last float digits; the body must keep the centre of
// mass it was given, not take (and rebuild its shape, joints and contacts
// for) each wobble.
TEST_F(OffroadCarControllerTest, CentreOfMassStaysPutWhileTheVehicleTumblesFarAway) {
    OffroadCarController& car = BuildVehicle();
    GameObject& shell = car.gameObject().CreateChild("Shell");
    shell.transform().SetLocalPosition({0, 0.4f, 0.1f});
    shell.transform().SetLocalEulerAngles({0, 90, 0});
    shell.transform().SetLocalScale({2, 2, 2});
    GameObject& marker = shell.CreateChild("CenterOfMass");
    // Turned, this becomes (0.2, -0.3, -0.05), doubled (0.4, -0.6, -0.1), and with the shell's own
    // offset added (0.4, -0.2, 0), the value expected below.
    marker.transform().SetLocalPosition({0.05f, -0.3f, 0.2f});
    car.CenterOfMass = marker;
    Rigidbody& body = *car.m_rigidbody;
    // Between 4096 and 8192 neighbouring floats lie about 0.0005 apart, so a place read back from
    // world space here loses its last digits.
    car.transform().SetPosition({4800, 35, -6900});
    engine.Frame(1.0f / 60);
    // Taken after a frame has applied the marker. The loop then compares with this value and not
    // with the ideal one.
    const Vector3 given = body.centerOfMass();
    // Shell frame: 90 degrees about y turns (x, y, z) into (z, y, -x), doubled.
    EXPECT_TRUE(Vector3::ApproximatelyEqual(given, {0.4f, -0.2f, 0.0f}, 1e-5f)) << given.x << " " << given.y;
    body.SetAngularVelocity({1.3f, 2.1f, 0.7f});
    body.SetVelocity({30, 0, -20});
    for (int i = 0; i < 240; ++i) {
        engine.Frame(1.0f / 60);
        // Exact equality is intended, as an approximate check would let through the very wobble
        // this test is about. It stops at the first frame that differs.
        ASSERT_EQ(body.centerOfMass(), given) << "frame " << i;
    }
}

TEST_F(OffroadCarControllerTest, EngineSoundPlaysAtIdlePitchAtStandstill) {
    OffroadCarController& car = BuildVehicle();
    AudioSource& sound = car.gameObject().AddComponent<AudioSource>();
    // Starts away from the idle value, so the 0.5 below can only have been written during the
    // frame.
    sound.pitch = 1;
    car.engineSound = sound;
    engine.Frame(1.0f / 60);
    EXPECT_FLOAT_EQ(sound.pitch, 0.5f);
}

// A 4-wheel vehicle on flat ground, driven through the virtual axes.
class OffroadCarControllerDriveTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Scene& scene = engine.activeScene();
        Scene::BuildScope scope(scene);
        GameObject& ground = scene.CreateObject("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        // The box is 1 high and centred at -0.5, so its top lies at y = 0.
        ground.AddComponent<BoxCollider>().size = {400, 1, 400};

        GameObject& root = scene.CreateObject("Vehicle");
        // The wheels reach at most 0.4 + 0.3 = 0.7 below their mounts. From 0.9 the vehicle drops
        // onto them and does not start inside the ground.
        root.transform().SetPosition({0, 0.9f, 0});
        Rigidbody& body = root.AddComponent<Rigidbody>();
        body.mass = 1200;
        BoxCollider& shell = root.AddComponent<BoxCollider>();
        shell.size = {1.6f, 0.5f, 3.6f};
        // The shell's underside is 0.4 - 0.25 = 0.15 above the wheel mounts, so the vehicle rests
        // on its wheels and not on its body.
        shell.center = {0, 0.4f, 0};
        car = &root.AddComponent<OffroadCarController>();
        car->isMobileController = true;
        car->MotorPower = 900;
        car->SteeringAngle = 30;
        car->BrakingTorque = 3000;
        car->MaxSpeed = 12;
        const float xs[] = {-0.8f, 0.8f, -0.8f, 0.8f};
        const float zs[] = {1.3f, 1.3f, -1.3f, -1.3f};
        for (int i = 0; i < 4; ++i) {
            GameObject& w = root.CreateChild("Wheel" + std::to_string(i));
            w.transform().SetLocalPosition({xs[i], 0, zs[i]});
            WheelCollider& collider = w.AddComponent<WheelCollider>();
            collider.radius = 0.4f;
            collider.suspensionDistance = 0.3f;
            wheels.push_back(&collider);
            car->Wheels.push_back({collider, i < 2});
        }
    }

    // Velocity turned into the car's own axes: positive is forward and negative is backing up,
    // whichever way the car points. The plain magnitude could not tell the two apart.
    float ForwardSpeed() const { return car->transform().InverseTransformDirection(car->m_rigidbody->velocity()).z; }
    void Drive(float seconds) {
        // Runs whole frames and drops any fraction of one.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.Frame(1.0f / 60);
    }

    OffroadCarController* car = nullptr;
    std::vector<WheelCollider*> wheels;
};

TEST_F(OffroadCarControllerDriveTest, FullThrottleThenReverseBrakesFirstThenBacksUp) {
    Drive(1);  // settle on the springs
    VirtualInput::SetAxis("Vertical", 1);
    Drive(3);
    ASSERT_GT(ForwardSpeed(), 3);
    for (WheelCollider* w : wheels) {
        // Above the 20 rpm limit of the braking rule. Otherwise the switch to reverse below would
        // drive at once without braking.
        EXPECT_GT(w->rpm(), 20);
        EXPECT_EQ(w->brakeTorque, 0);
    }

    VirtualInput::SetAxis("Vertical", -1);
    engine.Frame(1.0f / 60);
    for (WheelCollider* w : wheels) {
        EXPECT_EQ(w->brakeTorque, 3000);  // still rolling forward: brake first
        // Braking does not replace the drive: the reverse torque is already applied while the
        // brakes slow the wheel.
        EXPECT_LT(w->motorTorque, 0);
    }

    bool backedUp = false;
    // Gives the car up to 600 frames, or ten seconds, to stop and back up, and ends as soon as it
    // moves backwards faster than 1.
    for (int frame = 0; frame < 10 * 60 && !backedUp; ++frame) {
        engine.Frame(1.0f / 60);
        backedUp = ForwardSpeed() < -1;
    }
    ASSERT_TRUE(backedUp);
    for (WheelCollider* w : wheels) {
        // Throttle and spin are both negative by now, so nothing opposes the spin.
        EXPECT_EQ(w->brakeTorque, 0);  // turning backwards now: only drives
        EXPECT_LT(w->rpm(), 0);
    }
}

TEST_F(OffroadCarControllerDriveTest, DriveTorqueFadesToNothingAtMaxSpeed) {
    // Much stronger than the fixture's 900, so that the car gets well into the range where the
    // fade matters.
    car->MotorPower = 4000;
    Drive(1);
    VirtualInput::SetAxis("Vertical", 1);
    Drive(12);
    const float speed = car->m_rigidbody->velocity().Magnitude();
    // The fade only takes the drive away and does not clamp the speed, so a little room is left
    // above the top speed of 12. The lower bound rules out a car that hardly moved.
    EXPECT_LT(speed, 12.5f);
    EXPECT_GT(speed, 6);
    const float fade = OffroadCarController::DriveFade(speed, 12);
    // The torque was set from the speed during the frame, while this speed is read after it. The
    // tolerance of 40 is 1% of the power, which allows for a speed change of 0.12.
    EXPECT_NEAR(wheels[0]->motorTorque, 4000 * fade, 40);
}

}  // namespace
}  // namespace bc
