// Ramming the real vehicles into a real tree of the course, through the real
// gameplay scene and physics: parts break off, the damage read-out climbs
// segment by segment to the critical state, the smoke and "Busted".
#include <gtest/gtest.h>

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
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/AllScenes.h"
#include "support/EngineTest.h"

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
        test::ResetEngineStatics();
        PlayerPrefs::Bind(store.get());
        scenes::RegisterAll();
    }
    void TearDown() override {
        PlayerPrefs::Bind(nullptr);
        test::ResetEngineStatics();
    }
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
    // The distance from the trunk's centre at which a flank passing it
    // catches the named part: the trunk's surface `depth` metres inside
    // the part's outer face.
    float Reach(GameObject& vehicle, const char* name, float trunkRadius, float depth) {
        JointsManager* p = PartNamed(vehicle, name);
        if (!p) return 0;
        const float half = p->gameObject().GetComponent<BoxCollider>()->size.x * 0.5f;
        return std::abs(p->transform().localPosition().x) + half - depth + trunkRadius;
    }
    // What came off is carried away from the trunk, so that it does not lie
    // in the way of the next run.
    void ClearWreckage(GameObject& vehicle) {
        std::vector<JointsManager*> parts;
        vehicle.GetComponentsInChildren(parts, true);
        for (JointsManager* p : parts)
            if (Broken(p)) {
                p->gameObject().GetComponent<Rigidbody>()->SetKinematic(true);
                p->transform().SetPosition({0, -100, 0});
            }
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

TEST_P(VehicleRamTest, ASideswipeTakesAMirrorAndAHeadOnHitAtFifteenMetresASecondTheBumper) {
    GameObject& vehicle = Start(GetParam());
    ASSERT_NE(manager, nullptr);
    CapsuleCollider* tree = Tree(vehicle.transform().position());
    ASSERT_NE(tree, nullptr);
    const Vector3 trunk = tree->transform().position();
    const float trunkRadius = tree->radius * tree->transform().lossyScale().x;
    auto nothing = [] {};

    // Past the trunk with only the mirror in its way.
    JointsManager* mirror = PartNamed(vehicle, "LeftMirror");
    ASSERT_NE(mirror, nullptr);
    const float mirrorWidth = mirror->gameObject().GetComponent<BoxCollider>()->size.x;
    Ram(vehicle, trunk, {1, 0, 0}, 0, 12, Reach(vehicle, "LeftMirror", trunkRadius, mirrorWidth - 0.01f), nothing);
    EXPECT_TRUE(Broken(mirror)) << vehicle.name;
    ASSERT_TRUE(mirror->mirrorBreak);
    EXPECT_TRUE(mirror->mirrorBreak->shattered) << vehicle.name;
    EXPECT_FLOAT_EQ(DamageManager::damageScore, mirror->fixedJointScore + mirror->mirrorBreak->breakScore)
        << vehicle.name << ": the mirror and nothing else";

    Ram(vehicle, trunk, {0, 0, 1}, 0, 15, 0, nothing);
    EXPECT_TRUE(Broken(PartNamed(vehicle, "FrontBumper"))) << vehicle.name;
    EXPECT_GT(DamageManager::damageScore, 0) << vehicle.name;
    EXPECT_EQ(manager->healthPercentage->text, std::to_string(static_cast<int>(DamageManager::damageScore)) + "%");
    EXPECT_EQ(Log::CountContaining("No damage manager"), 0u);
}

TEST_P(VehicleRamTest, TheNextRunStartsUndamagedWhileItsObjectiveScreenIsUp) {
    GameObject& vehicle = Start(GetParam());
    CapsuleCollider* tree = Tree(vehicle.transform().position());
    ASSERT_NE(tree, nullptr);
    Ram(vehicle, tree->transform().position(), {0, 0, 1}, 0, 15, 0, [] {});
    ASSERT_GT(DamageManager::damageScore, 0) << vehicle.name;

    ASSERT_TRUE(engine.LoadScene("Gameplay"));
    Run(2);
    const GameObject* objective = engine.activeScene().Find("ObjectiveScreen");
    ASSERT_TRUE(objective && objective->activeInHierarchy()) << "the read-out is still hidden";
    EXPECT_EQ(DamageManager::damageScore, 0) << vehicle.name;
}

TEST_P(VehicleRamTest, SustainedAbuseClimbsTheBarThroughTheCriticalStateToSmokeAndBusted) {
    GameObject& vehicle = Start(GetParam());
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->Smoke) << "the damage manager holds the vehicle's smoke";
    EXPECT_FALSE(manager->Smoke->activeSelf());
    CapsuleCollider* tree = Tree(vehicle.transform().position());
    ASSERT_NE(tree, nullptr);
    const Vector3 trunk = tree->transform().position();
    const float trunkRadius = tree->radius * tree->transform().lossyScale().x;

    struct Hit {
        float heading, speed;
        const char* scrape;  // the part a flank scrape aims at; none: straight on
        float side;  // which flank: +1 the left, -1 the right
    };
    // Ever harder, a metre a second at a time: nose and tail on, and both
    // flanks scraping past, mirror and door high.
    std::vector<Hit> hits = {{0, 8, nullptr, 0},         {180, 8, nullptr, 0},   {0, 12, "LeftMirror", 1},
                             {0, 12, "RightMirror", -1}, {0, 12, "LeftDoor", 1}, {0, 12, "RightDoor", -1}};
    for (float speed = 12; speed <= 22; speed += 1) {
        hits.push_back({0, speed, nullptr, 0});
        hits.push_back({180, speed, nullptr, 0});
    }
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
    for (int round = 0; round < 2 && DamageManager::damageScore < 90; ++round)
        for (const Hit& h : hits) {
            float lateral = 0;
            if (h.scrape) {
                JointsManager* part = PartNamed(vehicle, h.scrape);
                const float width = part ? part->gameObject().GetComponent<BoxCollider>()->size.x : 0;
                lateral = h.side * Reach(vehicle, h.scrape, trunkRadius, width - 0.01f);
            }
            // Straight on from one side of the trunk, scraping past from another.
            Ram(vehicle, trunk, h.scrape ? Vector3{1, 0, 0} : Vector3{0, 0, 1}, h.heading, h.speed, lateral, each);
            ClearWreckage(vehicle);
        }

    EXPECT_GE(DamageManager::damageScore, 90) << vehicle.name;
    EXPECT_GE(rises, 5) << "the damage climbs part by part";
    EXPECT_GE(chunkSteps, 3) << "the segments turn red step by step";
    EXPECT_EQ(RedChunks(), 5);
    EXPECT_EQ(manager->healthPercentage->text, std::to_string(static_cast<int>(DamageManager::damageScore)) + "%");
    EXPECT_TRUE(sawCritical) << vehicle.name << ": above 80 and below 90 the damage is critical";
    EXPECT_FALSE(manager->isCriticalDamage) << "busted is past critical";
    EXPECT_GE(Log::CountContaining("Vehicle is Busted..."), 1u);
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
