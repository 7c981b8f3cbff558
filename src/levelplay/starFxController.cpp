#include "levelplay/starFxController.h"

#include "ads/DialogueQueue.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace bc {

void starFxController::Awake() { myStarFxController = this; }

void starFxController::Start() { Reset(); }

// Nothing covers the result card before its stars have shown.
void starFxController::OnEnable() {
    if (!isEnd) DialogueQueue::Hold(*this);
}

void starFxController::Update() {
    if (Input::GetKeyDown(KeyCode::DownArrow)) Reset();
    if (isEnd) return;
    currentDelay -= Time::deltaTime();
    if (currentDelay > 0) return;
    // More stars asked than the display has: the reveal ends at the last one.
    if (currentEa >= ea || currentEa >= static_cast<int>(starFX.size())) {
        isEnd = true;
        DialogueQueue::Release(*this);
        return;
    }
    if (GameObject* star = starFX[static_cast<std::size_t>(currentEa)].get()) star->SetActive(true);
    ++currentEa;
    currentDelay = delay;
}

void starFxController::Reset() {
    for (const Ref<GameObject>& star : starFX)
        if (GameObject* s = star.get()) s->SetActive(false);
    currentDelay = delay;
    currentEa = 0;
    isEnd = false;
}

}  // namespace bc
