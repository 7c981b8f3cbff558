/*
 * Hides the rate-us dialogue at each menu start and, on the starts that are due, queues it to be
 * shown. The queue gets two callbacks: one switches the dialogue on and hands it back, the other
 * closes it through CloseRateUs. The remaining handlers pass their press on to AdInitializer, and
 * the start button then loads the level selection as well.
 */
#include "menus/MainMenuButtons.h"

#include "ads/AdInitializer.h"
#include "ads/DialogueQueue.h"
#include "menus/QORNApplication.h"
#include "platform/core/Scene.h"

namespace bc {

bool MainMenuButtons::RateUsDue(int displayCount) {
    // Counts 1, 3, 6 and 9 give true, while 0, 2 and 4 do not. The lower bound matters because 0 %
    // 3 is 0 too.
    return displayCount == 1 || (displayCount >= 1 && displayCount % 3 == 0);
}

void MainMenuButtons::Start() {
    if (!RateusDialogue) RateusDialogue = gameObject().scene().Find("RateUsDialogue");
    Brand = AdInitializer::SelectedBrand;
    CloseRateUs();
    if (RateUsDue(QORNApplication::MainMenuDisplayCount) && RateusDialogue) {
        // After the menu's other dialogues, and never just after a level
        // that failed or was left (the queue drops it then).
        const Ref<GameObject> dialogue = RateusDialogue;
        DialogueQueue::Request(
            DialogueKind::RateUs, gameObject(),
            [dialogue]() -> GameObject* {
                if (GameObject* d = dialogue.get()) d->SetActive(true);
                return dialogue.get();
            },
            [buttons = Ref<MainMenuButtons>(this)](GameObject&) {
                if (buttons) buttons->CloseRateUs();
            });
    }
    // Raised after the check, so this start is tested with the number of earlier ones.
    ++QORNApplication::MainMenuDisplayCount;
}

void MainMenuButtons::CloseRateUs() {
    if (GameObject* dialogue = RateusDialogue.get()) dialogue->SetActive(false);
}

void MainMenuButtons::StartButtonPressed() {
    AdInitializer::ShowStartButtonPressAdd();
    QORNApplication::LoadLevel("LevelSelection");
}

void MainMenuButtons::ShowGameCompleteAd() { AdInitializer::ShowGameCompleteScreenAdd(); }
void MainMenuButtons::MoreAppsButtonClick() { AdInitializer::MoreAppsButtonPress(); }
void MainMenuButtons::RateUsButtonClick() { AdInitializer::RateUsButtonPress(); }
void MainMenuButtons::PrivacyPolicyButtonPress() { AdInitializer::PrivacyPolicyButtonPress(); }
void MainMenuButtons::MoreAppsPageButtonClick() { AdInitializer::ShowMoreAppsPage(); }
void MainMenuButtons::FBButtonClick() { AdInitializer::FBButtonClick(); }
void MainMenuButtons::TwitterButtonClick() { AdInitializer::TwitterButtonClick(); }
void MainMenuButtons::GPlusButtonClick() { AdInitializer::GPlusButtonClick(); }

}  // namespace bc
