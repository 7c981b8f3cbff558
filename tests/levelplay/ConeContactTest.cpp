// Cones against the whole vehicle, through the gameplay scene and its
// physics: the body, the parts jointed to it and the wheels all knock them.
#include <gtest/gtest.h>

#include "support/EngineTest.h"

#include <memory>
#include <string>
#include <vector>

#include "levelplay/Cross.h"
#include "levelplay/GameplayController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Physics.h"
#include "platform/physics/WheelCollider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "scenes/AllScenes.h"

namespace bc {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class ConeContactTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerPrefs::Bind(store.get());
        scenes::RegisterAll();
    }
    void TearDown() override {
        PlayerPrefs::Bind(nullptr);
        EngineTest::TearDown();
    }

    // Level 1 with the chosen vehicle, past the objective screen and settled.
    GameplayController& Load(int vehicle) {
        PlayerPrefs::SetInt("SelectedLevel", 0);
        PlayerPrefs::SetInt("SelectedVehicleNum", vehicle);
        engine.reset();  // one engine at a time
        engine = std::make_unique<Engine>();
        EXPECT_TRUE(engine->LoadScene("Gameplay"));
        Run(1);
        GameplayController& gp = *engine->FindObjectOfType<GameplayController>();
        gp.Ok_Objective();
        Run(60);
        return gp;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            Input::BeginFrame(kFrame);
            engine->Frame(kFrame);
        }
    }
    GameObject& Cone() { return *engine->activeScene().Find("Levels/Level 1/Cone1"); }
    // Stands the cone on the ground at (x, z).
    void StandCone(float x, float z) {
        RaycastHit ground;
        ASSERT_TRUE(Physics::Raycast({x, 100, z}, Vector3::down(), 300, ground));
        Cone().transform().SetPosition({x, ground.point.y + 0.42f, z});
        Cone().transform().SetRotation(Quaternion::identity());
    }

    std::unique_ptr<PreferenceStore> store = PreferenceStore::InMemory();
    std::unique_ptr<Engine> engine;
};

// A cone a vehicle drives into, a little off its centre line: what meets it
// first (a bumper, the body) differs from case to case, and a cone the
// player can see was knocked must count, once.
TEST_F(ConeContactTest, AConeVisiblyKnockedCountsWhateverPartHitIt) {
    struct Case {
        int vehicle;
        float offset;  // metres right of the vehicle's centre line
    };
    const Case cases[] = {{0, 0.3f}, {0, 0.7f}, {0, 1.0f}, {1, 0.3f}, {1, 0.8f},
                          {2, 0.3f}, {2, 0.7f}, {3, 0.3f}, {3, 1.0f}, {0, 1.6f}};
    for (const Case& c : cases) {
        const std::string name = "vehicle " + std::to_string(c.vehicle) + " offset " + std::to_string(c.offset);
        GameplayController& gp = Load(c.vehicle);
        const Transform& car = gp.currentVehicle->transform();
        const Vector3 at = car.position() + car.right() * c.offset + car.forward() * 12;
        StandCone(at.x, at.z);
        Run(30);
        const Vector3 before = Cone().transform().position();
        const Quaternion turnedBefore = Cone().transform().rotation();
        Input::SetKey(KeyCode::UpArrow, true);
        Run(180);
        Input::SetKey(KeyCode::UpArrow, false);
        Run(30);
        const float moved = Vector3::Distance(Cone().transform().position(), before);
        const float turned = Quaternion::Angle(turnedBefore, Cone().transform().rotation());
        const bool knocked = moved > 0.1f || turned > 5;
        EXPECT_EQ(gp.ConesTripped, knocked ? 1 : 0) << name << ": moved " << moved << " m, turned " << turned;
        EXPECT_EQ(Cone().GetComponent<Cross>()->CrossObj->activeSelf(), knocked) << name;
        if (c.offset > 1.5f) { EXPECT_FALSE(knocked) << "a cone well clear of the vehicle stays"; }
    }
}

// The wheels touch the ground by rays, which no collision reports: a wheel
// dropped onto a cone, the body well clear of it, counts the cone.
TEST_F(ConeContactTest, AWheelOnAConeCountsIt) {
    for (int vehicle : {1, 2}) {
        GameplayController& gp = Load(vehicle);
        std::vector<WheelCollider*> wheels;
        gp.currentVehicle->GetComponentsInChildren<WheelCollider>(wheels);
        ASSERT_GE(wheels.size(), 2u);
        Vector3 wheel;
        Quaternion spin;
        wheels[1]->GetWorldPose(wheel, spin);
        Transform& car = gp.currentVehicle->transform();
        const Vector3 cone = Cone().transform().position();
        car.SetPosition(car.position() + Vector3{cone.x - wheel.x, 1.0f, cone.z - wheel.z});
        Run(90);
        EXPECT_EQ(gp.ConesTripped, 1) << "vehicle " << vehicle;
        EXPECT_EQ(Cone().tag(), "Untagged") << "vehicle " << vehicle;
    }
}

}  // namespace
}  // namespace bc
