/*
 * Fills the garage panel with widgets and joins them to the two controllers behind it:
 * MainMenuGarage for choosing a vehicle and VehicleUpgrades for changing it. FillGaragePanel
 * creates the showroom and the controllers first. The builders then store widget pointers in
 * controller fields and give the buttons listeners that call back through a Ref. The tables from
 * the garage file set the prices, the stage bars and how many paint and kit buttons there are.
 * Paint, kits and stages are passed to the controllers by index, so the order of those tables has
 * to stay the same throughout.
 */
#include "scenes/GaragePanel.h"

#include <string>

#include "garage/AutoHide.h"
#include "garage/ItemsLockController.h"
#include "garage/MainMenuGarage.h"
#include "garage/TuningRanges.h"
#include "garage/UI_ColorApply.h"
#include "garage/UI_ColorSelector.h"
#include "garage/VehicleStats.h"
#include "garage/VehicleUpgrades.h"
#include "garage/WheelKitModels.h"
#include "levelplay/CoinsController.h"
#include "levelplay/LevelData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "progress/CoinsDiamondsDisplayCount.h"
#include "progress/SoundController.h"
#include "rewards/WatchVideoGetCoins.h"
#include "scenes/GarageContent.h"
#include "scenes/GarageShowroom.h"
#include "scenes/GarageSprites.h"
#include "scenes/GarageWidgets.h"
#include "scenes/HudSprites.h"
#include "scenes/MenuUi.h"
#include "scenes/SceneSounds.h"
#include "scenes/UiBuild.h"
#include "scenes/WheelKitSprite.h"

namespace bc::scenes {
namespace {

using namespace GarageWidgets;

// Anchors are fractions of the parent: x runs from 0 at the left to 1 at the right, y from 0 at
// the bottom to 1 at the top. Positions given with them are offsets from that point.
constexpr Vector2 kLeft{0, 0.5f}, kRight{1, 0.5f}, kBottom{0.5f, 0}, kTopRight{1, 1}, kBottomRight{1, 0};
constexpr Vector2 kBarAt{250, 40};  // the sub-panels' column, from the left edge
// With its centre at 250 and a width of 440 the column spans 30 to 470 from the left edge.
// Anything else anchored to the left has to start beyond 470.
constexpr Vector2 kBarSize{440, 470};

// Returns the button it was given, so that creating it, binding it and keeping a reference fit in
// one expression.
template <class F>
Button& On(Button& b, F f) {
    b.onClick.AddListener(f);
    return b;
}

// The sub-panels all get the same place and size, so two of them shown together would cover each
// other. The caller fills the bar and then switches it off.
GameObject& SubPanel(GameObject& parent, const char* name, const char* title) {
    GameObject& bar = Backing(parent, name, kLeft, kBarAt, kBarSize);
    ThemedLabel(bar, "Title", title, kTop, {0, -34}, {400, 44}, 32, TextAnchor::MiddleCenter);
    return bar;
}

// Engine, brakes, grip: a row each with the stage bar, "Stage N", the next
// price with its coin, and the buy button.
void BuildUpgrades(GameObject& panel, VehicleUpgrades& u, const GarageTables& t) {
    GameObject& bar = SubPanel(panel, "Upgrades_Bar", "Upgrades");
    // The listeners copy this Ref and test it at each press, so a button does nothing once the
    // controller can no longer be reached. The other builders follow the same pattern.
    Ref<VehicleUpgrades> up(&u);
    struct Row {
        const char* name;
        const char* title;
        // A reference, so the table is not copied for a row that lives only while this function
        // runs.
        const UpgradeTable& table;
        float y;
    };
    const Row rows[] = {
        {"Engine", "Engine", t.engine, 120}, {"Brake", "Brakes", t.brake, 15}, {"Grip", "Grip", t.grip, -90}};
    for (const Row& r : rows) {
        GameObject& row = bar.CreateChild(r.name);
        Place(row, kCentre, {0, r.y}, {420, 100});
        ThemedLabel(row, "Name", r.title, kCentre, {-110, 30}, {180, 30}, 24);
        Text& stage = ThemedLabel(row, "Stage", "Stage 1", kCentre, {110, 30}, {180, 30}, 22, TextAnchor::MiddleRight);
        // The bar reaches up to the largest value in the table, not the last one: for 200, 350,
        // 300 it ends at 350. Starting from 1 keeps the range from shrinking to nothing when the
        // table is empty or holds only zeros.
        float hi = 1;
        for (float v : r.table.values) hi = v > hi ? v : hi;
        Slider& level = StageBar(row, "StageBar", {0, 4}, {380, 14}, 0, hi);
        // Wide enough for "Maxed Out" on one line.
        const PriceTag price = Price(row, "Price", {-80, -30}, 26, 220);
        Button& buy = ThemedButton(row, "BuyButton", "Buy", kCentre, {120, -30}, {130, 40});
        // Wrapped in std::string so that the letters are compared; two const char pointers would
        // compare addresses. The final else takes every other name, so a fourth row without a
        // branch of its own would overwrite the grip fields.
        if (r.name == std::string("Engine")) {
            u.MotorPower_Slider = &level.gameObject(), u.Motor_Stage = &stage, u.Engine_PriceText = price.text,
            u.Engine_CoinIcon = price.coin, u.Engine_BuyBtn = &buy;
            On(buy, [up] {
                if (up) up->Purchase_EnginePower();
            });
        } else if (r.name == std::string("Brake")) {
            u.BrakePower_Slider = &level.gameObject(), u.Brake_Stage = &stage, u.Brake_PriceText = price.text,
            u.Brake_CoinIcon = price.coin, u.Brake_BuyBtn = &buy;
            On(buy, [up] {
                if (up) up->Purchase_BrakePower();
            });
        } else {
            u.GripPower_Slider = &level.gameObject(), u.Grip_Stage = &stage, u.Grip_PriceText = price.text,
            u.Grip_CoinIcon = price.coin, u.Grip_BuyBtn = &buy;
            On(buy, [up] {
                if (up) up->Purchase_GripPower();
            });
        }
    }
    // Each sub-panel's Back button calls this same method without saying which bar it came from,
    // so the controller has to close the right one from its own state.
    On(ThemedButton(bar, "BackButton", "Back", kBottom, {0, 34}, {160, 48}), [up] {
        if (up) up->BackButtonPressed();
    });
    bar.SetActive(false);
    u.Upgrades_Bar = &bar;
}

// The handler takes no argument and the slider's new value is dropped in the listener, so the
// controller has to read it from the slider itself. That works only if the caller stores the
// returned slider in the field its handler reads; a new slider needs both.
template <class F>
Slider& Tune(GameObject& bar, const char* group, const char* label, float y, TuningRanges::Range r, F changed) {
    Slider& s = TuningSlider(bar, group, label, {0, y}, r.lo, r.hi);
    // Added after the slider has been built with its range, so setting up the range does not call
    // the handler.
    s.onValueChanged.AddListener([changed](float) { changed(); });
    return s;
}

// Builds two bars, since wheel size is reached from the tuning bar through its Wheels button. Each
// has its own Save, so tuning and wheel size are stored by separate calls.
void BuildTuning(GameObject& panel, VehicleUpgrades& u) {
    Ref<VehicleUpgrades> up(&u);
    GameObject& bar = SubPanel(panel, "Tuning_Bar", "Tuning");
    u.suspensionWidth =
        &Tune(bar, "SuspensionWidthGroup", "Suspension width", 130, TuningRanges::kSuspensionWidth, [up] {
            if (up) up->SuspensionValueChanged();
        });
    u.shocks = &Tune(bar, "ShocksGroup", "Shocks", 50, TuningRanges::kShocks, [up] {
        if (up) up->ShocksValueChanged();
    });
    u.CentreHeight = &Tune(bar, "CentreHeightGroup", "Ride height", -30, TuningRanges::kCentreHeight, [up] {
        if (up) up->CentreHeightValueChanged();
    });
    On(ThemedButton(bar, "SaveTuningButton", "Save", kCentre, {-100, -115}, {170, 52}), [up] {
        if (up) up->SaveTuningSettings();
    });
    On(ThemedButton(bar, "WheelsButton", "Wheels", kCentre, {100, -115}, {170, 52}), [up] {
        if (up) up->WheelsButtonClicked();
    });
    On(ThemedButton(bar, "BackButton", "Back", kBottom, {0, 34}, {160, 48}), [up] {
        if (up) up->BackButtonPressed();
    });
    bar.SetActive(false);
    u.Tuning_Bar = &bar;

    // A bar beside the tuning bar in the tree, not a child of it, so it can be shown while the
    // tuning bar is switched off.
    GameObject& wheels = SubPanel(panel, "Wheels_Bar", "Wheel size");
    u.WheelsRadius = &Tune(wheels, "WheelsRadiusGroup", "Wheel radius", 120, TuningRanges::kWheelsRadius, [up] {
        if (up) up->WheelsRadiusValueChanged();
    });
    u.WheelsWidth = &Tune(wheels, "WheelsWidthGroup", "Wheel width", 30, TuningRanges::kWheelsWidth, [up] {
        if (up) up->WheelsWidthValueChanged();
    });
    On(ThemedButton(wheels, "SaveWheelsButton", "Save", kCentre, {0, -80}, {200, 56}), [up] {
        if (up) up->SaveWheelsSettings();
    });
    On(ThemedButton(wheels, "BackButton", "Back", kBottom, {0, 34}, {160, 48}), [up] {
        if (up) up->BackButtonPressed();
    });
    wheels.SetActive(false);
    u.Wheels_Bar = &wheels;
}

// Zero and negative prices read "Free"; 250 reads "250".
std::string PriceText(int price) { return price > 0 ? std::to_string(price) : "Free"; }

// Fills rows from the left and centres a full row on x = 0. Paint 5 with 4 in a row, step 84 and
// top 62 is in column 1 of row 1: x = (1 - 1.5) * 84 = -42 and y = 62 - 1 * (84 + 30) = -52. Rows
// are 30 further apart than columns, and a short last row stays at the left.
Vector2 GridAt(std::size_t i, std::size_t perRow, float step, float top) {
    const float col = static_cast<float>(i % perRow) - (static_cast<float>(perRow) - 1) * 0.5f;
    return {col * step, top - static_cast<float>(i / perRow) * (step + 30)};
}

void BuildCustomization(GameObject& panel, VehicleUpgrades& u, const GarageTables& t) {
    Ref<VehicleUpgrades> up(&u);
    GameObject& bar = SubPanel(panel, "Customization_Bar", "Customise");
    // The paint row opens first: its tab stands out, the other takes the main colour.
    Button& paintTab = On(ThemedButton(bar, "ColorTab", "Paint", kTop, {-100, -90}, {170, 50}), [up] {
        if (up) up->ColorButtonPressed();
    });
    Button& kitTab = On(ThemedButton(bar, "WheelTab", "Wheel kits", kTop, {100, -90}, {170, 50}, Role::Main), [up] {
        if (up) up->WheelButtonPressed();
    });
    u.ColorTab = &paintTab.gameObject();
    u.WheelTab = &kitTab.gameObject();

    GameObject& colours = bar.CreateChild("ColorSelectionMenu");
    Place(colours, kCentre, {0, 0}, {420, 300});
    u.colors = t.palette;
    // The index ties together the object's name, the lock's id, the price and the entry of
    // u.colors chosen by the press. Reordering the palette therefore changes which paint a given
    // lock id stands for.
    for (std::size_t i = 0; i < t.palette.size(); ++i) {
        const std::string name = "Color" + std::to_string(i);
        const ItemButton item = Item(colours, name.c_str(), GridAt(i, 4, 84, 62), 64);
        // The first paint belongs to the player, so its label reads "Own" and its lock price is 0
        // whatever the file says. The label and the lock repeat the same test and must be changed
        // together, or the price shown would differ from the lock's.
        item.price->text = i == 0 ? "Own" : PriceText(t.palettePrices[i]);
        auto& lock = item.button->gameObject().AddComponent<ItemsLockController>();
        lock.prefix = "Color";
        lock.id = static_cast<int>(i);
        lock.Price = i == 0 ? 0 : t.palettePrices[i];
        lock.LockObj = item.padlock;
        // Captured by value, because the press comes long after the loop and its counter have
        // ended.
        const int index = static_cast<int>(i);
        On(*item.button, [up, index] {
            if (up) up->ColorSelectionButtonPressed(index);
        });
        u.colorButtons.emplace_back(item.button);
    }

    GameObject& kits = bar.CreateChild("WheelSelectionMenu");
    Place(kits, kCentre, {0, 0}, {420, 300});
    for (std::size_t i = 0; i < t.kits.size(); ++i) {
        const WheelKitLook& look = t.kits[i];
        const std::string name = "WheelKit" + std::to_string(i);
        const ItemButton item = Item(kits, name.c_str(), GridAt(i, 5, 82, 60), 70, WheelKitSprite(look));
        GameObject& button = item.button->gameObject();
        // Relies on Item giving the button a child named "Swatch" that carries an Image; renaming
        // it there means changing it here as well.
        button.transform().Find("Swatch")->gameObject().GetComponent<Image>()->color = Color{0.22f, 0.26f, 0.32f, 1};
        // The name on a dark strip along the swatch's foot, readable over any rim.
        GameObject& strip = button.CreateChild("NameStrip");
        // The strip is 58 by 16 and the kit's name is centred on the same offset. The name is a
        // child of the button, not of the strip, so moving one means moving the other.
        Place(strip, kCentre, {0, -23}, {58, 16});
        Image& shade = strip.AddComponent<Image>();
        shade.color = Color{0, 0, 0, 0.6f};
        shade.raycastTarget = false;
        Label(button, "KitName", look.name.c_str(), kCentre, {0, -23}, 14).color = Color::white();
        // Unlike the first paint, the first kit has no special case: label and lock both use the
        // price from the file, and it reads "Free" only if that price is 0.
        item.price->text = PriceText(look.price);
        auto& lock = item.button->gameObject().AddComponent<ItemsLockController>();
        lock.prefix = "WheelKit";
        lock.id = static_cast<int>(i);
        lock.Price = look.price;
        lock.LockObj = item.padlock;
        const int index = static_cast<int>(i);
        On(*item.button, [up, index] {
            if (up) up->WheelSelectionButtonPressed(index);
        });
        u.wheelButtons.emplace_back(item.button);
    }
    // Only the paint page starts open, to match the tab that stands out. The two pages lie on the
    // same spot, so the controller has to switch one off whenever it switches the other on.
    kits.SetActive(false);
    // Built from the same list as the buttons above, so the index a kit button passes on refers to
    // that list too.
    u.Wheels = BuildWheelKits(t.kits);
    u.ColorSelectionMenu = &colours;
    u.WheelSelectionMenu = &kits;

    // Both buy buttons lie at the same place and start hidden, so at most one of them may be shown
    // at a time.
    Button& buyColour = On(ThemedButton(bar, "Color_BuyBtn", "Buy paint", kBottom, {0, 95}, {180, 48}), [up] {
        if (up) up->BuyColor();
    });
    Button& buyWheel = On(ThemedButton(bar, "Wheel_BuyBtn", "Buy kit", kBottom, {0, 95}, {180, 48}), [up] {
        if (up) up->BuyWheel();
    });
    buyColour.gameObject().SetActive(false);
    buyWheel.gameObject().SetActive(false);
    u.Color_BuyBtn = &buyColour.gameObject();
    u.Wheel_BuyBtn = &buyWheel.gameObject();
    On(ThemedButton(bar, "BackButton", "Back", kBottom, {0, 34}, {160, 48}), [up] {
        if (up) up->BackButtonPressed();
    });
    bar.SetActive(false);
    u.Customization_Bar = &bar;
}

// The one bar not switched off after it is built, so it is what the panel opens with. Its centre
// at 150 and width of 240 start it at 30, the same left edge as the sub-panels that take its
// place.
void BuildMainBar(GameObject& panel, VehicleUpgrades& u) {
    Ref<VehicleUpgrades> up(&u);
    GameObject& bar = panel.CreateChild("Main_Bar");
    Place(bar, kLeft, {150, 0}, {240, 300});
    On(ThemedButton(bar, "UpgradesButton", "Upgrades", kCentre, {0, 90}, {220, 64}, Role::Main), [up] {
        if (up) up->UpgradesButtonClicked();
    });
    On(ThemedButton(bar, "TuningButton", "Tuning", kCentre, {0, 0}, {220, 64}, Role::Main), [up] {
        if (up) up->TuningButtonClicked();
    });
    On(ThemedButton(bar, "CustomizationButton", "Customise", kCentre, {0, -90}, {220, 64}, Role::Main), [up] {
        if (up) up->CustomizationButtonClicked();
    });
    u.Main_Bar = &bar;
}

// Puts the coin box at the top right and the warning over the stage, and returns the
// CoinsController so that the caller can hand it to VehicleUpgrades, which makes the purchases.
CoinsController& BuildCoins(GameObject& panel) {
    GameObject& box = Backing(panel, "CoinsBox", kTopRight, {-130, -40}, {220, 56}, Role::Main, 0.8f);
    auto& coins = box.AddComponent<CoinsController>();
    GameObject& icon = box.CreateChild("CoinIcon");
    Place(icon, kLeft, {30, 0}, {40, 40});
    Image& image = icon.AddComponent<Image>();
    image.sprite = CoinSprite(64);
    image.raycastTarget = false;
    Text& count = ThemedLabel(box, "CoinsText", "0", kCentre, {24, 0}, {150, 44}, 30, TextAnchor::MiddleRight);
    count.fontStyle = FontStyle::Bold;
    coins.CoinsText = &count;
    // Coins can arrive while the panel is up (a rewarded video), not only
    // from its own purchases.
    box.AddComponent<CoinsDiamondsDisplayCount>().CoinsCountDisplay = &count;

    // Over the stage, clear of the panels' column on the left.
    GameObject& warning = Backing(panel, "NoCoinsWarning", kCentre, {50, 200}, {400, 70}, Role::Secondary, 0.95f);
    Caption(warning, "Not enough coins", 32).fontStyle = FontStyle::Bold;
    warning.AddComponent<AutoHide>().seconds = 2;
    warning.SetActive(false);
    coins.NoCoinsWarning = &warning;
    return coins;
}

// Next and previous at the sides of the stage, clear of the panels' column;
// a locked vehicle's lock display in that column, where its panel would be;
// play at the bottom right.
void BuildSelection(GameObject& panel, MainMenuGarage& g, const GaragePanelLinks& links) {
    Ref<MainMenuGarage> garage(&g);
    Button& next = On(ThemedButton(panel, "NextVehicleButton", ">", kRight, {-60, 0}, {80, 120}, Role::Main), [garage] {
        if (garage) garage->Nextclick();
    });
    // Anchored to the left edge like the panels' column, not to the side of the stage: 540 - 40 =
    // 500, which is 30 beyond the column's end. Moving or widening the column means moving this
    // button too.
    Button& prev = On(ThemedButton(panel, "PrevVehicleButton", "<", kLeft, {540, 0}, {80, 120}, Role::Main), [garage] {
        if (garage) garage->PrevClick();
    });
    g.NextBtn = &next.gameObject();
    g.PrevBtn = &prev.gameObject();

    GameObject& card = Backing(panel, "LockDisplay", kLeft, kBarAt, {kBarSize.x, 400});
    card.SetActive(false);
    g.LockDisplay = &card;
    GameObject& lock = card.CreateChild("LockButton");
    Place(lock, kCentre, {0, 120}, {84, 84});
    Image& padlock = lock.AddComponent<Image>();
    padlock.sprite = PadlockSprite(128);
    // Written without On because this listener also passes a label, which On does not take.
    lock.AddComponent<Button>().onClick.AddListener(
        [garage] {
            if (garage) garage->LockButtonPressed();
        },
        "MainMenuGarage.LockButtonPressed");
    g.LockButton = &lock;
    Text& required =
        ThemedLabel(card, "LevelRequiredText", "", kCentre, {0, 40}, {400, 50}, 34, TextAnchor::MiddleCenter);
    required.fontStyle = FontStyle::Bold;
    g.LevelRequiredText = &required;
    // Watching pays coins through the rewarded video; no watch is counted
    // towards the vehicle.
    Button& video = ThemedButton(card, "VideoAdButton", "Watch: +10000", kCentre, {-30, -40}, {300, 52});
    // The operation is named in text here, so the compiler will not notice if the method is
    // renamed.
    Bind(video, video.gameObject().AddComponent<WatchVideoGetCoins>(), "WatchVideoGetCoins", "WatchVideoAndGetCoins");
    g.VideoAdButton = &video.gameObject();
    // A child of the video button, so it disappears with it. Anchored to the button's right edge
    // with a centre at 40 and a width of 80, it begins exactly where the button ends; on the card
    // that is 120 to 200, inside the half width of 220.
    g.AdsRequiredText = &ThemedLabel(video.gameObject(), "AdsRequiredText", "", kRight, {40, 0}, {80, 40}, 24);
    GameObject& notice = Backing(card, "LockNotice", kCentre, {0, -130}, {410, 64}, Role::Secondary, 0.95f);
    g.LockNoticeText = &Caption(notice, "", 26);
    g.LockNoticeText->fontStyle = FontStyle::Bold;
    notice.AddComponent<AutoHide>().seconds = 2.5f;
    notice.SetActive(false);
    g.LockNotice = &notice;

    // The panel's way on to the levels is the play button of the design: it
    // stores the vehicle on show, and a locked vehicle hides it.
    if (GameObject* forward = links.forward) {
        if (Button* b = forward->GetComponent<Button>())
            b->onClick.AddListener([garage] {
                if (garage) garage->PlayClick();
            });
        g.PlayButton = forward;
    }
}

// The shown vehicle's name and figures, top right under the balance.
VehicleStats& BuildStats(GameObject& panel) {
    GameObject& card = Backing(panel, "VehicleStats", kTopRight, {-170, -190}, {300, 210}, Role::Main, 0.8f);
    auto& stats = card.AddComponent<VehicleStats>();
    Text& name = ThemedLabel(card, "VehicleName", "", kCentre, {0, 72}, {280, 44}, 32, TextAnchor::MiddleCenter);
    name.fontStyle = FontStyle::Bold;
    stats.NameText = &name;
    struct Row {
        const char* name;  // the row's object and its label
        // A reference into the stats component, so that the fill and figure set in the loop stay
        // there; a copy would lose them when the rows go out of scope.
        VehicleStats::Bar& bar;
    };
    const Row rows[] = {
        {"Power", stats.Power}, {"Brakes", stats.Brakes}, {"Grip", stats.Grip}, {"Weight", stats.Weight}};
    // The rows fall at 30, -8, -46 and -84. The last one ends at -84 - 17 = -101, just above the
    // card's lower edge at -105, so a fifth row needs a taller card.
    float y = 30;
    for (const Row& r : rows) {
        GameObject& row = card.CreateChild(r.name);
        Place(row, kCentre, {0, y}, {290, 34});
        ThemedLabel(row, "Label", r.name, kCentre, {-100, 0}, {84, 30}, 20);
        // The bar runs from 0 to 1, so VehicleStats has to give it a share of the range and put
        // the real number in the figure beside it.
        r.bar.fill = &StageBar(row, "Bar", {0, 0}, {108, 12}, 0, 1);
        r.bar.figure = &ThemedLabel(row, "Figure", "", kCentre, {100, 0}, {86, 30}, 18, TextAnchor::MiddleRight);
        y -= 38;
    }
    return stats;
}

}  // namespace

MainMenuGarage& FillGaragePanel(Scene& scene, GameObject& panel, const GaragePanelLinks& links) {
    const GarageContent::File& content = GarageContent::Shared();
    const GarageTables& t = content.tables;
    GameObject* camera = links.camera;
    // When the caller has no camera one is created, so the showroom and the controller below
    // always have an object to work with.
    GameObject& cameraObject = camera ? *camera : scene.CreateObject("MainCamera");
    const Showroom room = BuildShowroom(scene, cameraObject);

    // The controllers and the theme live beside the panel, not on it, so the
    // stage shows the selected vehicle and the theme is published while the
    // main menu is up and the garage panel is closed.
    GameObject& root = scene.CreateObject("Garage");
    root.AddComponent<UI_ColorSelector>().SelectedColorBlock = content.theme;
    auto& sound = root.AddComponent<SoundController>();
    SetInterfaceSounds(sound);
    auto& garage = root.AddComponent<MainMenuGarage>();
    auto& upgrades = root.AddComponent<VehicleUpgrades>();
    garage.MainMenu = links.mainMenu;
    garage.VehicleSelection = &panel;
    garage.LevelSelection = links.levelSelection;
    garage.MainCamera = &cameraObject;
    // Taken from the showroom, which is why it has to be built before this point.
    garage.Vehicles = room.vehicles;
    garage.LevelCount = static_cast<int>(LevelData::Shared().size());
    // The two controllers point at each other. Both sit on the same root object, so neither is
    // left there without the other when that object goes.
    garage.upgrades = &upgrades;
    upgrades.vehicleController = &garage;
    upgrades.sound = &sound;
    // Values and prices are copied as pairs, one entry for each stage, so the same index has to be
    // used for both. The brake and grip pairs below work the same way.
    upgrades.MotorPower = t.engine.values, upgrades.MotorPower_Price = t.engine.prices;
    upgrades.BrakingTorque = t.brake.values, upgrades.BrakePower_Price = t.brake.prices;
    upgrades.Grip = t.grip.values, upgrades.GripPrice = t.grip.prices;

    BuildMainBar(panel, upgrades);
    BuildUpgrades(panel, upgrades, t);
    BuildTuning(panel, upgrades);
    BuildCustomization(panel, upgrades, t);
    upgrades.coins = &BuildCoins(panel);
    upgrades.stats = &BuildStats(panel);
    // Has to run before _NextBtn is set at the end, because this call fills garage.PlayButton; the
    // other way round the upgrades would receive the value from before it was filled.
    BuildSelection(panel, garage, links);
    // The menu's own title of the panel follows the theme too.
    if (Transform* title = panel.transform().Find("Title"))
        title->gameObject().AddComponent<UI_ColorApply>().Type = UI_ColorApply::ContentType::Main;
    // Going on to play is the panel's way forward; a locked item on show
    // hides it until the item is bought or another is picked.
    upgrades._NextBtn = garage.PlayButton;
    return garage;
}

}  // namespace bc::scenes
