// Ramming the real vehicles into a real tree of the course, through the real
// gameplay scene and physics: parts break off, the damage read-out climbs
// segment by segment to the critical state, the smoke and "Busted".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "levelplay/DamageManager.h"
#include "levelplay/GameplayController.h"
#include "levelplay/JointsManager.h"
#include "levelplay/MirrorBreak.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/AllScenes.h"

namespace bc {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Presses a button from inside a frame, as a pointer would.
struct FramePresser : Component {
    std::string path;
    void Update() override {
        if (path.empty()) return;
        if (GameObject* o = Engine::Current().activeScene().Find(path))
            if (Button* b = o->GetComponent<Button>()) b->Press();
        path.clear();
    }
};

class VehicleRamTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        PlayerPrefs::Bind(store.get());
        scenes::RegisterAll();
    }
    void TearDown() override { PlayerPrefs::Bind(nullptr); }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    }

    // The level as a player starts it: the stored vehicle, the objective
    // screen closed with its button.
    GameObject& Start(int vehicleIndex) {
        PlayerPrefs::SetInt("SelectedLevel", 0);
        PlayerPrefs::SetInt("SelectedVehicleNum", vehicleIndex);
        EXPECT_TRUE(engine.LoadScene("Gameplay"));
        Run(2);
        engine.persistentScene().CreateObject("Presser").AddComponent<FramePresser>().path =
            "Canvas/ObjectiveScreen/OkButton";
        Run(30);
        gp = engine.FindObjectOfType<GameplayController>();
        manager = DamageManager::FindIn(engine.activeScene());
        return *gp->currentVehicle;
    }

    // The tree trunk nearest to `near`.
    CapsuleCollider* Tree(Vector3 near) {
        std::vector<CapsuleCollider*> trunks;
        engine.activeScene().FindObjectsOfType(trunks);
        CapsuleCollider* best = nullptr;
        for (CapsuleCollider* c : trunks)
            if (!best ||
                Vector3::Distance(c->transform().position(), near) <
                    Vector3::Distance(best->transform().position(), near))
                best = c;
        return best;
    }

    float GroundAt(Vector3 p) {
        RaycastHit hit;
        return Physics::Raycast(p + Vector3{0, 30, 0}, Vector3::down(), 60, hit) ? hit.point.y : p.y;
    }

    // Sends the whole vehicle, body and parts alike, at the trunk along
    // `direction` from a few metres off: nose first (heading 0) or tail
    // first (180), `lateral` metres to the trunk's right of the line, and
    // lets the physics play the crash out for a second and a half. Calls
    // `each` after every frame.
    template <class Each>
    void Ram(GameObject& vehicle, Vector3 trunk, Vector3 direction, float heading, float speed, float lateral,
             Each each) {
        const Vector3 side = Vector3::Cross(Vector3::up(), direction).Normalized();
        Vector3 at = trunk - direction * 6.0f + side * lateral;
        at.y = GroundAt(at) + 0.25f;
        vehicle.transform().SetPositionAndRotation(
            at, Quaternion::LookRotation(Quaternion::Euler(0, heading, 0) * direction, Vector3::up()));
        std::vector<Rigidbody*> bodies;
        vehicle.GetComponentsInChildren(bodies);
        for (Rigidbody* b : bodies) {
            b->SetVelocity(direction * speed);
            b->SetAngularVelocity({});
        }
        for (int i = 0; i < 90; ++i) {
            Run(1);
            each();
        }
    }

    JointsManager* PartNamed(GameObject& vehicle, const std::string& name) {
        std::vector<JointsManager*> parts;
        vehicle.GetComponentsInChildren(parts, true);
        for (JointsManager* p : parts)
            if (p->gameObject().name == name) return p;
        return nullptr;
    }
    static bool Broken(const JointsManager* p) { return p && !p->hasHingeJoint && !p->hasFixedJoint; }

    int RedChunks() const {
        int red = 0;
        for (const Ref<GameObject>* c :
             {&manager->Chunk1, &manager->Chunk2, &manager->Chunk3, &manager->Chunk4, &manager->Chunk5})
            if ((*c)->GetComponent<Image>()->color == Color::red()) ++red;
        return red;
    }

    std::unique_ptr<PreferenceStore> store = PreferenceStore::InMemory();
    Engine engine;
    GameplayController* gp = nullptr;
    DamageManager* manager = nullptr;
};

TEST_P(VehicleRamTest, AHeadOnHitAtFifteenMetresASecondTakesTheBumper) {
    GameObject& vehicle = Start(GetParam());
    ASSERT_NE(manager, nullptr);
    CapsuleCollider* tree = Tree(vehicle.transform().position());
    ASSERT_NE(tree, nullptr);
    const Vector3 trunk = tree->transform().position();
    auto nothing = [] {};

    Ram(vehicle, trunk, {0, 0, 1}, 0, 15, 0, nothing);
    EXPECT_TRUE(Broken(PartNamed(vehicle, "FrontBumper"))) << vehicle.name;
    EXPECT_GT(DamageManager::damageScore, 0) << vehicle.name;
    EXPECT_EQ(manager->healthPercentage->text, std::to_string(static_cast<int>(DamageManager::damageScore)) + "%");
    EXPECT_EQ(Log::CountContaining("No damage manager"), 0u);
}

TEST_P(VehicleRamTest, SustainedAbuseClimbsTheBarToTheCriticalStateAndSmoke) {
    GameObject& vehicle = Start(GetParam());
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->Smoke) << "the damage manager holds the vehicle's smoke";
    EXPECT_FALSE(manager->Smoke->activeSelf());
    CapsuleCollider* tree = Tree(vehicle.transform().position());
    ASSERT_NE(tree, nullptr);
    const Vector3 trunk = tree->transform().position();
    const float trunkRadius = tree->radius * tree->transform().lossyScale().x;

    // How far out the mirrors and doors stand: a scrape past the trunk at
    // that distance catches them and spares the rest of the flank.
    auto out = [&](const char* part) {
        JointsManager* p = PartNamed(vehicle, part);
        return p ? std::abs(p->transform().localPosition().x) + trunkRadius * 0.5f : 0.0f;
    };
    struct Hit {
        float heading, speed, lateral;  // lateral: metres from the trunk's centre, + to its right
    };
    // Nose and tail on, and both flanks scraping past, mirror and door high.
    const Hit hits[] = {
        {0, 15, 0},  {180, 12, 0}, {0, 12, out("LeftMirror")}, {0, 12, -out("RightMirror")}, {0, 20, 0}, {180, 18, 0},
        {90, 10, 0}, {-90, 10, 0}};
    bool sawCritical = false;
    float last = 0;
    int rises = 0, lastChunks = 0, chunkSteps = 0;
    auto each = [&] {
        sawCritical = sawCritical || manager->isCriticalDamage;
        if (DamageManager::damageScore > last) ++rises;
        EXPECT_GE(DamageManager::damageScore, last) << "damage never falls";
        last = DamageManager::damageScore;
        const int chunks = RedChunks();
        if (chunks > lastChunks) ++chunkSteps;
        lastChunks = chunks;
    };
    for (int round = 0; round < 3 && DamageManager::damageScore < 90; ++round)
        for (const Hit& h : hits) Ram(vehicle, trunk, {0, 0, 1}, h.heading, h.speed, h.lateral, each);

    EXPECT_GT(DamageManager::damageScore, 80) << vehicle.name;
    EXPECT_GE(rises, 3) << "the damage climbs part by part";
    EXPECT_GE(chunkSteps, 2) << "the segments turn red step by step";
    EXPECT_GE(RedChunks(), 4);
    EXPECT_EQ(manager->healthPercentage->text, std::to_string(static_cast<int>(DamageManager::damageScore)) + "%");
    EXPECT_TRUE(sawCritical || DamageManager::damageScore >= 90) << "above 80 and below 90 the damage is critical";
    if (DamageManager::damageScore >= 90) {
        EXPECT_EQ(RedChunks(), 5);
        EXPECT_FALSE(manager->isCriticalDamage) << "busted is past critical";
        EXPECT_GE(Log::CountContaining("Vehicle is Busted..."), 1u);
    }
    EXPECT_TRUE(manager->Smoke->activeInHierarchy()) << "the vehicle smokes";
    EXPECT_TRUE(manager->Smoke->transform().IsChildOf(vehicle.transform()));
    auto* smoke = manager->Smoke->GetComponent<ParticleSystem>();
    ASSERT_NE(smoke, nullptr);
    EXPECT_TRUE(smoke->isPlaying());
    EXPECT_GT(smoke->particleCount(), 0u);
    EXPECT_EQ(Log::CountContaining("No damage manager"), 0u);
}

INSTANTIATE_TEST_SUITE_P(EveryVehicle, VehicleRamTest, ::testing::Range(0, 4));

}  // namespace
}  // namespace bc
