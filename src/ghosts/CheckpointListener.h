#pragma once
// Runs a component's operation each time a checkpoint of the level is passed,
// for as long as the component lives: the recorder notes the clock there,
// the racer shows the split.
#include <vector>

#include "levelplay/CheckPointsController.h"
#include "levelplay/LevelInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bc {

template <class T>
void CallOnEveryCheckpoint(const LevelInfo& level, T& component, void (T::*passed)()) {
    std::vector<CheckPointsController*> checkpoints;
    if (GameObject* course = level.LevelObject.get()) course->GetComponentsInChildren(checkpoints, true);
    const Ref<T> self(&component);
    for (CheckPointsController* cp : checkpoints)
        cp->onPassed.AddListener([self, passed] {
            if (T* c = self.get()) (c->*passed)();
        });
}

}  // namespace bc
