#include "levelplay/TutorialManager.h"

namespace bc {
namespace {

void Show(const Ref<GameObject>& object, bool on) {
    if (GameObject* o = object.get()) o->SetActive(on);
}

}  // namespace

void TutorialManager::Start() {
    CurrentHelpToShowShownIndex = 0;
    Show(TutorialUIParent, true);
    for (const TutorialHelp& step : Tutorial) {
        Show(step.HelpGO, false);
        Show(step.GoOnCompletion, false);
        Show(step.ControlGO, false);
    }
    ScheduleHelpWithIndex(0);
}

void TutorialManager::ScheduleHelpWithIndex(int index) {
    if (index < 0 || index >= int(Tutorial.size())) return;
    CurrentHelpToShowShownIndex = index;
    Invoke("ShowHelp", Tutorial[std::size_t(index)].Delay);
}

void TutorialManager::ShowHelp() {
    const int index = CurrentHelpToShowShownIndex;
    if (index >= 0 && index < int(Tutorial.size())) Show(Tutorial[std::size_t(index)].HelpGO, true);
}

void TutorialManager::TutorialHelpDidCompleted(int index) {
    const int count = int(Tutorial.size());
    if (index < 0 || index >= count) return;
    const bool inTurn = index == CurrentHelpToShowShownIndex;
    // A copy: ending the tutorial removes this component, at once when the
    // press comes from outside a frame.
    const TutorialHelp step = Tutorial[std::size_t(index)];
    if (index == count - 1) {
        // The last step ends the tutorial even out of turn, so the controls
        // then all appear at once; in turn it also closes like any step.
        AllHelpDone();
        if (inTurn) {
            Show(step.HelpGO, false);
            Show(step.GoOnCompletion, true);
        }
        return;
    }
    if (!inTurn) return;
    Show(step.HelpGO, false);
    Show(step.GoOnCompletion, true);
    ++CurrentHelpToShowShownIndex;
    ScheduleHelpWithIndex(CurrentHelpToShowShownIndex);
}

void TutorialManager::AllHelpDone() {
    if (isDestroying()) return;
    if (GameObject* ui = TutorialUIParent.get()) GameObject::Destroy(*ui);
    for (const TutorialHelp& step : Tutorial) Show(step.ControlGO, true);
    GameObject::Destroy(*this);
}

}  // namespace bc
