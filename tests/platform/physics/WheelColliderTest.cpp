#include <gtest/gtest.h>

#include "platform/math/Mathf.h"
#include "platform/physics/PhysicsFixture.h"

namespace bc::test {
namespace {

class Wheel : public PhysicsTest {
protected:
    TestCar ParkedCar() {
        Ground();
        TestCar car = Car({0, 0.6f, 0});
        Settle();
        return car;
    }
};

TEST_F(Wheel, SettlesOnItsSuspensionAndDoesNotCreep) {
    TestCar car = ParkedCar();
    for (WheelCollider* w : car.wheels) EXPECT_TRUE(w->isGrounded());
    const Vector3 start = car.position();
    // Sag of 1,200 kg on four 35 kN/m springs from the 0.15 m rest length.
    EXPECT_NEAR(start.y, 0.35f + 0.15f - 1200.0f * 9.81f / 4 / 35000.0f, 0.03f);
    Run(5.0f);
    EXPECT_LT(Vector3::Distance(car.position(), start), 0.02f);
    for (WheelCollider* w : car.wheels) EXPECT_NEAR(w->rpm(), 0.0f, 1.0f);
}

TEST_F(Wheel, RollingWithoutSlipReportsRpmOfGroundSpeed) {
    TestCar car = ParkedCar();
    car.Drive(150.0f);
    Run(4.0f);
    const float v = car.forwardSpeed();
    ASSERT_GT(v, 4.0f);
    const float expected = v / (2.0f * Mathf::PI * 0.35f) * 60.0f;
    for (WheelCollider* w : car.wheels) EXPECT_NEAR(w->rpm(), expected, 0.03f * expected);
    // The visual pose turns with the wheel and sits on the ground.
    Vector3 p;
    Quaternion q;
    car.wheels[0]->GetWorldPose(p, q);
    EXPECT_NEAR(p.y, 0.35f, 0.03f);
}

TEST_F(Wheel, BrakedCarStopsAndStays) {
    TestCar car = ParkedCar();
    car.Drive(600.0f);
    Run(3.0f);
    ASSERT_GT(car.forwardSpeed(), 8.0f);
    car.Drive(0);
    car.Brake(3000.0f);
    Run(3.0f);
    EXPECT_LT(std::fabs(car.forwardSpeed()), 0.05f);
    const Vector3 stopped = car.position();
    Run(3.0f);
    EXPECT_LT(Vector3::Distance(car.position(), stopped), 0.02f);
    for (WheelCollider* w : car.wheels) EXPECT_NEAR(w->rpm(), 0.0f, 1.0f);
}

TEST_F(Wheel, FullTorqueWithTheBrakeHeldDoesNotMove) {
    TestCar car = ParkedCar();
    const Vector3 start = car.position();
    car.Brake(3000.0f);
    car.Drive(1500.0f);
    Run(3.0f);
    EXPECT_LT(Vector3::Distance(car.position(), start), 0.02f);
}

struct DriveCase {
    const char* name;
    float torque;
    float steer;
    float along;  // expected sign of travel along the car's forward
    float turn;  // expected sign of the heading change about up (+ = right)
};

class WheelDriving : public Wheel, public ::testing::WithParamInterface<DriveCase> {};

TEST_P(WheelDriving, GoesTheWayTheInputsSay) {
    const DriveCase& c = GetParam();
    TestCar car = ParkedCar();
    const Vector3 start = car.position();
    car.Drive(c.torque);
    car.Steer(c.steer);
    Run(3.0f);
    const Vector3 moved = car.position() - start;
    EXPECT_GT(moved.z * c.along, 3.0f) << "moved " << moved.x << ", " << moved.z;
    const float heading = Vector3::SignedAngle(Vector3::forward(), car.root->transform().forward(), Vector3::up());
    if (c.turn == 0) {
        EXPECT_NEAR(heading, 0.0f, 1.0f);
        EXPECT_NEAR(moved.x, 0.0f, 0.2f);
    } else {
        EXPECT_GT(heading * c.turn, 10.0f);
        // Turning right while going forward (or left in reverse) drifts towards +x.
        EXPECT_GT(moved.x * c.turn * c.along, 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WheelDriving,
                         ::testing::Values(DriveCase{"Forward", 400, 0, 1, 0}, DriveCase{"Reverse", -400, 0, -1, 0},
                                           DriveCase{"Right", 400, 10, 1, 1}, DriveCase{"Left", 400, -10, 1, -1},
                                           DriveCase{"ReverseRight", -400, 10, -1, -1}),
                         CaseName());

class WheelOnSlope : public Wheel {
protected:
    // A 20° ramp rising along +z with the car on it, facing uphill.
    TestCar CarOnSlope() {
        const Quaternion tilt = Quaternion::Euler(-20, 0, 0);
        {
            Scene::BuildScope scope(scene());
            GameObject& ramp = scene().CreateObject("Ramp");
            ramp.transform().SetRotation(tilt);
            ramp.AddComponent<BoxCollider>().size = {30, 2, 120};
        }
        const Vector3 up = tilt * Vector3::up();
        TestCar car = Car(up * 1.6f, tilt);
        car.Brake(3000);
        Settle();
        return car;
    }
};

TEST_F(WheelOnSlope, ClimbsATwentyDegreeSlope) {
    TestCar car = CarOnSlope();
    const Vector3 start = car.position();
    car.Brake(0);
    car.Drive(700.0f);
    Run(5.0f);
    EXPECT_GT(car.position().y - start.y, 3.0f);
    EXPECT_GT(car.forwardSpeed(), 2.0f);
}

TEST_F(WheelOnSlope, BrakedCarStaysOnTheSlopeAndRollsBackWhenReleased) {
    TestCar car = CarOnSlope();
    const Vector3 start = car.position();
    Run(5.0f);
    EXPECT_LT(Vector3::Distance(car.position(), start), 0.02f);
    car.Brake(0);
    Run(2.0f);
    EXPECT_LT(car.position().y, start.y - 0.5f);
}

// Motor and brake torque on wheels that already roll forward: the brake
// holds against the wheel's roll, so it takes from a forward drive and adds
// to a backward one, and the car's acceleration is what the net torque on
// its four wheels gives (within the tyres' grip).
struct TorqueCase {
    const char* name;
    float motor, brake;  // N m on each wheel
    float netTorque;  // N m along the car's forward, per wheel
};

class WheelTorques : public Wheel, public ::testing::WithParamInterface<TorqueCase> {};

TEST_P(WheelTorques, AccelerateTheCarByTheNetTorque) {
    const TorqueCase& c = GetParam();
    TestCar car = ParkedCar();
    car.Drive(400.0f);
    Run(1.5f);
    const float rolling = car.forwardSpeed();
    ASSERT_GT(rolling, 4.0f);
    car.Drive(c.motor);
    car.Brake(c.brake);
    constexpr float kSeconds = 0.5f;
    Run(kSeconds);
    ASSERT_GT(car.forwardSpeed(), 0.5f) << "still rolling forward: the brake still holds against the roll";
    const float measured = (car.forwardSpeed() - rolling) / kSeconds;
    // Four wheels of 0.35 m on 1,200 kg; an undriven, unbraked tyre only
    // rolls against its small rolling resistance (1.5 % of its load).
    const float rollingResistance = c.motor == 0 && c.brake == 0 ? 0.015f * 9.81f : 0.0f;
    const float expected = 4 * c.netTorque / 0.35f / 1200.0f - rollingResistance;
    EXPECT_NEAR(measured, expected, 0.3f) << "m/s², rolling at " << rolling << " m/s";
}

INSTANTIATE_TEST_SUITE_P(Cases, WheelTorques,
                         ::testing::Values(TorqueCase{"MotorAlone", 400, 0, 400},
                                           TorqueCase{"HalfBrakedUnderThrottle", 400, 200, 200},
                                           TorqueCase{"BrakeAlone", 0, 200, -200}, TorqueCase{"Coasting", 0, 0, 0},
                                           TorqueCase{"ReverseAgainstTheRoll", -400, 0, -400},
                                           TorqueCase{"ReverseAndBrakeAgainstTheRoll", -400, 200, -600},
                                           TorqueCase{"BrakeOverAWeakerReverse", -200, 400, -600}),
                         CaseName());

TEST_F(Wheel, SpinsInTheAirUnderTorqueAndSlowsWithout) {
    TestCar car = Car({0, 50, 0});
    car.body->SetKinematic(true);  // held up in the air
    car.Drive(100.0f);
    Run(0.5f);
    const float spun = car.wheels[2]->rpm();
    EXPECT_GT(spun, 100.0f);
    EXPECT_FALSE(car.wheels[2]->isGrounded());
    car.Drive(0);
    Run(1.0f);
    EXPECT_LT(car.wheels[2]->rpm(), spun);
    EXPECT_GT(car.wheels[2]->rpm(), 0.3f * spun);
    car.Brake(500.0f);
    Run(0.5f);
    EXPECT_EQ(car.wheels[2]->rpm(), 0.0f);
}

}  // namespace
}  // namespace bc::test
