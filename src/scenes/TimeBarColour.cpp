#include "scenes/TimeBarColour.h"

#include "levelplay/Timer.h"

namespace bc::scenes {

bool TimeBarColour::Warning() const {
    const Timer* t = timer.get();
    if (!t) return false;
    if (const GameObject* hurry = t->HurryText.get(); hurry && hurry->activeSelf()) return true;
    // From the point where the hurry warning shows down to zero.
    return t->isRunning && t->CurrentTime <= Timer::kHurryTo;
}

void TimeBarColour::LateUpdate() {
    if (Image* f = fill.get()) f->color = Warning() ? warning : normal;
}

}  // namespace bc::scenes
