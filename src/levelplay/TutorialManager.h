#pragma once
// A step-by-step walk through the driving controls. Each step's help panel
// shows after its delay; using the control it explains completes the step,
// hides the panel, can reveal an object, and schedules the next panel. The
// last step removes the tutorial's interface and switches on every control
// the steps introduced. Nothing is stored: it runs whenever its object starts.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bc {

struct TutorialHelp {
    Ref<GameObject> HelpGO;  // the step's help panel
    Ref<GameObject> ControlGO;  // optional: hidden until the tutorial ends
    Ref<GameObject> GoOnCompletion;  // optional: shown when the step is completed
    float Delay = 0;  // seconds of scaled game time before the panel shows
};

class TutorialManager : public Component {
public:
    std::vector<TutorialHelp> Tutorial;
    std::int32_t CurrentHelpToShowShownIndex = 0;
    Ref<GameObject> TutorialUIParent;

    BC_MESSAGES(TutorialManager, {"ShowHelp", &TutorialManager::ShowHelp})

    void Start() override;

    void ScheduleHelpWithIndex(int index);
    void ShowHelp();
    void TutorialHelpDidCompleted(int index);
    void AllHelpDone();
};

}  // namespace bc
