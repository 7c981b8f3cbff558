#include "levelplay/CheckPointsController.h"

#include "levelplay/GameplayController.h"
#include "levelplay/GatesController.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"

namespace bc {

void CheckPointsController::Awake() {
    if (!gpController) gpController = Engine::Current().FindObjectOfType<GameplayController>(true);
}

void CheckPointsController::Start() {
    GameplayController* gp = gpController.get();
    if (LevelInfo* level = gp ? gp->CurrentLevel() : nullptr) gateController = level->gateController;
}

void CheckPointsController::OnTriggerEnter(Collider& other) {
    // A vehicle with several "Player" colliders may enter in the same step
    // as its collider switch-off: count the checkpoint once all the same.
    if (passed_ || !other.gameObject().CompareTag("Player")) return;
    passed_ = true;
    if (Text* sign = CpNo.get()) sign->color = Color::green();
    onPassed.Invoke();
    if (GatesController* gates = gateController.get()) gates->AdvanceGate();
    if (GameplayController* gp = gpController.get()) gp->currentCheckPoint = &gameObject();
    if (auto* own = gameObject().GetComponent<Collider>()) own->SetEnabled(false);
}

}  // namespace bc
