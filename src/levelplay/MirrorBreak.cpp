/*
 * Breaks a mirror once: Shatter makes sure the parts are looked up, plays the particles, changes
 * the look, plays the sound and reports the damage. Effects that are not set are skipped.
 */
#include "levelplay/MirrorBreak.h"

#include "levelplay/DamageManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace bc {

void MirrorBreak::Start() { FindParts(); }

// A part may break off in the same step the mirror is created: look up lazily too.
void MirrorBreak::FindParts() {
    // One attempt only: a damage manager that appears after it is not picked up.
    if (lookedUp_) return;
    lookedUp_ = true;
    if (!rend) rend = gameObject().GetComponent<MeshRenderer>();
    if (MeshRenderer* r = rend.get(); r && !r->materials.empty()) initialMat = r->materials.front();
    if (!damageManager) damageManager = DamageManager::FindIn(gameObject().scene());
}

void MirrorBreak::Shatter() {
    if (shattered) return;
    // Set before the effects run, so a repeated call adds no second breakScore.
    shattered = true;
    FindParts();

    if (ParticleSystem* particles = shatterParticles.get()) particles->Play();
    if (MeshRenderer* r = rend.get()) {
        if (brokenMaterial) r->SetMaterial(brokenMaterial);
        else r->SetEnabled(false);
    }
    if (AudioSource* sound = shatterSnd.get()) sound->Play();

    if (DamageManager* manager = damageManager.get()) {
        manager->increaseDamageScore(breakScore);
    } else if (!warnedNoManager_) {
        warnedNoManager_ = true;
        Log::Warning("No damage manager in the scene: a shattered mirror is not counted");
    }
    Log::Info("Increasing Shatter Score Here");
}

}  // namespace bc
