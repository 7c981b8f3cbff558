#include "scenes/GameplayTutorial.h"

#include <string>

#include "levelplay/GameplayController.h"
#include "levelplay/OnScreenDriveControls.h"
#include "levelplay/Timer.h"
#include "levelplay/TutorialClockHold.h"
#include "levelplay/TutorialCompleteTests.h"
#include "levelplay/TutorialInputs.h"
#include "levelplay/TutorialManager.h"
#include "platform/core/Ref.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/EventTrigger.h"
#include "scenes/HudSprites.h"
#include "scenes/MenuUi.h"
#include "scenes/UiBuild.h"

namespace bc::scenes {
namespace {

// The read-outs' dark glass, a shade deeper so the words stand out over the land.
constexpr Color kCard{0, 0, 0, 0.62f};
constexpr Color kTitle{1, 0.85f, 0.3f, 1};

Text& Words(GameObject& card, const char* name, const char* text, Vector2 position, Vector2 size, int fontSize) {
    Text& t = Label(card, name, text, kCentre, position, fontSize);
    t.gameObject().GetComponent<RectTransform>()->sizeDelta = size;
    t.raycastTarget = false;
    return t;
}

// A help card: a title over a line or two of advice, on dark glass. Nothing
// of it takes a finger, so the controls it points at stay free to press.
GameObject& HelpCard(GameObject& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size,
                     const char* title, const char* advice) {
    GameObject& card = parent.CreateChild(name);
    Place(card, anchor, position, size);
    Image& glass = card.AddComponent<Image>();
    glass.color = kCard;
    glass.raycastTarget = false;
    Text& heading = Words(card, "Title", title, {0, size.y / 2 - 30}, {size.x - 30, 40}, 30);
    heading.color = kTitle;
    heading.fontStyle = FontStyle::Bold;
    Words(card, "Advice", advice, {0, -18}, {size.x - 40, size.y - 70}, 22);
    return card;
}

// The gold pointer just above a control, at the same anchor as the control.
void PointAt(GameObject& help, const char* name, Vector2 anchor, Vector2 controlTop) {
    GameObject& o = help.CreateChild(name);
    Place(o, anchor, {controlTop.x, controlTop.y + 34}, {56, 56});
    Image& pointer = o.AddComponent<Image>();
    pointer.sprite = PointerSprite();
    pointer.raycastTarget = false;
}

// A step's panel: the card, and the pointer at the control it explains.
GameObject& HelpPanel(GameObject& ui, const char* name) {
    GameObject& panel = Panel(ui, name);
    panel.SetActive(false);
    return panel;
}

GameObject* Control(GameObject& ui, const char* name) {
    Transform* t = ui.transform().Find(name);
    return t ? &t->gameObject() : nullptr;
}

void OnPress(GameObject* control, const Ref<TutorialCompleteTests>& tests, void (TutorialCompleteTests::*step)()) {
    EventTrigger* trigger = control ? control->GetComponent<EventTrigger>() : nullptr;
    if (!trigger) return;
    trigger->pointerDown.AddListener([tests, step] {
        if (TutorialCompleteTests* t = tests.get()) (t->*step)();
    });
}

}  // namespace

bool TutorialWanted(int playedLevel, int levelCount) {
    if (playedLevel != 0) return false;
    for (int n = 0; n < levelCount; ++n)
        if (PlayerPrefs::GetInt("StarsOfLevel" + std::to_string(n)) > 0) return false;
    return true;
}

void BuildGameplayTutorial(GameObject& ui, GameplayController& gp, Timer& countdown) {
    GameObject& holder = ui.CreateChild("Tutorial");
    auto& manager = holder.AddComponent<TutorialManager>();
    auto& tests = holder.AddComponent<TutorialCompleteTests>();
    tests.Manager = &manager;
    const Ref<TutorialManager> m(&manager);
    const Ref<TutorialCompleteTests> t(&tests);

    // The panels sit above the HUD's read-outs and beside its controls; the
    // manager removes them all when the last step is done.
    GameObject& panels = Panel(ui, "TutorialUI");
    manager.TutorialUIParent = &panels;

    GameObject& welcome = HelpPanel(panels, "WelcomeHelp");
    GameObject& card = HelpCard(welcome, "Card", kCentre, {0, 10}, {600, 300}, "Welcome, driver!",
                                "Four quick tries and you are away: the gas, full speed, the brake and "
                                "the steering. The clock waits until you have tried them all.");
    MenuButtonStyle gotIt;
    gotIt.colour = MenuColours::kPlay;
    gotIt.size = {260, 76};
    gotIt.fontSize = 30;
    MenuButton(card, "GotItButton", "Got it", kCentre, {0, -100}, gotIt)
        .onClick.AddListener(
            [m] {
                if (TutorialManager* tm = m.get()) tm->TutorialHelpDidCompleted(0);
            },
            "TutorialManager.TutorialHelpDidCompleted");

    // The gas pedal stands at the bottom right, the brake pedal beside it, the
    // steering arrows at the bottom left (GameplayHud).
    constexpr Vector2 kRight{1, 0}, kLeft{0, 0};
    GameObject& drive = HelpPanel(panels, "DriveHelp");
    HelpCard(drive, "Card", kRight, {-250, 330}, {460, 150}, "Drive",
             "Press the gas pedal (or the up arrow key) to move off.");
    PointAt(drive, "Pointer", kRight, {-130, 185});

    GameObject& race = HelpPanel(panels, "RaceHelp");
    HelpCard(race, "Card", kRight, {-250, 330}, {460, 150}, "Full speed",
             "Keep the gas pedal down (or hold the up arrow) to pick up speed.");
    PointAt(race, "Pointer", kRight, {-130, 185});

    GameObject& brake = HelpPanel(panels, "BrakeHelp");
    HelpCard(brake, "Card", kRight, {-330, 310}, {460, 150}, "Brake",
             "Press the brake pedal (or Space) to slow down. Held on, it reverses.");
    PointAt(brake, "Pointer", kRight, {-330, 145});

    GameObject& steer = HelpPanel(panels, "SteerHelp");
    HelpCard(steer, "Card", kLeft, {250, 330}, {460, 150}, "Steer",
             "Hold an arrow (or the left and right keys) to turn.");
    PointAt(steer, "PointerLeft", kLeft, {110, 185});
    PointAt(steer, "PointerRight", kLeft, {290, 185});

    // Every step's own control stays up, so the player completes it with the
    // control it explains. What waits for the end of the tutorial are the
    // controls a first drive does without: the reset (nothing to go back to
    // before the first checkpoint) and the camera switch (one view to learn
    // in). Pause stays, so the player can always stop or leave.
    struct Step {
        GameObject* help;
        GameObject* control;
        float delay;
    } steps[] = {{&welcome, nullptr, 1.0f},
                 {&drive, Control(ui, "ResetButton"), 0.6f},
                 {&race, Control(ui, "Camera Switch Button"), 0.8f},
                 {&brake, nullptr, 0.8f},
                 {&steer, nullptr, 0.8f}};
    for (const Step& s : steps) {
        TutorialHelp help;
        help.HelpGO = s.help;
        help.ControlGO = s.control;
        help.Delay = s.delay;
        manager.Tutorial.push_back(help);
    }

    OnPress(Control(ui, "GasPedal"), t, &TutorialCompleteTests::DriveCarPressed);
    OnPress(Control(ui, "BrakeButton"), t, &TutorialCompleteTests::BrakePressed);
    OnPress(Control(ui, "LeftArrow"), t, &TutorialCompleteTests::ControlCarPressed);
    OnPress(Control(ui, "RightArrow"), t, &TutorialCompleteTests::ControlCarPressed);

    auto& inputs = holder.AddComponent<TutorialInputs>();
    inputs.Manager = &manager;
    inputs.Tests = &tests;
    inputs.Controls = ui.GetComponent<OnScreenDriveControls>();
    inputs.RaceHelp = &race;

    auto& hold = holder.AddComponent<TutorialClockHold>();
    hold.Tutorial = &manager;
    hold.Countdown = &countdown;
    hold.Gameplay = &gp;
}

}  // namespace bc::scenes
