// A run nobody sees (tests, automation, benchmarks) plays the same game as a
// run in a window: it skips the ground's paint and meshes, the weather's
// particles and the controls' painted looks, and nothing the vehicle meets
// or the random source gives.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "levelplay/Autopilot.h"
#include "levelplay/GameplayController.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Presentation.h"
#include "platform/core/Random.h"
#include "platform/kits/Weather.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "scenes/AllScenes.h"

namespace bc {
namespace {

// What one run leaves behind, copied out as plain values because the engine and its scene are gone
// before the two runs are compared.
struct Outcome {
    Vector3 start, position;
    Quaternion rotation;
    float randomAfter;
    std::size_t particleSystems;
    bool gasPedalPainted;
    bool cardBackPainted;
    bool okButtonPainted;
};

// Level 4 is in the snow: weather particles where anything is drawn.
Outcome DriveSnowLevel(float seconds) {
    // Each run gets a new store, so nothing the first run saves can alter the second. It is
    // declared outside the engine's block and so outlives the scene that uses it.
    auto store = PreferenceStore::InMemory();
    PlayerPrefs::Bind(store.get());
    // The stored level counts from zero, so 3 selects level 4.
    PlayerPrefs::SetInt("SelectedLevel", 3);
    // Seeded before the engine exists, so that numbers drawn while the scene loads come from the
    // same sequence in both runs.
    Random::InitState(17);
    Outcome out{};
    {
        Engine engine;
        engine.LoadScene("Gameplay");
        engine.Frame(1 / 60.0f);
        engine.Frame(1 / 60.0f);
        auto* gameplay = engine.activeScene().FindObjectOfType<GameplayController>();
        EXPECT_NE(gameplay, nullptr);
        if (!gameplay) return out;
        // Taken before the objective is dismissed and the autopilot engaged, so the distance to
        // the final position covers the whole drive.
        out.start = gameplay->currentVehicle->transform().position();
        gameplay->Ok_Objective();
        Autopilot::Of(engine.activeScene()).Engage(true);
        // A fixed step instead of the clock gives both runs the same frames: 8 seconds are 480 of
        // them.
        for (int i = 0; i < int(seconds * 60); ++i) engine.Frame(1 / 60.0f);
        const Transform& vehicle = gameplay->currentVehicle->transform();
        out.position = vehicle.position();
        out.rotation = vehicle.rotation();
        // One draw after the drive stands for the whole sequence. If either run had drawn an extra
        // number on the way, this value would come from another place in the sequence and differ.
        out.randomAfter = Random::value();
        std::vector<ParticleSystem*> particles;
        engine.activeScene().FindObjectsOfType<ParticleSystem>(particles, false);
        // Only playing systems count, so an unseen run may hold particle systems as long as they
        // are idle.
        for (ParticleSystem* p : particles) out.particleSystems += p->isPlaying() ? 1 : 0;
        const GameObject* pedal = engine.activeScene().Find("GameplayUI/GasPedal");
        // A missing object or component gives null here and fails the expectation below, so it
        // cannot pass for a control that was merely left unpainted.
        const Image* look = pedal ? pedal->GetComponent<Image>() : nullptr;
        EXPECT_NE(look, nullptr);
        out.gasPedalPainted = look && look->sprite;
        const GameObject* back = engine.activeScene().Find("RandomCardScreen/Cards/Card1/Back");
        const Image* card = back ? back->GetComponent<Image>() : nullptr;
        EXPECT_NE(card, nullptr);
        out.cardBackPainted = card && card->sprite;
        const GameObject* ok = engine.activeScene().Find("ObjectiveScreen/OkButton");
        const Image* face = ok ? ok->GetComponent<Image>() : nullptr;
        EXPECT_NE(face, nullptr);
        out.okButtonPainted = face && face->sprite;
    }
    // Unbound after the engine has been destroyed and before the store is freed on return.
    PlayerPrefs::Bind(nullptr);
    return out;
}

TEST(UnseenRun, DrivesExactlyAsTheSeenOne) {
    Log::SetEcho(false);
    scenes::RegisterAll();
    const Outcome unseen = DriveSnowLevel(8);
    // No sound output in this process (unless an earlier test opened one):
    // the level's music and thunder are never synthesised.
    if (!AudioClip::heard()) {
        // Asked between the two runs, so the answer concerns the unseen one alone.
        EXPECT_FALSE(AudioClips::Music()->synthesised());
        EXPECT_FALSE(AudioClips::Thunder()->synthesised());
    }
    Outcome seen;
    {
        // The run counts as shown while this object lives. The block ends that before the
        // comparisons.
        const Presentation::ShownScope shown;
        seen = DriveSnowLevel(8);
    }
    // Comparing bytes makes a difference in the last float digit fail, as a single diverging
    // physics step would cause.
    EXPECT_EQ(std::memcmp(&unseen.position, &seen.position, sizeof(Vector3)), 0)
        << unseen.position.x << "," << unseen.position.z << " vs " << seen.position.x << "," << seen.position.z;
    EXPECT_EQ(std::memcmp(&unseen.rotation, &seen.rotation, sizeof(Quaternion)), 0);
    EXPECT_EQ(unseen.randomAfter, seen.randomAfter);
    // Two vehicles that never moved would also match, so the drive must have covered real ground.
    EXPECT_GT(Vector3::Distance(unseen.position, unseen.start), 20.0f) << "the autopilot was driving";
    EXPECT_GT(seen.particleSystems, 0u) << "snow falls where it is seen";
    EXPECT_EQ(unseen.particleSystems, 0u) << "and nowhere else";
    EXPECT_TRUE(seen.gasPedalPainted);
    EXPECT_FALSE(unseen.gasPedalPainted) << "nothing is painted for nobody";
    EXPECT_TRUE(seen.cardBackPainted);
    EXPECT_FALSE(unseen.cardBackPainted);
    EXPECT_TRUE(seen.okButtonPainted);
    EXPECT_FALSE(unseen.okButtonPainted);
}

}  // namespace
}  // namespace bc
