/*
 * Builds the main menu's panels in code: a builder creates its panel under the canvas, adds the
 * controls, binds their presses to the handlers it is given and stores the panel in the manager.
 * The manager is the shared state, so the order of calls matters. The main panel comes first,
 * because the garage builder reads the stored main panel, the settings builder looks up a button
 * inside it, and the rate-us builder appends to the animation list that the main panel assigns.
 * The garage, level and settings panels are left inactive. The exit dialogue is different: it is a
 * template holding a build function.
 */
#include "scenes/MainMenuPanels.h"

#include <string>

#include "garage/UI_ColorApply.h"
#include "ghosts/GhostSettingsControls.h"
#include "menus/EnableAfterDelay.h"
#include "menus/ExitButtonMainMenuHandler.h"
#include "menus/LevelSelection.h"
#include "menus/LevelSelectionButton.h"
#include "menus/MainMenuBackHandler.h"
#include "menus/MainMenuButtons.h"
#include "menus/MainMenuManager.h"
#include "menus/ScaleUpDown.h"
#include "menus/UI_SlideIn.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/IdleFrameInterval.h"
#include "platform/core/Scene.h"
#include "platform/kits/MoveInAnimation.h"
#include "platform/render/QualitySettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "progress/CoinsDiamondsDisplayCount.h"
#include "progress/FullScreenOption.h"
#include "progress/MixerLevelSetting.h"
#include "progress/QualitySettingsDropDown.h"
#include "progress/SettingsController.h"
#include "progress/StoredSettings.h"
#include "scenes/GaragePanel.h"
#include "scenes/HudSprites.h"
#include "scenes/LevelCards.h"
#include "scenes/LevelPickFrame.h"
#include "scenes/MenuTheme.h"
#include "scenes/MenuUi.h"
#include "scenes/SceneSounds.h"
#include "scenes/UiBuild.h"

namespace bc::scenes {
namespace {

// Anchor at the middle of the parent's left edge, so a positive x offset runs into the parent.
constexpr Vector2 kLeft{0, 0.5f};

// Gives an object its entrance animation. The CanvasGroup goes on before MoveInAnimation, so it is
// already there when the animation is added. An object needs just one call, since both components
// are added without looking for earlier ones.
MoveInAnimation& SlidesIn(GameObject& o, Vector2 offset, float delay = 0) {
    o.AddComponent<CanvasGroup>();
    auto& anim = o.AddComponent<MoveInAnimation>();
    anim.offset = offset;
    anim.delay = delay;
    return anim;
}

// Panel titles follow the interface theme like the garage's labels.
Text& Title(GameObject& panel, const char* text) {
    Text& title = MenuLabel(panel, "Title", text, kTop, {0, -70}, {900, 80}, 54);
    title.fontStyle = FontStyle::Bold;
    // The label's colour is left to the theme here, so setting a fixed one on a title would
    // compete with it.
    FollowTheme(title.gameObject(), MenuRole::Main);
    return title;
}

// The way on stands out in the theme's second colour; the rest take its main one.
Button& Forward(Button& b) { return FollowTheme(b, MenuRole::Secondary); }
Button& Plain(Button& b) { return FollowTheme(b, MenuRole::Main); }
// FollowTheme takes a button or a game object, so a label is passed by its object. Returning the
// Text lets callers go on styling it in the same expression.
Text& Plain(Text& t) {
    FollowTheme(t.gameObject(), MenuRole::Main);
    return t;
}

}  // namespace

// Must run before the garage, settings and rate-us builders, which rely on what it creates or
// stores in the manager.
GameObject& BuildMainPanel(GameObject& canvas, const MenuHandlers& h) {
    GameObject& panel = Panel(canvas, "MainMenu");
    // Left alone, the main panel only drifts (the slow orbit, the play
    // button's beat): every third frame shows it nearly as well as every
    // frame, for two thirds less of the software rasteriser's work.
    panel.AddComponent<IdleFrameInterval>().interval = 3;

    GameObject& shade = panel.CreateChild("Shade");
    auto& shadeRect = shade.AddComponent<RectTransform>();
    // With anchors from 0.7 to 1 and no extra size, the shade covers the top 30 percent of the
    // panel at any resolution: 324 units of a panel 1080 high.
    shadeRect.SetAnchors({0, 0.7f}, {1, 1});
    shadeRect.sizeDelta = {0, 0};
    Image& shadeImage = shade.AddComponent<Image>();
    shadeImage.sprite = Texture::Gradient(4, 64, Color{0.02f, 0.04f, 0.08f, 0}, Color{0.02f, 0.04f, 0.08f, 0.75f});
    // The shade is decoration, so it must not catch presses meant for controls beneath it.
    shadeImage.raycastTarget = false;

    GameObject& logo = panel.CreateChild("Logo");
    Place(logo, {0, 1}, {300, -112}, {520, 130});  // clear of the banner at the top left
    SlidesIn(logo, {-420, 0});
    Text& name = Plain(MenuLabel(logo, "Name", "BACKCOUNTRY", kCentre, {0, 18}, {520, 80}, 64));
    name.fontStyle = FontStyle::Bold;
    Text& tagline = MenuLabel(logo, "Tagline", "offroad trials", kCentre, {0, -38}, {520, 40}, 28);
    // The tagline keeps the fixed accent colour, so unlike the name above it, it does not change
    // with the interface theme.
    tagline.color = MenuColours::kAccent;
    tagline.fontStyle = FontStyle::Bold;

    GameObject& column = panel.CreateChild("Buttons");
    Place(column, kLeft, {230, -30}, {360, 420});
    // The entrances are staggered: the logo has no delay, this column 0.05 and the links 0.1.
    SlidesIn(column, {-420, 0}, 0.05f);
    // The offsets in this column go with the button heights. PLAY is 100 high at 150, so it ends
    // at 100; Levels is 84 high at 45, so it starts at 87, a gap of 13. The buttons below are 95
    // apart, which leaves 11. A taller button means moving its neighbours too.
    Button& play = Forward(MenuButton(column, "PlayButton", "PLAY", kCentre, {0, 150},
                                      ButtonLook(MenuIcon::Play, MenuColours::kPlay, {340, 100})));
    // The operation is found by its name, a plain string the compiler does not check against the
    // class. Renaming a bound method means changing the string here as well.
    Bind(play, h.manager, "MainMenuManager", "PlayButtonClick");
    play.mainAction = true;
    play.gameObject().AddComponent<ScaleUpDown>().length = 0.06f;  // a gentle beat that says "start here"
    Bind(Plain(MenuButton(column, "LevelsButton", "Levels", kCentre, {0, 45},
                          ButtonLook(MenuIcon::Levels, MenuColours::kButton))),
         h.buttons, "MainMenuButtons", "StartButtonPressed");
    Bind(Plain(MenuButton(column, "SettingsButton", "Settings", kCentre, {-0, -50},
                          ButtonLook(MenuIcon::Settings, MenuColours::kButton))),
         h.manager, "MainMenuManager", "SettingsButtonPressed");
    Bind(Plain(MenuButton(column, "ExitButton", "Exit", kCentre, {0, -145},
                          ButtonLook(MenuIcon::Exit, MenuColours::kQuiet))),
         h.back, "MainMenuBackHandler", "GameExitButtonPressed");

    GameObject& links = panel.CreateChild("Links");
    Place(links, {1, 0}, {-170, 70}, {300, 90});
    SlidesIn(links, {0, -200}, 0.1f);
    Bind(Forward(IconButton(links, "RateButton", MenuIcon::Rate, kCentre, {-95, 0}, 76, MenuColours::kDanger)),
         h.buttons, "MainMenuButtons", "RateUsButtonClick");
    Bind(Plain(IconButton(links, "MoreGamesButton", MenuIcon::MoreGames, kCentre, {0, 0}, 76, MenuColours::kButton)),
         h.buttons, "MainMenuButtons", "MoreAppsButtonClick");
    Bind(Plain(IconButton(links, "PrivacyButton", MenuIcon::Privacy, kCentre, {95, 0}, 76, MenuColours::kQuiet)),
         h.buttons, "MainMenuButtons", "PrivacyPolicyButtonPress");
    // The links come up after the menu's own buttons, so the eye meets PLAY first.
    auto& later = links.AddComponent<EnableAfterDelay>();
    // The component sits on the links' parent, which stays active while its children are switched
    // off. On one of the hidden buttons it would be switched off with them.
    later.Delay = 0.6f;
    // Covers the buttons that exist at this point. A link added below this loop would be neither
    // hidden nor put in the delayed list.
    for (const auto& link : links.children()) {
        later.Objects.push_back(link.get());
        link->SetActive(false);
    }

    // The coin balance, top right.
    GameObject& coins = Card(panel, "Coins", {1, 1}, {-140, -60}, {220, 64});
    GameObject& coinIcon = coins.CreateChild("CoinIcon");
    Place(coinIcon, kLeft, {36, 0}, {46, 46});
    coinIcon.AddComponent<Image>().sprite = CoinSprite();
    Text& coinText = Plain(MenuLabel(coins, "CoinsText", "0", kCentre, {24, 0}, {150, 60}, 32, TextAnchor::MiddleLeft));
    coinText.fontStyle = FontStyle::Bold;
    // The component is handed the label to fill; the "0" given above is just its starting text.
    coins.AddComponent<CoinsDiamondsDisplayCount>().CoinsCountDisplay = &coinText;

    h.manager.MainMenu = &panel;
    // Assigns the whole list, dropping earlier entries. BuildRateUsDialogue appends its card to
    // it, so that call has to come later.
    h.manager.InAnims = {&logo, &column, &links};
    return panel;
}

// Needs the manager's MainMenu and MainCamera to be set already, as both are read here and passed
// on to FillGaragePanel. Called earlier, it would pass on pointers that are not filled in yet.
GameObject& BuildGaragePanel(GameObject& canvas, const MenuHandlers& h) {
    GameObject& panel = Panel(canvas, "VehicleSelection");
    Title(panel, "Garage");
    GameObject& bar = Card(panel, "Bar", {0.5f, 0}, {0, 90}, {1000, 130});
    SlidesIn(bar, {0, -220});
    // Back and Next sit the same distance from the bar's ends: 150 less half of 240 is 30 on the
    // left, and 160 less half of 260 is 30 on the right. Changing a width means moving its button
    // as well.
    Bind(Plain(MenuButton(bar, "BackButton", "Back", kLeft, {150, 0},
                          ButtonLook(MenuIcon::Back, MenuColours::kQuiet, {240, 84}))),
         h.manager, "MainMenuManager", "BackToMainMenu");
    Button& next = Forward(MenuButton(bar, "NextButton", "Levels", {1, 0.5f}, {-160, 0},
                                      ButtonLook(MenuIcon::Play, MenuColours::kPlay, {260, 84})));
    Bind(next, h.manager, "MainMenuManager", "GoToLevelSelection");
    // Comes after the bar because the Next button's object is one of the things handed over.
    FillGaragePanel(canvas.scene(), panel,
                    {h.manager.MainMenu.get(), nullptr, h.manager.MainCamera.get(), &next.gameObject()});
    panel.SetActive(false);
    h.manager.VehicleSelection = &panel;
    return panel;
}

// Builds the card grid, the preview beside it and the GO button around one LevelSelection
// component on the panel. A levelCount of 0 gives an empty grid, as the card loop does not run.
GameObject& BuildLevelPanel(GameObject& canvas, const MenuHandlers& h, int levelCount) {
    GameObject& panel = Panel(canvas, "LevelSelection");
    auto& levels = panel.AddComponent<LevelSelection>();
    levels.TotalLevels = levelCount;
    Title(panel, "Choose a level");

    GameObject& grid = Card(panel, "LevelButtons", kCentre, {-200, 0}, {720, 520});
    SlidesIn(grid, {0, -300});
    // Twelve cards a page, as many pages as there are courses; the page row
    // along the card's foot shows only with more than one page.
    constexpr int kColumns = 4, kRows = 3;
    const Vector2 cardSize{150, 130};
    for (int i = 0; i < levelCount; ++i) {
        // Cards are 150 by 130 on a pitch of 168 by 150, leaving gaps of 18 and 20. Four columns
        // take 3 * 168 + 150 = 654 of the grid's 720, and three rows take 2 * 150 + 130 = 430 of
        // its 520. The shift of 30 upwards leaves room for the page row at the foot.
        GameObject& card =
            LevelCard(grid, i, kCentre, LevelSlot(i, kColumns, kRows, {168, 150}) + Vector2{0, 30}, cardSize);
        const Ref<LevelSelection> panelRef(&levels);
        // LevelCard has to put a Button on the card, since the result is used without a check. The
        // index is captured by value, so each card reports its own level, and it also goes into
        // the listener's name: the third card's ends in "(2)".
        card.GetComponent<Button>()->onClick.AddListener(
            [panelRef, i] {
                // The Ref yields null once the component is gone, so a late press does nothing
                // instead of touching a dead object.
                if (LevelSelection* l = panelRef.get()) l->LevelDidSelected(i);
            },
            "LevelSelection.LevelDidSelected(" + std::to_string(i) + ")");
        AddClickSound(card);
        // Cards are added in index order, so LevelButtons[i] is the card that selects level i.
        levels.LevelButtons.push_back(&card);
    }
    levels.LevelButtonsParent = &grid;
    // The levels share one grid, so the list of maps has a single entry, the same object as
    // LevelButtonsParent.
    levels.Maps = {&grid};
    LevelPick pick;
    pick.panel = &levels;
    LevelPickRing(grid, pick, cardSize, true);
    // The page size is worked out from the same constants that LevelSlot gets, 4 * 3 = 12. A
    // separate number here could drift from the way the cards are laid out.
    LevelPageRow(grid, {0.5f, 0}, {0, 34}, pick, kColumns * kRows);

    GameObject& preview = Card(panel, "Preview", kCentre, {390, 0}, {400, 520});
    SlidesIn(preview, {400, 0}, 0.05f);
    GameObject& picture = preview.CreateChild("Picture");
    Place(picture, kTop, {0, -140}, {350, 220});
    Image& pictureImage = picture.AddComponent<Image>();
    pictureImage.raycastTarget = false;
    // The picture does not exist yet while the cards are being made, so a second pass gives it to
    // them. They share this one image, and each card must carry a LevelSelectionButton.
    for (const Ref<GameObject>& card : levels.LevelButtons)
        card->GetComponent<LevelSelectionButton>()->LevelImage = &pictureImage;
    levels.PreviewTitle = &MenuLabel(preview, "LevelName", "", kTop, {0, -285}, {380, 50}, 34);
    GameObject& starRow = preview.CreateChild("Stars");
    Place(starRow, kTop, {0, -350}, {300, 80});
    for (int i = 0; i < 3; ++i) {
        // Each place gets two sprites, the grey slot first and the bright star over it. Only the
        // stars go into levels.stars, so hiding one uncovers its slot. The places are at -84, 0
        // and 84, which leaves 12 between sprites 72 wide.
        for (const bool earned : {false, true}) {
            GameObject& s = starRow.CreateChild((earned ? "Star" : "Slot") + std::to_string(i + 1));
            Place(s, kCentre, {(float(i) - 1) * 84, 0}, {72, 72});
            Image& image = s.AddComponent<Image>();
            image.sprite = StarSprite();
            image.color = earned ? MenuColours::kAccent : Color{0.2f, 0.22f, 0.26f, 0.9f};
            image.raycastTarget = false;
            if (earned) levels.stars.push_back(&s);
        }
    }
    Button& go = Forward(MenuButton(preview, "GoButton", "GO", {0.5f, 0}, {0, 65},
                                    ButtonLook(MenuIcon::Play, MenuColours::kPlay, {300, 90})));
    // One press of GO runs two operations. The level panel's own is bound ahead of the manager's
    // GoToGamePlay; keep them in that order.
    Bind(go, levels, "LevelSelection", "NextButtonPressed");
    Bind(go, h.manager, "MainMenuManager", "GoToGamePlay");
    levels.NextButton = &go.gameObject();

    // Belongs to the panel and not to a card, in the bottom left corner. The settings panel puts
    // its Back button at the same place and size.
    Bind(Plain(MenuButton(panel, "BackButton", "Back", {0, 0}, {150, 60},
                          ButtonLook(MenuIcon::Back, MenuColours::kQuiet, {240, 80}))),
         h.manager, "MainMenuManager", "BackToVehicleSelection");
    panel.SetActive(false);
    h.manager.LevelSelection = &panel;
    return panel;
}

// Needs the main panel to exist, because the Settings button there is bound to this panel's card
// near the end. The controls work through components on the panel, the card or the control itself,
// and the listeners written out here hold those by Ref.
GameObject& BuildSettingsPanel(GameObject& canvas, const MenuHandlers& h) {
    GameObject& panel = Panel(canvas, "SettingsScreen");
    auto& settings = panel.AddComponent<SettingsController>();
    Title(panel, "Settings");
    // Taller than its rows once were, downwards only, so every older control
    // stays where players and tests find it; narrower, so it clears Back.
    GameObject& card = Card(panel, "Card", kCentre, {0, -55}, {720, 570});
    // Rises from below when the settings button opens it, and leaves upwards.
    auto& slide = card.AddComponent<UI_SlideIn>();
    slide.slideType = SlideType::FromBottom;
    const Ref<SettingsController> s(&settings);

    // Label and control of a row are given the same y. The label hangs from the card's left edge
    // and the control from its centre, both at half height, so equal values put them on one line.
    // Moving a row means changing both.
    auto row = [&](const char* name, const char* label, float y) {
        Plain(MenuLabel(card, name, label, kLeft, {170, y}, {280, 50}, 30, TextAnchor::MiddleLeft));
    };
    row("VolumeLabel", "Volume", 225);
    Slider& volume = MenuSlider(card, "VolumeSlider", kCentre, {130, 225}, 380, 0, 1);
    // The listener drops the new value it receives. VolumeSettings takes no argument, and the
    // component is given the slider itself just below.
    volume.onValueChanged.AddListener(
        [s](float) {
            if (s) s->VolumeSettings();
        },
        "SettingsController.VolumeSettings");
    settings.volume = &volume;

    row("MusicLabel", "Music", 145);
    // Music and effects take their range from StoredSettings, while the volume slider above runs
    // from 0 to 1, so their values are not interchangeable.
    Slider& music =
        MenuSlider(card, "MusicSlider", kCentre, {130, 145}, 380, StoredSettings::kLevelMin, StoredSettings::kLevelMax);
    auto& musicLevel = music.gameObject().AddComponent<BackgroundMusicVolume>();
    musicLevel.Slide = &music;
    const Ref<BackgroundMusicVolume> m(&musicLevel);
    music.onValueChanged.AddListener(
        [m](float) {
            if (m) m->SetValue();
        },
        "BackgroundMusicVolume.SetValue");

    row("EffectsLabel", "Effects", 65);
    Slider& effects = MenuSlider(card, "EffectsSlider", kCentre, {130, 65}, 380, StoredSettings::kLevelMin,
                                 StoredSettings::kLevelMax);
    auto& effectsLevel = effects.gameObject().AddComponent<EffectsVolume>();
    effectsLevel.Slide = &effects;
    const Ref<EffectsVolume> e(&effectsLevel);
    effects.onValueChanged.AddListener(
        [e](float) {
            if (e) e->SetValue();
        },
        "EffectsVolume.SetValue");
    // Of the three sliders, only this one gets the click sound.
    AddClickSound(effects.gameObject());

    row("QualityLabel", "Graphics", -20);
    Dropdown& quality = MenuDropdown(card, "QualityDropdown", kCentre, {130, -20}, {380, 60});
    // Options are added in the order of QualitySettings::names(), so an option's index is also its
    // place in that list. Sorting or skipping names here would break the match.
    for (std::string_view level : QualitySettings::names()) quality.options.emplace_back(level);
    auto& qualityControl = quality.gameObject().AddComponent<QualitySettingsDropDown>();
    const Ref<QualitySettingsDropDown> q(&qualityControl);
    quality.onValueChanged.AddListener(
        [q](int) {
            if (q) q->SetValue();
        },
        "QualitySettingsDropDown.SetValue");
    AddClickSound(quality.gameObject());

    row("SoundLabel", "Sound", -110);
    Button& sound =
        Plain(IconButton(card, "SoundButton", MenuIcon::SoundOn, kCentre, {-30, -110}, 70, MenuColours::kButton));
    // Relies on IconButton making the icon its first child. If another child came first, the
    // controller would be given the wrong image, or none.
    settings.Sound = sound.gameObject().children().front()->GetComponent<Image>();  // its "Icon"
    settings.SoundOn = IconSprite(MenuIcon::SoundOn);
    settings.SoundOff = IconSprite(MenuIcon::SoundOff);
    Bind(sound, settings, "SettingsController", "SoundSettings");
    AddClickSound(sound.gameObject());
    MenuButtonStyle fullStyle = ButtonLook(MenuIcon::MoreGames, MenuColours::kQuiet, {270, 70});
    // ButtonLook has no parameter for the font size, so it is changed on the returned style. The
    // default of 34 in MenuButtonStyle is reduced to 28 for this narrower button.
    fullStyle.fontSize = 28;
    // At 185 and 270 wide, the button ends at 185 + 135 = 320 from the card's centre, level with
    // the sliders' right end at 130 + 190. The "Clear ghosts" button below lines up in the same
    // way.
    Button& full = Plain(MenuButton(card, "FullScreenButton", "Full screen", kCentre, {185, -110}, fullStyle));
    // Toggle is static, so there is no component to hold and no Ref to test.
    full.onClick.AddListener([] { FullScreenOption::Toggle(); }, "FullScreenOption.Toggle");
    AddClickSound(full.gameObject());

    row("GhostLabel", "Ghost", -195);
    auto& ghosts = card.AddComponent<GhostSettingsControls>();
    MenuButtonStyle ghostStyle = ButtonLook(MenuIcon::Play, MenuColours::kButton, {150, 70});
    ghostStyle.fontSize = 28;
    Button& ghost = Plain(MenuButton(card, "GhostButton", "On", kCentre, {-45, -195}, ghostStyle));
    // The component gets the caption and not the button, so it can change the wording. "On" is
    // only the text the button is built with.
    ghosts.toggleCaption = ghost.gameObject().GetComponentInChildren<Text>();
    Bind(ghost, ghosts, "GhostSettingsControls", "ToggleGhost");
    AddClickSound(ghost.gameObject());
    MenuButtonStyle clearStyle = ButtonLook(MenuIcon::Back, MenuColours::kQuiet, {270, 70});
    clearStyle.fontSize = 28;
    Button& clear = Plain(MenuButton(card, "ClearGhostsButton", "Clear ghosts", kCentre, {185, -195}, clearStyle));
    ghosts.clearCaption = clear.gameObject().GetComponentInChildren<Text>();
    Bind(clear, ghosts, "GhostSettingsControls", "ClearGhosts");
    AddClickSound(clear.gameObject());

    Button& back = Plain(MenuButton(panel, "BackButton", "Back", {0, 0}, {150, 60},
                                    ButtonLook(MenuIcon::Back, MenuColours::kQuiet, {240, 80})));
    // Back runs both the manager's closeSettings and the card's CloseWindow, bound in this order.
    Bind(back, h.manager, "MainMenuManager", "closeSettings");
    Bind(back, slide, "UI_SlideIn", "CloseWindow");
    // The main panel's button shows the panel first, so the card knows its resting place when it opens.
    if (GameObject* open = canvas.scene().Find("Canvas/MainMenu/Buttons/SettingsButton"))
        if (Button* button = open->GetComponent<Button>()) Bind(*button, slide, "UI_SlideIn", "OpenWindow");
    panel.SetActive(false);
    h.manager.SettingsScreen = &panel;
    return panel;
}

// Call after BuildMainPanel, which assigns the InAnims list that this card is appended to.
GameObject& BuildRateUsDialogue(GameObject& canvas, const MenuHandlers& h) {
    GameObject& dialogue = Panel(canvas, "RateUsDialogue");
    dialogue.AddComponent<Image>().color = Color{0, 0, 0, 0.55f};  // dims and holds the menu behind
    GameObject& card = Card(dialogue, "Card", kCentre, {0, 0}, {620, 330});
    SlidesIn(card, {0, -200});
    Plain(MenuLabel(card, "Title", "Enjoying backcountry?", kCentre, {0, 100}, {580, 60}, 40)).fontStyle =
        FontStyle::Bold;
    Plain(MenuLabel(card, "Message", "A rating helps other drivers find the trails.", kCentre, {0, 35}, {560, 50}, 26));
    Button& rate = Forward(MenuButton(card, "RateButton", "Rate", kCentre, {-135, -80},
                                      ButtonLook(MenuIcon::Rate, MenuColours::kPlay, {240, 84})));
    Bind(rate, h.buttons, "MainMenuButtons", "RateUsButtonClick");
    // Rate also closes the dialogue, so either answer ends in CloseRateUs.
    Bind(rate, h.buttons, "MainMenuButtons", "CloseRateUs");
    Bind(Plain(MenuButton(card, "LaterButton", "Later", kCentre, {135, -80},
                          ButtonLook(MenuIcon::Back, MenuColours::kQuiet, {240, 84}))),
         h.buttons, "MainMenuButtons", "CloseRateUs");
    h.buttons.RateusDialogue = &dialogue;
    h.manager.InAnims.push_back(&card);
    return dialogue;
}

// Creates no objects itself. The function inside the template does so when it is run, with the
// scene and parent passed to it. It captures nothing, so it depends on neither the menu's handlers
// nor its canvas. The return type is spelled out because a lambda would otherwise deduce a plain
// GameObject and try to copy it.
Template MainMenuExitDialogue() {
    return Template("ExitDialogue", [](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& dialogue = scene.CreateObject("ExitDialogue", parent);
        // The dialogue has a canvas of its own, and the sorting order of 10 puts it above canvases
        // with a lower one.
        dialogue.AddComponent<Canvas>().sortingOrder = 10;
        auto& handler = dialogue.AddComponent<ExitButtonMainMenuHandler>();
        // Made before the card, so the dimming lies behind the card and its buttons.
        GameObject& dim = Panel(dialogue, "Dim");
        dim.AddComponent<Image>().color = Color{0, 0, 0, 0.6f};
        GameObject& card = Card(dialogue, "Card", kCentre, {0, 0}, {600, 320});
        Plain(MenuLabel(card, "Title", "Leave the game?", kCentre, {0, 90}, {560, 70}, 44)).fontStyle = FontStyle::Bold;
        Plain(MenuLabel(card, "Message", "Your progress is saved.", kCentre, {0, 30}, {560, 50}, 26));
        Bind(Plain(MenuButton(card, "YesButton", "Yes", kCentre, {-130, -80},
                              ButtonLook(MenuIcon::Exit, MenuColours::kDanger, {220, 84}))),
             handler, "ExitButtonMainMenuHandler", "ExitGameplayYesPressed");
        Button& no = Forward(MenuButton(card, "NoButton", "No", kCentre, {130, -80},
                                        ButtonLook(MenuIcon::Back, MenuColours::kButton, {220, 84})));
        no.mainAction = true;  // staying is the safe answer
        // Both answers go to the handler on the dialogue's own object, so each instance works by
        // itself.
        Bind(no, handler, "ExitButtonMainMenuHandler", "ExitGameplayNoPressed");
        return dialogue;
    });
}

}  // namespace bc::scenes
