/*
 * Builds vehicles from their description files or from JSON text and checks that they are
 * complete, drivable and breakable. Tests that drive add a ground first, feed the virtual input
 * axes and advance the engine with Run or single frames; the others inspect the built objects
 * directly. Wheel data is shared by two components, the car controller and the suspension rig,
 * which refer to the same colliders by the same index. Damage goes through a static score that
 * outlasts a single vehicle.
 */
#include <gtest/gtest.h>

#include "support/EngineTest.h"

#include <string>
#include <vector>

#include "levelplay/DamageManager.h"
#include "levelplay/JointsManager.h"
#include "levelplay/MirrorBreak.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/data/Json.h"
#include "platform/input/VirtualInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "scenes/VehicleTemplates.h"
#include "vehicle/OffroadCarController.h"
#include "vehicle/SuspensionOffroadCar.h"

namespace bc {
namespace {

class VehicleTemplatesTest : public test::EngineTest {
protected:
    void SetUp() override { EngineTest::SetUp(); }

    void Ground() {
        Scene::BuildScope scope(scene());
        GameObject& ground = scene().CreateObject("Ground");
        // The box is 1 thick and centred at -0.5, so its top is at y 0. Vehicles are placed at y
        // 0.2 and settle onto it.
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().size = {400, 1, 400};
    }

    DamageManager& Manager() {
        Scene::BuildScope scope(scene());
        GameObject& holder = scene().CreateObject("DamageManager");
        // The holder carries the tag as well as the component, and its read-out text sits on a
        // child. Only the damage test needs this object.
        holder.SetTag("DamageManager");
        DamageManager& m = holder.AddComponent<DamageManager>();
        m.healthPercentage = holder.CreateChild("Percentage").AddComponent<Text>();
        return m;
    }

    GameObject& Vehicle(const std::string& name, Vector3 at = {0, 0.2f, 0}) {
        std::string error;
        // The builder explains a failure through error, which then appears in the test output.
        GameObject* v = scenes::BuildVehicleFromFile(scene(), name, nullptr, &error);
        EXPECT_TRUE(v) << error;
        v->transform().SetPosition(at);
        return *v;
    }

    void Run(float seconds) {
        // Advances whole frames of 1/60 s, so 0.5 seconds are 30 frames; a fraction of a frame is
        // dropped.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.Frame(1.0f / 60);
    }

    Scene& scene() { return engine.activeScene(); }
};

TEST_F(VehicleTemplatesTest, EveryVehicleIsCompleteAndStartsCleanly) {
    for (const std::string& name : scenes::VehicleNames()) {
        SCOPED_TRACE(name);
        GameObject& v = Vehicle(name);
        const auto* car = v.GetComponent<OffroadCarController>();
        const auto* rig = v.GetComponent<SuspensionOffroadCar>();
        ASSERT_TRUE(car && rig);
        EXPECT_TRUE(car->enabled());
        EXPECT_TRUE(car->m_rigidbody);
        EXPECT_TRUE(car->engineSound);
        EXPECT_TRUE(car->CenterOfMass);
        EXPECT_GT(car->MotorPower, 0);
        EXPECT_GT(car->MaxSpeed, 0);
        ASSERT_GE(car->BrakeLights.size(), 2u);
        // Brake lights are objects switched on and off, and they start off.
        EXPECT_FALSE(car->BrakeLights[0]->activeSelf());
        ASSERT_EQ(car->Wheels.size(), rig->Wheels.size());
        ASSERT_TRUE(rig->Wheels.size() == 4 || rig->Wheels.size() == 6);
        for (std::size_t i = 0; i < rig->Wheels.size(); ++i) {
            const OffroadWheel& w = rig->Wheels[i];
            // Controller and rig must hold the same collider at the same index: the controller
            // drives and steers it, and the rig places its parts by it. Separate or reordered
            // lists would make the visible wheel follow the wrong one.
            EXPECT_EQ(w.wheelCollider.get(), car->Wheels[i].wheelCollider.get());
            EXPECT_TRUE(w.Wheel && w.Wheel->transform().childCount() > 0) << "wheel " << i;
            EXPECT_TRUE(w.AbsorberUp && w.AbsorberDown && w.Spring) << "wheel " << i;
            // Arms are optional, but come in pairs: both are set or neither is.
            EXPECT_EQ(static_cast<bool>(w.Arm1), static_cast<bool>(w.Arm2)) << "wheel " << i;
            EXPECT_EQ(car->Wheels[i].Steering, i < 2) << "wheel " << i;
        }
        EXPECT_TRUE(rig->Wheels[0].Knuckle && rig->Wheels[1].Knuckle);
        const OtherOffroadElements& e = rig->otherElements;
        // Iterates over pointers to the fields, so a missing part shows up as an empty Ref.
        for (const Ref<GameObject>* p :
             {&e.FrontCardan1, &e.FrontCardan4, &e.RearCardan1, &e.RearCardan4, &e.SteeringWheel, &e.SteeringRod,
              &e.SteeringShaft1, &e.SteeringShaft2, &e.Steering, &e.TieRod1, &e.TieRod4, &e.FrontLeftAxle,
              &e.FrontRightAxle, &e.RearLeftAxle, &e.RearRightAxle, &e.CenterLeft, &e.CenterMiddle})
            EXPECT_TRUE(*p);
        EXPECT_EQ(static_cast<bool>(e.RearRearLeftAxle), rig->Wheels.size() == 6);

        std::vector<JointsManager*> parts;
        // The second argument includes parts that are switched off.
        v.GetComponentsInChildren(parts, true);
        EXPECT_FALSE(parts.empty());
        for (const JointsManager* part : parts) {
            const auto* joint = part->gameObject().GetComponent<Joint>();
            ASSERT_TRUE(joint) << part->gameObject().name;
            // A joint with an infinite break force would never come off, and the part could not be
            // knocked loose.
            EXPECT_LT(joint->breakForce, Mathf::Infinity) << part->gameObject().name;
        }
    }
    Run(0.5f);
    EXPECT_EQ(Log::CountAt(LogLevel::Error), 0u);
}

TEST_F(VehicleTemplatesTest, TheSixWheelerHasAThirdAxleThatTheTrackMoves) {
    GameObject& v = Vehicle("ox");
    auto& rig = *v.GetComponent<SuspensionOffroadCar>();
    ASSERT_EQ(rig.Wheels.size(), 6u);
    EXPECT_TRUE(rig.otherElements.RearRearCardan1 && rig.otherElements.RearRearCardan4);
    auto x = [&rig](std::size_t i) { return rig.Wheels[i].wheelCollider->transform().localPosition().x; };
    // Starting positions are read from the vehicle, since its file may already set a width. Only
    // the change of 0.05 is checked, outwards on both sides.
    const float left = x(4), right = x(5);
    rig.SuspensionWidth += 0.05f;
    rig.DoSuspensionWidth();
    EXPECT_NEAR(x(4) - left, -0.05f, 1e-4f);
    EXPECT_NEAR(x(5) - right, 0.05f, 1e-4f);
}

TEST_F(VehicleTemplatesTest, ABrokenDescriptionBuildsNothing) {
    // Three wheels with an otherwise usable body: the wheel count alone has to make the build
    // fail.
    Json data = Json::Parse(R"({"name":"Trike","body":{"mass":500,"boxes":[{"size":[1,1,1]}]},
        "drive":{"maxSpeed":10},"wheels":[{"radius":0.3},{"radius":0.3},{"radius":0.3}]})");
    std::string error;
    EXPECT_EQ(scenes::BuildVehicle(scene(), data, nullptr, &error), nullptr);
    EXPECT_NE(error.find("4 or 6 wheels"), std::string::npos);
    // The failed build leaves no root object behind, and the log names the vehicle once.
    EXPECT_TRUE(scene().roots().empty());
    EXPECT_EQ(Log::CountContaining("Trike"), 1u);
    EXPECT_FALSE(scenes::VehicleTemplate("no-such-vehicle"));
}

TEST_F(VehicleTemplatesTest, ARidgebackDrivesReversesAndItsRigFollows) {
    Ground();
    GameObject& v = Vehicle("ridgeback");
    auto& car = *v.GetComponent<OffroadCarController>();
    auto& rig = *v.GetComponent<SuspensionOffroadCar>();
    // Speed along the vehicle's own z axis, so it stays meaningful while the car turns; negative
    // means reversing.
    auto forward = [&] { return v.transform().InverseTransformDirection(car.m_rigidbody->velocity()).z; };
    Run(1.5f);
    // Taken after the car has settled, so that the drop onto the ground is not counted as wheel
    // spin from driving.
    const Quaternion hubAtRest = rig.Wheels[2].SteeringJoint1->transform().localRotation();

    VirtualInput::SetAxis("Horizontal", 1);
    car.isMobileController = true;
    VirtualInput::SetAxis("Vertical", 1);
    Run(3);
    EXPECT_GT(forward(), 3);
    EXPECT_GT(rig.SmoothedSteeringAngle, 10);  // the knuckles follow the steer angle
    EXPECT_GT(Quaternion::Angle(hubAtRest, rig.Wheels[2].SteeringJoint1->transform().localRotation()), 1);

    VirtualInput::SetAxis("Horizontal", 0);
    VirtualInput::SetAxis("Vertical", -1);
    // At speed, a backwards input brakes before it reverses, so one frame later the full braking
    // torque is on the wheel.
    engine.Frame(1.0f / 60);
    EXPECT_EQ(car.Wheels[0].wheelCollider->brakeTorque, car.BrakingTorque);
    bool backedUp = false;
    // Allows up to 600 frames, 10 seconds, to stop and pick up reverse speed, and ends as soon as
    // the car backs up faster than 1. By then the brake has to be released again.
    for (int i = 0; i < 600 && !backedUp; ++i) {
        engine.Frame(1.0f / 60);
        backedUp = forward() < -1;
    }
    EXPECT_TRUE(backedUp);
    EXPECT_EQ(car.Wheels[0].wheelCollider->brakeTorque, 0);
}

// The hubs turn by the tuned rate each physics step (rpm / 9.3 degrees at
// 0.02 s, nine tenths of the true rate); the wheel model must turn by that
// once, however many hub parts spin above the collider.
TEST_F(VehicleTemplatesTest, AWheelTurnsAsFastAsItRolls) {
    Ground();
    GameObject& v = Vehicle("ridgeback");
    auto& car = *v.GetComponent<OffroadCarController>();
    auto& rig = *v.GetComponent<SuspensionOffroadCar>();
    car.isMobileController = true;
    VirtualInput::SetAxis("Vertical", 1);
    Run(2);
    const float step = Time::fixedDeltaTime();
    const Transform& model = rig.Wheels[2].Wheel->transform().GetChild(0);
    // Measured relative to the vehicle, so that the body's own pitch and turn do not count as
    // wheel spin.
    auto turnInBody = [&] { return v.transform().rotation().Inverse() * model.rotation(); };
    const Quaternion before = turnInBody();
    const float rpm = car.Wheels[2].wheelCollider->rpm();
    engine.Frame(step);  // one physics step
    // Angle gives the size of the turn without its sign, at most 180 degrees, which is why a
    // single step is compared.
    const float turned = Quaternion::Angle(before, turnInBody());
    // One rpm is 360 degrees in 60 seconds, so 6 degrees a second.
    const float rolled = rpm * 6.0f * step;  // degrees of the collider's own turn
    // Too small a turn would make the ratio below meaningless; at a step of 0.02 s this asks for
    // more than 25 rpm. Had the spin been applied twice, the ratio would be about 1.79, far
    // outside the tolerance of 0.1.
    ASSERT_GT(rolled, 3);
    // rpm / 9.3 per 0.02 s against rpm x 6 degrees a second: 0.896 of it.
    EXPECT_NEAR(turned / rolled, 1 / (9.3f * 0.12f), 0.1f);
}

TEST_F(VehicleTemplatesTest, KnockingAPartOffRaisesTheDamageReadOut) {
    Ground();
    DamageManager& manager = Manager();
    GameObject& v = Vehicle("ridgeback");
    Run(1);
    // Settling on the ground must not break anything, or the sum below would include other parts.
    EXPECT_EQ(DamageManager::damageScore, 0);
    GameObject* mirror =
        v.transform().Find("Parts/LeftMirror") ? &v.transform().Find("Parts/LeftMirror")->gameObject() : nullptr;
    ASSERT_TRUE(mirror);
    // Pushes the left mirror outwards, away from the body, hard enough to break its joint in one
    // blow.
    mirror->GetComponent<Rigidbody>()->AddForce({-400, 0, 0}, ForceMode::Impulse);
    Run(0.5f);
    const auto* glass = mirror->GetComponentInChildren<MirrorBreak>();
    ASSERT_TRUE(glass);
    EXPECT_TRUE(glass->shattered);
    // The glass and the joint, as the vehicle file weighs them.
    const float expected = mirror->GetComponent<JointsManager>()->fixedJointScore + glass->breakScore;
    EXPECT_GT(expected, 0);
    // An exact match shows that glass and joint are each counted once and that nothing else came
    // off.
    EXPECT_FLOAT_EQ(DamageManager::damageScore, expected);
    EXPECT_EQ(manager.healthPercentage->text, std::to_string(static_cast<int>(expected)) + "%");
}

// Each vehicle is drawn from its model, not its colliders: one shell with a
// sub-mesh per finish, painted through "_DiffuseColor" on one shared
// material; its parts can add up to a full 100 % and a smoke waits, switched
// off, on the vehicle.
TEST_F(VehicleTemplatesTest, EveryVehicleIsModelledPaintableAndCanBeWreckedOutright) {
    float x = 0;
    for (const std::string& name : scenes::VehicleNames()) {
        // Vehicles are built 10 apart along x, the first at x 10, so that they do not overlap.
        GameObject& v = Vehicle(name, {x += 10, 0.2f, 0});
        const Transform* shell = v.transform().Find("CarBody/Mesh");
        ASSERT_TRUE(shell) << name;
        const auto* renderer = shell->gameObject().GetComponent<MeshRenderer>();
        const auto* filter = shell->gameObject().GetComponent<MeshFilter>();
        ASSERT_TRUE(renderer && filter && filter->mesh) << name;
        EXPECT_EQ(v.transform().Find("CarBody")->childCount(), 1) << name << ": one shell, not a box per collider";
        ASSERT_GE(filter->mesh->subMeshes.size(), 5u) << name << ": paint, glass, trims, lamps...";
        // One material for each sub-mesh, with the paint in first place.
        EXPECT_EQ(renderer->materials.size(), filter->mesh->subMeshes.size()) << name;
        const Material& paint = *renderer->materials.front();
        EXPECT_TRUE(paint.HasProperty("_DiffuseColor")) << name;
        EXPECT_EQ(paint.color(), Color::white()) << name << ": the colour is all in the tint";

        std::vector<JointsManager*> parts;
        v.GetComponentsInChildren(parts, true);
        float total = 0;
        int mirrors = 0;
        for (const JointsManager* p : parts) {
            // A part scores by the kind of joint that holds it: hinged parts such as doors use one
            // field, fixed ones the other.
            total += p->gameObject().GetComponent<HingeJoint>() ? p->hingeJointScore : p->fixedJointScore;
            // The comma keeps both steps under the condition: glass adds its own score on top of
            // the joint's and counts as a mirror.
            if (p->mirrorBreak) total += p->mirrorBreak->breakScore, ++mirrors;
            if (p->gameObject().name.find("Mirror") != std::string::npos) { EXPECT_TRUE(p->mirrorBreak) << name; }
        }
        EXPECT_GE(total, 100) << name << ": every part off is a wreck";
        EXPECT_GE(mirrors, 2) << name;
        for (const char* part : {"Parts/FrontBumper", "Parts/RearBumper", "Parts/LeftMirror", "Parts/RightMirror"})
            EXPECT_TRUE(v.transform().Find(part)) << name << " " << part;

        const Transform* smoke = v.transform().Find("DamageSmoke");
        ASSERT_TRUE(smoke) << name;
        EXPECT_FALSE(smoke->gameObject().activeSelf()) << name;
        EXPECT_TRUE(smoke->gameObject().GetComponent<ParticleSystem>()) << name;
    }
    EXPECT_EQ(Log::CountAt(LogLevel::Error), 0u);
}

// A description without a model still draws: its colliders are its shell.
TEST_F(VehicleTemplatesTest, WithoutAModelTheBodyBoxesAreDrawn) {
    const Json data = Json::Parse(R"({"name":"Crate","body":{"mass":900,"boxes":[
        {"center":[0,0.8,0],"size":[1.6,0.5,3.6]},{"center":[0,1.2,-0.3],"size":[1.4,0.4,1.2]}]},
        "drive":{"maxSpeed":20},"wheels":[
        {"position":[-0.8,0.5,1.2],"radius":0.4},{"position":[0.8,0.5,1.2],"radius":0.4},
        {"position":[-0.8,0.5,-1.2],"radius":0.4},{"position":[0.8,0.5,-1.2],"radius":0.4}]})");
    // Without a model each of the two boxes gets its own child under CarBody, where a modelled
    // vehicle has a single shell.
    GameObject* v = scenes::BuildVehicle(scene(), data);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->transform().Find("CarBody")->childCount(), 2);
}

}  // namespace
}  // namespace bc
