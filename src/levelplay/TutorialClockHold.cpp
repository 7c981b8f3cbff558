#include "levelplay/TutorialClockHold.h"

#include "platform/ui/Slider.h"

namespace bc {

void TutorialClockHold::Start() {
    if (!Tutorial) return;
    if (Timer* t = Countdown.get()) t->PauseTimer();
    GameplayController* gp = Gameplay.get();
    if (!gp) return;
    gp->startTimer = false;
    // The bar shows the time the clock is held at, even before its first step.
    if (Timer* t = Countdown.get())
        if (Slider* bar = gp->TimeSlider.get()) bar->value = t->CurrentTime;
}

void TutorialClockHold::Update() {
    if (const TutorialManager* m = Tutorial.get(); m && !m->isDestroying()) return;
    // The tutorial is over (its manager removes itself): the level's clocks
    // run again, unless the level has already ended.
    GameplayController* gp = Gameplay.get();
    GameObject* result = gp ? gp->LevelCompletePanel.get() : nullptr;
    if (!(result && result->activeSelf())) {
        if (Timer* t = Countdown.get()) t->ResumeTimer();
        if (gp) gp->startTimer = true;
    }
    GameObject::Destroy(*this);
}

}  // namespace bc
