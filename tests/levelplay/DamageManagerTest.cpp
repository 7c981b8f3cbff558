/*
 * Checks how a damage score turns into a percentage text, a five-part bar, smoke, a critical flag
 * and a log line. The fixture builds one manager with all its display objects, runs a single frame
 * to start it and then sets the score to zero. The score is a static member, shared beyond any one
 * manager, so tests set it directly and the fixture must clear it. Each call to
 * increaseDamageScore is expected to redraw everything at once.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "levelplay/DamageManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace bc {
namespace {

class DamageManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        Scene& scene = engine.activeScene();
        {
            // This scope closes before the first frame runs, so the text, smoke and bar links are
            // all set by then.
            Scene::BuildScope scope(scene);
            GameObject& holder = scene.CreateObject("DamageManager");
            holder.SetTag("DamageManager");
            manager = &holder.AddComponent<DamageManager>();
            manager->healthPercentage = holder.CreateChild("Percentage").AddComponent<Text>();
            GameObject& smoke = holder.CreateChild("Smoke");
            manager->Smoke = smoke;
            // The five segments are separate fields, so their addresses go into an array that the
            // loop can fill by index.
            Ref<GameObject>* chunks[] = {&manager->Chunk1, &manager->Chunk2, &manager->Chunk3, &manager->Chunk4,
                                         &manager->Chunk5};
            for (int i = 0; i < 5; ++i) {
                GameObject& chunk = holder.CreateChild("Chunk" + std::to_string(i + 1));
                images[i] = &chunk.AddComponent<Image>();
                *chunks[i] = chunk;
            }
        }
        DamageManager::damageScore = 22;  // a part lost while the read-out was still hidden
        engine.Frame(1.0f / 60);
        // Taken before the next line wipes the score, so that a test can still check what the
        // start did to the 22.
        scoreAfterStart = DamageManager::damageScore;
        DamageManager::damageScore = 0;  // a fresh run, as the gameplay controller starts one
    }

    // True when exactly the first `n` bar segments are red and the rest untouched.
    bool FirstChunksRed(int n) const {
        // Segments from n on must still be white, so a bar that fills too far fails as well.
        for (int i = 0; i < 5; ++i)
            if (images[static_cast<std::size_t>(i)]->color != (i < n ? Color::red() : Color::white())) return false;
        return true;
    }

    // Back to a fresh level without building another manager.
    void Fresh() {
        // Red segments stay red, so cases sharing one manager need them whitened by hand. The
        // score is not touched here: each case sets its own.
        for (Image* image : images) image->color = Color::white();
        manager->Smoke->SetActive(false);
        manager->isCriticalDamage = false;
        Log::Clear();
    }

    Engine engine;
    float scoreAfterStart = -1;
    DamageManager* manager = nullptr;
    std::array<Image*, 5> images{};
};

TEST_F(DamageManagerTest, StartHidesTheSmokeAndKeepsWhatWasLostBeforeTheReadOutShowed) {
    EXPECT_EQ(scoreAfterStart, 22);
    EXPECT_FALSE(manager->Smoke->activeSelf());
    EXPECT_EQ(DamageManager::FindIn(engine.activeScene()), manager);
}

// One row of the table: the score before, the amount added, and what must be shown afterwards.
struct DamageCase {
    float before, added;
    float after;
    const char* readOut;
    int redChunks;
    bool smoke, critical, busted;
};

TEST_F(DamageManagerTest, EachIncreaseRedrawsReadOutBarAndSmoke) {
    const DamageCase cases[] = {
        {18, 5, 23, "23%", 1, false, false, false},
        {15, 5, 20, "20%", 0, false, false, false},  // the tests are strictly above
        {38.9f, 1.2f, 40.1f, "40%", 2, false, false, false},
        {78, 5, 83, "83%", 4, true, true, false},
        {85, 5, 90, "90%", 5, true, false, true},  // 90 itself is busted
        {88, 5, 93, "93%", 5, true, false, true},
        {97.5f, 5, 100, "100%", 5, true, false, true},  // capped
    };
    for (const DamageCase& c : cases) {
        Fresh();
        DamageManager::damageScore = c.before;
        manager->increaseDamageScore(c.added);
        // Names the failing row, since all rows run inside one test.
        SCOPED_TRACE(std::to_string(c.before) + " + " + std::to_string(c.added));
        EXPECT_NEAR(DamageManager::damageScore, c.after, 1e-4f);
        EXPECT_EQ(manager->healthPercentage->text, c.readOut);
        EXPECT_TRUE(FirstChunksRed(c.redChunks));
        EXPECT_EQ(manager->Smoke->activeSelf(), c.smoke);
        // Critical holds at 83 but not from 90 on, where the busted log line takes over.
        EXPECT_EQ(manager->isCriticalDamage, c.critical);
        EXPECT_EQ(Log::CountContaining("Vehicle is Busted..."), c.busted ? 1u : 0u);
    }
}

TEST_F(DamageManagerTest, SegmentsStayRedAndTheScoreNeverPassesTheTotal) {
    // Thirty increases of 5 would make 150, so the cap at 100 is reached with many calls to spare.
    for (int i = 0; i < 30; ++i) manager->increaseDamageScore(5);
    EXPECT_EQ(DamageManager::damageScore, 100);
    EXPECT_EQ(manager->healthPercentage->text, "100%");
    EXPECT_TRUE(FirstChunksRed(5));
}

TEST_F(DamageManagerTest, TotalHealthValueScalesEachIncrease) {
    manager->totalHealthValue = 200;
    // 50 out of a total of 200 is a quarter, so the score rises by 25.
    manager->increaseDamageScore(50);
    EXPECT_FLOAT_EQ(DamageManager::damageScore, 25);
    manager->totalHealthValue = 0;  // a broken template counts on the default of 100
    // 5 out of 100 adds 5 to the 25 already there; dividing by the stored 0 would give no usable
    // number.
    manager->increaseDamageScore(5);
    EXPECT_FLOAT_EQ(DamageManager::damageScore, 30);
}

}  // namespace
}  // namespace bc
