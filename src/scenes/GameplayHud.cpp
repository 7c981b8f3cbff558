#include "scenes/GameplayHud.h"

#include <string>

#include "levelplay/ArrowControl.h"
#include "levelplay/DamageManager.h"
#include "levelplay/Deactive.h"
#include "levelplay/GameplayController.h"
#include "levelplay/OnScreenDriveControls.h"
#include "levelplay/Timer.h"
#include "platform/core/Presentation.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Slider.h"
#include "progress/CoinsDiamondsDisplayCount.h"
#include "scenes/HudControlSprites.h"
#include "scenes/HudSprites.h"
#include "scenes/TimeBarColour.h"
#include "scenes/UiBuild.h"

namespace bc::scenes {
namespace {

// The controls' painted looks cost more than the rest of the scene: a run
// nobody sees leaves them unpainted. (An image hit-tested by its alpha needs
// its sprite to be touched where it is drawn: set the threshold before the
// look is chosen, and it is always painted.)
std::shared_ptr<Texture> LookOf(const Image& image, HudControl control, bool pressed) {
    if (!Presentation::Shown() && image.alphaHitTestMinimumThreshold <= 0) return nullptr;
    return ControlSprite(control, pressed);
}

// A control held down with a finger or the mouse.
EventTrigger& HoldControl(GameObject& parent, const char* name, HudControl look, Vector2 anchor, Vector2 position,
                          Vector2 size) {
    GameObject& o = parent.CreateChild(name);
    Place(o, anchor, position, size);
    return HeldControl(o, look);
}

// The read-outs' dark panel, the same under every read-out.
constexpr Color kReadoutPanel{0, 0, 0, 0.45f};

void BuildDamageReadout(GameObject& ui) {
    GameObject& panel = ui.CreateChild("DamageReadout");
    Place(panel, {0, 1}, {170, -50}, {300, 70});
    panel.AddComponent<Image>().color = kReadoutPanel;
    panel.SetTag("DamageManager");
    auto& damage = panel.AddComponent<DamageManager>();
    Text& title = Label(panel, "Title", "Damage", {0, 0.5f}, {60, 12}, 22);
    title.gameObject().GetComponent<RectTransform>()->sizeDelta = {110, 30};
    Text& percent = Label(panel, "Percentage", "0%", {1, 0.5f}, {-45, 12}, 26);
    percent.gameObject().GetComponent<RectTransform>()->sizeDelta = {90, 30};
    damage.healthPercentage = &percent;
    Ref<GameObject>* chunks[] = {&damage.Chunk1, &damage.Chunk2, &damage.Chunk3, &damage.Chunk4, &damage.Chunk5};
    for (int i = 0; i < 5; ++i) {
        GameObject& chunk = panel.CreateChild("Chunk" + std::to_string(i + 1));
        Place(chunk, {0, 0.5f}, {30.0f + 56.0f * static_cast<float>(i), -18}, {50, 14});
        chunk.AddComponent<Image>().color = Color{0.3f, 0.85f, 0.3f, 1};
        *chunks[i] = &chunk;
    }
}

// The coin balance under the damage read-out: a gold coin and the count.
void BuildCoins(GameObject& ui) {
    GameObject& panel = ui.CreateChild("CoinsReadout");
    Place(panel, {0, 1}, {100, -122}, {160, 54});
    panel.AddComponent<Image>().color = kReadoutPanel;
    Picture(panel, "CoinIcon", CoinSprite(), {0, 0.5f}, {30, 0}, {38, 38});
    Text& coins = Label(panel, "CoinsText", "0", {0, 0.5f}, {102, 0}, 32);
    coins.gameObject().GetComponent<RectTransform>()->sizeDelta = {96, 44};
    coins.alignment = TextAnchor::MiddleLeft;
    coins.color = Color{1, 0.9f, 0.45f, 1};
    ui.AddComponent<CoinsDiamondsDisplayCount>().CoinsCountDisplay = &coins;
}

void BuildDrivingControls(GameObject& ui) {
    auto& controls = ui.AddComponent<OnScreenDriveControls>();
    const Ref<OnScreenDriveControls> c(&controls);
    EventTrigger& gas = HoldControl(ui, "GasPedal", HudControl::GasPedal, {1, 0}, {-130, 110}, {180, 150});
    gas.pointerDown.AddListener([c] {
        if (c) c->SetGas(true);
    });
    gas.pointerUp.AddListener([c] {
        if (c) c->SetGas(false);
    });
    // The brake pedal (its lights are the gameplay controller's) pulls the
    // throttle back, which brakes rolling wheels and then reverses.
    if (Transform* brakeObject = ui.transform().Find("BrakeButton"))
        if (auto* brake = brakeObject->gameObject().GetComponent<EventTrigger>()) {
            brake->pointerDown.AddListener([c] {
                if (c) c->SetReverse(true);
            });
            brake->pointerUp.AddListener([c] {
                if (c) c->SetReverse(false);
            });
        }

    // The two arrows share one steering value, each passing it to the other.
    EventTrigger& left = HoldControl(ui, "LeftArrow", HudControl::LeftArrow, {0, 0}, {110, 110}, {160, 150});
    EventTrigger& right = HoldControl(ui, "RightArrow", HudControl::RightArrow, {0, 0}, {290, 110}, {160, 150});
    auto& leftArrow = left.gameObject().AddComponent<ArrowControl>();
    auto& rightArrow = right.gameObject().AddComponent<ArrowControl>();
    leftArrow.DestinValue = -1;
    rightArrow.DestinValue = 1;
    leftArrow.TheOtherArrow = &right.gameObject();
    rightArrow.TheOtherArrow = &left.gameObject();
    for (auto [trigger, arrow] : {std::pair{&left, &leftArrow}, std::pair{&right, &rightArrow}}) {
        const Ref<ArrowControl> a(arrow);
        trigger->pointerDown.AddListener([a] {
            if (a) a->ButtonPressed();
        });
        trigger->pointerUp.AddListener([a] {
            if (a) a->ButtonReleased();
        });
    }
    controls.steeringArrow = &leftArrow;
}

}  // namespace

EventTrigger& HeldControl(GameObject& o, HudControl look) {
    Image& image = o.AddComponent<Image>();
    image.sprite = LookOf(image, look, false);
    image.preserveAspect = true;
    auto& trigger = o.AddComponent<EventTrigger>();
    // The painted pressed look shows for as long as the control is held.
    const Ref<Image> shown(&image);
    trigger.pointerDown.AddListener([shown, look] {
        if (shown) shown->sprite = LookOf(*shown, look, true);
    });
    trigger.pointerUp.AddListener([shown, look] {
        if (shown) shown->sprite = LookOf(*shown, look, false);
    });
    return trigger;
}

Button& IconButton(GameObject& parent, const char* name, HudControl icon, Vector2 anchor, Vector2 position) {
    GameObject& o = parent.CreateChild(name);
    Place(o, anchor, position, {76, 76});
    Image& image = o.AddComponent<Image>();
    image.sprite = LookOf(image, icon, false);
    image.preserveAspect = true;
    Button& button = o.AddComponent<Button>();
    button.navigable = false;  // the keys and the pad drive the level, not its buttons
    button.colors.highlightedColor = Color{0.92f, 0.96f, 1, 1};
    button.colors.pressedColor = Color{0.62f, 0.75f, 1, 1};  // held: dimmer and bluer
    return button;
}

// The countdown at the top centre: the clock over its time bar on a dark
// panel, and the hurry warning below them.
void BuildCountdownReadout(GameObject& ui, GameplayController& gp, Timer& timer) {
    GameObject& panel = ui.CreateChild("ClockPanel");
    Place(panel, kTop, {0, -48}, {300, 80});
    panel.AddComponent<Image>().color = kReadoutPanel;
    Text& clock = Label(ui, "TimerText", "", kTop, {0, -36}, 36);
    timer.TimerText = &clock;
    GameObject& hurry = Label(ui, "HurryText", "Hurry Up!", kTop, {0, -118}, 40).gameObject();
    hurry.GetComponent<Text>()->color = Color{1, 0.2f, 0.1f, 1};
    timer.HurryText = &hurry;

    // The bar empties as the time runs out: the countdown writes the value,
    // the slider moves the fill's right edge.
    GameObject& bar = ui.CreateChild("TimeSlider");
    Place(bar, kTop, {0, -74}, {260, 14});
    Image& track = bar.AddComponent<Image>();
    track.color = Color{1, 1, 1, 0.2f};
    track.raycastTarget = false;
    Slider& slider = bar.AddComponent<Slider>();
    slider.interactable = false;
    slider.colors.disabledColor = Color::white();  // not a control: no greyed-out look
    GameObject& fill = bar.CreateChild("Fill");
    fill.AddComponent<RectTransform>().Stretch();
    Image& fillImage = fill.AddComponent<Image>();
    fillImage.raycastTarget = false;
    slider.fillRect = fill.GetComponent<RectTransform>();
    auto& colour = bar.AddComponent<TimeBarColour>();
    colour.fill = &fillImage;
    colour.timer = &timer;
    fillImage.color = colour.normal;
    gp.TimeSlider = &slider;
}

void BuildDrivingHud(GameObject& gameplayUi) {
    BuildDamageReadout(gameplayUi);
    BuildCoins(gameplayUi);
    BuildDrivingControls(gameplayUi);
}

GameObject& BuildResetHint(GameObject& ui) {
    GameObject& hint = ui.CreateChild("ResetHint");
    Place(hint, kTop, {0, -170}, {640, 56});
    hint.AddComponent<Image>().color = kReadoutPanel;
    Caption(hint, "Reset takes you back to the last gate passed", 26);
    hint.AddComponent<Deactive>();
    hint.SetActive(false);
    return hint;
}

}  // namespace bc::scenes
