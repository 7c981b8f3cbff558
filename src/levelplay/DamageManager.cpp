#include "levelplay/DamageManager.h"

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"

namespace bc {
namespace {

constexpr std::int32_t kDefaultTotalHealth = 100;

void Redden(const Ref<GameObject>& chunk) {
    if (GameObject* o = chunk.get())
        if (Image* image = o->GetComponent<Image>()) image->color = Color::red();
}

}  // namespace

float DamageManager::damageScore = 0;

DamageManager* DamageManager::FindIn(const Scene& scene) {
    // The read-out that carries the manager is switched off while the
    // objective screen is up, just when the vehicle's parts look for it: a
    // search of active objects only would leave every broken part uncounted.
    std::vector<DamageManager*> managers;
    scene.FindObjectsOfType(managers, true);
    for (DamageManager* m : managers)
        if (m->gameObject().CompareTag("DamageManager")) return m;
    return nullptr;
}

// The score itself is reset by the gameplay controller as the run starts: a
// part lost while this read-out is still hidden has to count when it shows.
void DamageManager::Start() {
    if (GameObject* smoke = Smoke.get()) smoke->SetActive(false);
}

void DamageManager::increaseDamageScore(float score) {
    // A scale of zero or below would make every ratio meaningless: count on the default.
    const std::int32_t total = totalHealthValue > 0 ? totalHealthValue : kDefaultTotalHealth;
    damageScore += score;
    float ratio = damageScore / static_cast<float>(total);
    if (ratio > 1) ratio = 1;
    damageScore = ratio * 100;

    if (Text* label = healthPercentage.get()) label->text = std::to_string(static_cast<int>(damageScore)) + "%";

    if (damageScore > 20) Redden(Chunk1);
    if (damageScore > 40) Redden(Chunk2);
    if (damageScore > 60) Redden(Chunk3);
    if (damageScore > 80) {
        isCriticalDamage = true;
        if (GameObject* smoke = Smoke.get()) smoke->SetActive(true);
        Redden(Chunk4);
    }
    if (damageScore >= 90) {
        Redden(Chunk5);
        isCriticalDamage = false;
        Log::Info("Vehicle is Busted...");
    }
}

}  // namespace bc
