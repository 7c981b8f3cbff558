/*
 * Builds the panels laid over a level as children of one canvas and stores in the controller
 * pointers to the texts and panels it fills in. BuildGameplayScreens makes one Ref to the
 * controller and passes it to each builder that has buttons; a press looks the controller up
 * through that Ref and calls the member function bound to the button. The objective and result
 * panels are handed over through controller fields, while the pause, complete and fail panels get
 * only their object names here. The exit dialogue stands apart: it is a template with its own
 * canvas, handler and buttons.
 */
#include "scenes/GameplayScreens.h"

#include <memory>
#include <string>

#include "levelplay/ExitButtonGameplayHandler.h"
#include "levelplay/starFxController.h"
#include "platform/core/Presentation.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/CoinsDiamondsDisplayCount.h"
#include "scenes/HudSprites.h"
#include "scenes/MenuUi.h"
#include "scenes/UiBuild.h"

namespace bc::scenes {
namespace {

using Handler = void (GameplayController::*)();

// Width and height of the objective, pause and fail buttons. The complete screen uses a width of
// 260 instead, because its three buttons stand side by side 320 apart: 260 leaves 60 between them,
// 300 would leave 20.
constexpr Vector2 kScreenButton{300, 84};

// A painted button that runs one of the controller's operations, named for
// the automation's button list.
Button& ScreenButton(GameObject& parent, const char* name, const char* caption, Vector2 anchor, Vector2 position,
                     const MenuButtonStyle& style, const Ref<GameplayController>& gp, Handler handler,
                     const char* operation) {
    Button& button = MenuButton(parent, name, caption, anchor, position, style);
    // The listener keeps a Ref and a member function pointer and tests the Ref at each press, so a
    // press does nothing when get() gives null. The label, for example
    // "GameplayController.Ok_Objective", comes from a separate string that the compiler does not
    // compare with the handler, so a renamed method has to be changed in both arguments.
    button.onClick.AddListener(
        [gp, handler] {
            if (GameplayController* c = gp.get()) (c->*handler)();
        },
        std::string("GameplayController.") + operation);
    return button;
}

// A bold label offset from its parent's centre, with positive y upwards. The reference it returns
// lets the caller store the text or recolour it in the same statement.
Text& Title(GameObject& parent, const char* name, const char* text, Vector2 position, int fontSize = 48) {
    Text& t = MenuLabel(parent, name, text, kCentre, position, {640, 70}, fontSize);
    t.fontStyle = FontStyle::Bold;
    return t;
}

// The result's three stars: a dark star in each place, and over it the gold
// star the display reveals when it is earned. The middle one stands larger
// and higher.
starFxController& BuildStarRow(GameObject& result) {
    // Painted only where the result can be seen (the stars are never pressed).
    const std::shared_ptr<Texture> sprite = Presentation::Shown() ? StarSprite() : nullptr;
    // The controller sits on the row that holds the stars, and the caller stores the returned
    // reference in the gameplay controller. Objects and images are created even when the sprite is
    // null, so the tree has the same shape whether or not anything is painted.
    GameObject& starRow = result.CreateChild("Stars");
    auto& stars = starRow.AddComponent<starFxController>();
    stars.delay = 0.5f;
    for (int i = 0; i < 3; ++i) {
        const bool middle = i == 1;
        // For i = 0, 1, 2 the x is -120, 0, 120. The middle star is 110 wide and the outer ones
        // 88, so neighbours need 55 + 44 = 99 of the 120 between centres and keep 21 free.
        const Vector2 at{-120.0f + 120.0f * float(i), middle ? 138.0f : 130.0f};
        const Vector2 size = middle ? Vector2{110, 110} : Vector2{88, 88};
        // Both stars of a place go through this one lambda, so the gold star has exactly the place
        // and size of its dark slot and covers it.
        auto star = [&](const std::string& name, Color colour) -> GameObject& {
            GameObject& o = starRow.CreateChild(name);
            Place(o, kCentre, at, size);
            Image& image = o.AddComponent<Image>();
            image.sprite = sprite;
            image.color = colour;
            image.raycastTarget = false;
            return o;
        };
        // The slot is created first and the gold star after it. Only the gold one enters starFX,
        // from left to right, so starFX[0] is Star1 and starFX[2] is Star3.
        star("StarSlot" + std::to_string(i + 1), Color{0.22f, 0.22f, 0.26f, 0.9f});
        stars.starFX.push_back(&star("Star" + std::to_string(i + 1), Color{1, 0.8f, 0.12f, 1}));
    }
    return stars;
}

// The heading and the time allowed are created empty and given to the controller through its
// fields, so their words must come from there. The instruction between them is fixed text and no
// pointer to it is kept.
void BuildObjectiveScreen(GameObject& canvas, GameplayController& gp, const Ref<GameplayController>& c) {
    GameObject& objective = Panel(canvas, "ObjectiveScreen");
    Card(objective, "Card", kCentre, {0, 30}, {760, 400});
    gp.LevelnoHeading = &Title(objective, "Heading", "", {0, 170}, 52);
    MenuLabel(objective, "Objective", "Pass every checkpoint, spare the cones and reach the finish.", kCentre, {0, 85},
              {680, 90}, 28);
    Text& time = MenuLabel(objective, "TimeAllowed", "", kCentre, {0, 5}, {680, 50}, 30);
    time.color = MenuColours::kAccent;
    gp.TimeAllowedText = &time;
    ScreenButton(objective, "OkButton", "OK", kCentre, {0, -100},
                 ButtonLook(MenuIcon::Play, MenuColours::kPlay, kScreenButton), c, &GameplayController::Ok_Objective,
                 "Ok_Objective");
    gp.ObjectiveScreen = &objective;
}

// The result panel is not the complete screen: showing it must not look
// like the complete screen is already up.
void BuildResultPanel(GameObject& canvas, GameplayController& gp) {
    GameObject& result = Panel(canvas, "LevelCompletePanel");
    Card(result, "Card", kCentre, {0, 95}, {600, 350});
    Title(result, "Title", "Level Complete", {0, 220});
    // Time, cones and coins all start as empty text, so the controller has to fill them in before
    // the panel is shown.
    gp.LevelCompleteTimeText = &MenuLabel(result, "Time", "", kCentre, {0, 60}, {560, 44}, 28);
    gp.ConesTrippedText = &MenuLabel(result, "Cones", "", kCentre, {0, 10}, {560, 44}, 28);
    // The run's coins, and the balance beside them; the balance reads the
    // store each frame, so a card gift taken after the finish shows in it.
    // The earned coins end a gap before the balance's coin; the total has
    // room for the largest balance.
    Text& coins = MenuLabel(result, "Coins", "", kCentre, {-145, -40}, {320, 44}, 30, TextAnchor::MiddleRight);
    coins.color = MenuColours::kAccent;
    gp.CoinsEarnedText = &coins;
    GameObject& balance = result.CreateChild("Balance");
    // Measured from the panel's centre, the earned coins' box ends at -145 + 160 = 15 and this box
    // starts at 160 - 120 = 40. Inside it, counted from its left edge, the coin spans 10 to 46 and
    // the total 52 to 240, which is the full width. A wider coin or total therefore needs a wider
    // box.
    Place(balance, kCentre, {160, -40}, {240, 44});
    Picture(balance, "CoinIcon", CoinSprite(), {0, 0.5f}, {28, 0}, {36, 36});
    Text& total = MenuLabel(balance, "Total", "", {0, 0.5f}, {146, 0}, {188, 44}, 30, TextAnchor::MiddleLeft);
    balance.AddComponent<CoinsDiamondsDisplayCount>().CoinsCountDisplay = &total;
    gp.stars = &BuildStarRow(result);
    gp.LevelCompletePanel = &result;
    result.SetActive(false);
}

// Takes only the Ref, because the link runs one way, from each button to its operation. The
// buttons stand 100 apart and are 84 high, which leaves 16 between them; a fourth one would need a
// taller card.
void BuildPauseScreen(GameObject& canvas, const Ref<GameplayController>& c) {
    GameObject& pause = Panel(canvas, "PauseScreen");
    Card(pause, "Card", kCentre, {0, 10}, {520, 500});
    Title(pause, "Title", "Paused", {0, 180});
    ScreenButton(pause, "ResumeButton", "Resume", kCentre, {0, 70},
                 ButtonLook(MenuIcon::Play, MenuColours::kPlay, kScreenButton), c,
                 &GameplayController::ResumeButtonPressed, "ResumeButtonPressed");
    ScreenButton(pause, "RestartButton", "Restart", kCentre, {0, -30},
                 ButtonLook(MenuIcon::Restart, MenuColours::kButton, kScreenButton), c,
                 &GameplayController::RestartButtonPressed, "RestartButtonPressed");
    ScreenButton(pause, "HomeButton", "Home", kCentre, {0, -130},
                 ButtonLook(MenuIcon::Home, MenuColours::kQuiet, kScreenButton), c,
                 &GameplayController::HomeButtonPressed, "HomeButtonPressed");
}

// The row is anchored to the bottom edge, not to the centre, so it keeps its distance of 90 from
// that edge at any canvas height while the result panel stays centred. It has no card or title of
// its own.
void BuildCompleteScreen(GameObject& canvas, const Ref<GameplayController>& c) {
    GameObject& complete = Panel(canvas, "GameCompleteScreen");
    const Vector2 bottom{0.5f, 0};
    ScreenButton(complete, "HomeButton", "Home", bottom, {-320, 90},
                 ButtonLook(MenuIcon::Home, MenuColours::kQuiet, {260, 84}), c, &GameplayController::HomeButtonPressed,
                 "HomeButtonPressed");
    ScreenButton(complete, "RestartButton", "Restart", bottom, {0, 90},
                 ButtonLook(MenuIcon::Restart, MenuColours::kButton, {260, 84}), c,
                 &GameplayController::RestartButtonPressed, "RestartButtonPressed");
    ScreenButton(complete, "NextButton", "Next", bottom, {320, 90},
                 ButtonLook(MenuIcon::Play, MenuColours::kPlay, {260, 84}), c, &GameplayController::NextButonPressed,
                 "NextButonPressed");
}

// Title returns its label, so the accent colour is set in the same statement. Restart takes the
// play colour here, whereas the pause screen gives that colour to Resume.
void BuildFailScreen(GameObject& canvas, const Ref<GameplayController>& c) {
    GameObject& fail = Panel(canvas, "GameFailScreen");
    Card(fail, "Card", kCentre, {0, 40}, {520, 400});
    Title(fail, "Title", "Time's Up", {0, 170}, 52).color = MenuColours::kAccent;
    MenuLabel(fail, "Message", "The clock beat you this time.", kCentre, {0, 100}, {480, 44}, 26);
    ScreenButton(fail, "RestartButton", "Restart", kCentre, {0, 10},
                 ButtonLook(MenuIcon::Restart, MenuColours::kPlay, kScreenButton), c,
                 &GameplayController::RestartButtonPressed, "RestartButtonPressed");
    ScreenButton(fail, "HomeButton", "Home", kCentre, {0, -90},
                 ButtonLook(MenuIcon::Home, MenuColours::kQuiet, kScreenButton), c,
                 &GameplayController::HomeButtonPressed, "HomeButtonPressed");
}

}  // namespace

// Each button's listener copies the one Ref made here. The result panel gets none because it has
// no buttons: Home, Restart and Next belong to the complete screen. A second call would build a
// second set of panels and point the controller's fields at it.
void BuildGameplayScreens(GameObject& canvas, GameplayController& gp) {
    const Ref<GameplayController> c(&gp);
    BuildObjectiveScreen(canvas, gp, c);
    BuildResultPanel(canvas, gp);
    BuildPauseScreen(canvas, c);
    BuildCompleteScreen(canvas, c);
    BuildFailScreen(canvas, c);
}

// The builder receives the scene and the parent as arguments and captures nothing. Each run makes
// a new canvas, handler and pair of buttons, so two dialogues share no state.
Template GameplayExitDialogue() {
    return Template("ExitDialogue", [](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& dialogue = scene.CreateObject("ExitDialogue", parent);
        // The dialogue has a canvas of its own, and order 10 places it above canvases with a lower
        // order.
        dialogue.AddComponent<Canvas>().sortingOrder = 10;
        auto& handler = dialogue.AddComponent<ExitButtonGameplayHandler>();
        // Both answers copy this Ref to the handler added just above and test it before calling,
        // so neither button depends on the gameplay controller.
        const Ref<ExitButtonGameplayHandler> buttons(&handler);
        // The dimmed level behind holds the driving controls while it asks.
        GameObject& dim = Panel(dialogue, "Dim");
        // The image leaves raycastTarget alone, unlike the stars, which turn it off. This layer
        // has to take the touches that would otherwise reach the controls beneath it.
        dim.AddComponent<Image>().color = Color{0, 0, 0, 0.55f};
        Card(dialogue, "Card", kCentre, {0, 20}, {600, 300});
        Title(dialogue, "Title", "Leave this level?", {0, 100}, 44);
        MenuLabel(dialogue, "Message", "This run will not be scored.", kCentre, {0, 45}, {560, 44}, 26);
        // Yes spans -250 to -20 and No 20 to 250, so 40 stay free between two answers with
        // opposite results.
        MenuButton(dialogue, "YesButton", "Yes", kCentre, {-135, -50},
                   ButtonLook(MenuIcon::Exit, MenuColours::kDanger, {230, 84}))
            .onClick.AddListener(
                [buttons] {
                    if (buttons) buttons->ExitGameplayYesPressed();
                },
                "ExitButtonGameplayHandler.ExitGameplayYesPressed");
        Button& no = MenuButton(dialogue, "NoButton", "No", kCentre, {135, -50},
                                ButtonLook(MenuIcon::Back, MenuColours::kButton, {230, 84}));
        no.mainAction = true;  // staying is the safe answer, as on the menu's question
        no.onClick.AddListener(
                [buttons] {
                    if (buttons) buttons->ExitGameplayNoPressed();
                },
                "ExitButtonGameplayHandler.ExitGameplayNoPressed");
        return dialogue;
    });
}

}  // namespace bc::scenes
