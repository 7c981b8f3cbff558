#pragma once
// Turns the driving buttons' presses into tutorial steps: drive (step 1),
// race (2), brake (3) and steer (4). Step 0 is completed by whatever the
// scene binds to the manager directly.
#include "levelplay/TutorialManager.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bc {

class TutorialCompleteTests : public Component {
public:
    Ref<TutorialManager> Manager;

    void DriveCarPressed() { Complete(1); }
    void RacePressed() { Complete(2); }
    void BrakePressed() { Complete(3); }
    void ControlCarPressed() { Complete(4); }
    // The tutorial is over: the buttons stop reporting.
    void AllHelpDone() { GameObject::Destroy(*this); }

private:
    void Complete(int step) {
        if (isDestroying()) return;
        if (TutorialManager* m = Manager.get()) m->TutorialHelpDidCompleted(step);
    }
};

}  // namespace bc
