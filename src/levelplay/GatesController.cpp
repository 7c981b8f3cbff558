/*
 * Keeps the gate sequence in step: Start shuts the colliders from index 1 on, and AdvanceGate
 * enables them again in list order.
 */
#include "levelplay/GatesController.h"

#include "platform/physics/Collider.h"

namespace bc {

void GatesController::SetGateCollider(const Ref<GameObject>& gate, bool enabled) {
    if (GameObject* g = gate.get())
        if (auto* collider = g->GetComponent<Collider>()) collider->SetEnabled(enabled);
}

void GatesController::Start() {
    for (std::size_t i = 1; i < Gates.size(); ++i) SetGateCollider(Gates[i], false);
}

bool GatesController::AdvanceGate() {
    // An empty list gives 0 - 1 = -1 after the cast, so the call returns false; unsigned, the
    // subtraction would wrap.
    if (currentGate >= static_cast<int>(Gates.size()) - 1) return false;
    ++currentGate;
    SetGateCollider(Gates[static_cast<std::size_t>(currentGate)], true);
    return true;
}

void GatesController::ShowVictoryEffects() {
    for (const Ref<GameObject>& effect : VictoryEffects)
        if (GameObject* e = effect.get()) e->SetActive(true);
}

}  // namespace bc
