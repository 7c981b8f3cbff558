/*
 * Shatters a mirror and checks what is left: the renderer's first material is exchanged for the
 * broken one, or the renderer is switched off when there is none, and the mirror's score goes to
 * the static damage total. The fixture builds a tagged damage manager and a mirror with a
 * renderer. Two tests run one frame first so that Start has happened; the last shatters without
 * any frame.
 */
#include <gtest/gtest.h>

#include "levelplay/DamageManager.h"
#include "levelplay/MirrorBreak.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace bc {
namespace {

class MirrorBreakTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        Scene& scene = engine.activeScene();
        Scene::BuildScope scope(scene);
        GameObject& holder = scene.CreateObject("Damage");
        holder.SetTag("DamageManager");
        // The mirror is not handed this manager, so it has to find it in the scene for itself.
        holder.AddComponent<DamageManager>();
        GameObject& glass = scene.CreateObject("Mirror");
        renderer = &glass.AddComponent<MeshRenderer>();
        renderer->SetMaterial(Material::Create());
        mirror = &glass.AddComponent<MirrorBreak>();
    }

    Engine engine;
    MeshRenderer* renderer = nullptr;
    MirrorBreak* mirror = nullptr;
};

TEST_F(MirrorBreakTest, ShattersOnceWithItsBrokenLookAndEffects) {
    auto broken = Material::Create();
    mirror->brokenMaterial = broken;
    GameObject& fx = mirror->gameObject().CreateChild("Shards");
    ParticleSystem& particles = fx.AddComponent<ParticleSystem>();
    particles.playOnAwake = false;
    // Stopped by hand and kept from starting on its own, so that playing particles later on can
    // only be the work of Shatter.
    particles.Stop();
    mirror->shatterParticles = particles;
    engine.Frame(1.0f / 60);
    EXPECT_EQ(mirror->initialMat, renderer->materials.front());
    EXPECT_FALSE(particles.isPlaying());

    mirror->Shatter();
    // The second call must change nothing: a repeat would bring the score to 10 and the log count
    // to 2.
    mirror->Shatter();
    EXPECT_TRUE(mirror->shattered);
    EXPECT_EQ(renderer->materials.front(), broken);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_TRUE(particles.isPlaying());
    EXPECT_FLOAT_EQ(DamageManager::damageScore, 5);  // breakScore once
    EXPECT_EQ(Log::CountContaining("Increasing Shatter Score Here"), 1u);
}

TEST_F(MirrorBreakTest, WithoutABrokenLookTheMirrorDisappears) {
    // A value other than the default 5 shows that the score is taken from this field. The total is
    // static, so the exact comparison also needs it to start from zero in each test.
    mirror->breakScore = 3;
    engine.Frame(1.0f / 60);
    mirror->Shatter();
    EXPECT_FALSE(renderer->enabled());
    EXPECT_FLOAT_EQ(DamageManager::damageScore, 3);
}

TEST_F(MirrorBreakTest, ShatteringBeforeStartStillFindsItsParts) {
    mirror->Shatter();  // broken off in the step it was made
    EXPECT_FALSE(renderer->enabled());
    EXPECT_TRUE(mirror->damageManager);
}

}  // namespace
}  // namespace bc
