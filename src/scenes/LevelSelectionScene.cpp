#include "scenes/LevelSelectionScene.h"

#include <string>
#include <vector>

#include "levelplay/LevelData.h"
#include "menus/EnableWhenAllEnable.h"
#include "menus/FadeInOutAdvanced.h"
#include "menus/HDK_UIFade.h"
#include "menus/RandomObjectEnabler.h"
#include "menus/SelectionSceneButtons.h"
#include "menus/SelectionScreenBackHandler.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "progress/ApplyStoredSettings.h"
#include "progress/FullScreenOption.h"
#include "progress/QuietUnderAds.h"
#include "scenes/LevelCards.h"
#include "scenes/MenuUi.h"
#include "scenes/SceneSounds.h"
#include "scenes/UiBuild.h"

namespace bc::scenes {
namespace {

struct Layout {
    const char* name;
    int columns;
    Vector2 card;
    // Step from one card's centre to the next, not the space between them: cards 170 wide at a
    // step of 190 leave 20 units free.
    Vector2 gap;
};
// Indexed by the gameplay settings' ButtonsTypeInLevelSelectionIndex. Both
// hold twelve cards a page, as the menu's level panel does.
constexpr int kPerPage = 12;
// Indexed by the gameplay settings' ButtonsTypeInLevelSelectionIndex.
constexpr Layout kLayouts[] = {
    {"SimpleButtons", 4, {170, 130}, {190, 148}},
    {"WideButtons", 6, {160, 150}, {178, 172}},
};

// The pick is 0-based and the caption counts from 1, so pick 0 reads "Play level 1".
void ShowPick(Text& caption, const SelectionSceneButtons& screen) {
    caption.text = "Play level " + std::to_string(screen.sLevelNo + 1);
}

void BuildLayout(GameObject& holder, const Layout& layout, int levels, SelectionSceneButtons& screen, Text& caption) {
    GameObject& parent = holder.CreateChild(layout.name);
    parent.AddComponent<RectTransform>().Stretch();
    // A page is kPerPage cards; fewer levels take only the rows they fill.
    const int onAPage = levels < kPerPage ? levels : kPerPage;
    const int rows = (onAPage + layout.columns - 1) / layout.columns;
    const int pageRows = kPerPage / layout.columns;
    const Ref<SelectionSceneButtons> s(&screen);
    const Ref<Text> c(&caption);
    for (int i = 0; i < levels; ++i) {
        // Slots of a full page; the rows of a short last page stay where a full page has them.
        const Vector2 at = LevelSlot(i, layout.columns, pageRows, layout.gap) +
            Vector2{0, (float(rows) - float(pageRows)) * layout.gap.y * 0.5f};
        GameObject& card = LevelCard(parent, i, kCentre, at, layout.card);
        card.GetComponent<Button>()->onClick.AddListener(
            [s, c, i] {
                SelectionSceneButtons* buttons = s.get();
                if (!buttons) return;
                buttons->LevelDidSelected(i);
                if (Text* t = c.get()) ShowPick(*t, *buttons);
            },
            "SelectionSceneButtons.LevelDidSelected(" + std::to_string(i) + ")");
        AddClickSound(card);
    }
    screen.LevelButtonStyleParents.push_back(&parent);
}

// Object names only, but their order must match the pictures made from levels 0, 3, 6 and 9 in
// Landscapes.
constexpr const char* kLandscapes[] = {"Forest", "Snow", "Dirt", "Canyon"};

// Behind the cards, the four lands of the game take turns, one at a time,
// fading over to the next every few seconds.
void Landscapes(GameObject& canvas) {
    GameObject& holder = Panel(canvas, "Landscapes");
    holder.AddComponent<CanvasGroup>().alpha = 0;
    holder.AddComponent<HDK_UIFade>();
    auto& turns = holder.AddComponent<RandomObjectEnabler>();
    turns.DelayPerObject = 6;
    for (int e = 0; e < 4; ++e) {
        GameObject& land = Panel(holder, kLandscapes[e]);
        Image& picture = land.AddComponent<Image>();
        picture.sprite = LevelPicture(e * 3);  // the first level of each land
        // Full-size pictures would otherwise be able to take pointer hits.
        picture.raycastTarget = false;
        turns.Objects.push_back(&land);
    }
    // The group starts at alpha 0, so this fade brings the landscapes into view.
    holder.GetComponent<HDK_UIFade>()->FadeIn();
}

// While a level is still locked, a line under the cards says how locks open:
// twice, then it goes. One watcher per layout, since only the layout shown
// counts, on the last card of its first page (the page the screen opens on
// for a new player), the last there to unlock.
void LockHint(GameObject& canvas, const std::vector<GameObject*>& layouts) {
    Text& line = MenuLabel(canvas, "Hint", "Finish a level to open the next one", {0.5f, 0}, {0, 70}, {480, 44}, 24);
    line.color = MenuColours::kAccent;
    GameObject& hint = line.gameObject();
    hint.AddComponent<CanvasGroup>().alpha = 0;
    hint.AddComponent<HDK_UIFade>();
    auto& shows = hint.AddComponent<FadeInOutAdvanced>();
    shows.StartDelay = 0.5f;
    shows.VisibleDuration = 3;
    shows.FadeDuration = 1.5f;
    shows.Count = 2;
    shows.SelfDestructAfter = true;
    hint.SetActive(false);
    for (GameObject* layout : layouts) {
        const std::size_t cards = layout->children().size();
        const std::size_t last = cards < std::size_t(kPerPage) ? cards : std::size_t(kPerPage);
        Transform* lastLock = last == 0 ? nullptr : layout->children()[last - 1]->transform().Find("Lock");
        if (!lastLock) continue;
        GameObject& watch = canvas.CreateChild((std::string("HintWhenLocked") + layout->name).c_str());
        auto& when = watch.AddComponent<EnableWhenAllEnable>();
        when.ToCheck = {layout, lastLock ? &lastLock->gameObject() : nullptr};
        when.ToEnable = {&hint};
        when.SelfDestructAfter = true;
    }
}

// Shows the pick the screen starts with on the play button.
class PickCaption : public Component {
public:
    Ref<SelectionSceneButtons> screen;
    Ref<Text> caption;
    // Until this runs, the button carries the fixed "Play level 1" it was built with.
    void Start() override {
        if (screen && caption) ShowPick(*caption, *screen);
    }
};

void BuildLevelSelection(Scene& scene) {
    Scene::BuildScope build(scene);
    EnsureClickSound();
    GameObject& root = scene.CreateObject("LevelSelection");
    root.AddComponent<ApplyStoredSettings>();
    auto& screen = root.AddComponent<SelectionSceneButtons>();
    root.AddComponent<SelectionScreenBackHandler>();
    root.AddComponent<FullScreenOption>();
    root.AddComponent<QuietUnderAds>().sources = {&AddMusic(root)};

    GameObject& cameraObject = scene.CreateObject("MainCamera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = Color{0.05f, 0.07f, 0.1f, 1};
    cameraObject.AddComponent<AudioListener>();

    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    Landscapes(canvas);
    GameObject& background = Panel(canvas, "Background");  // darkens the lands so the cards read
    Image& shade = background.AddComponent<Image>();
    shade.sprite = Texture::Gradient(4, 64, Color{0.05f, 0.08f, 0.1f, 0.9f}, Color{0.18f, 0.3f, 0.4f, 0.55f});
    shade.raycastTarget = false;
    MenuLabel(canvas, "Title", "Choose a level", kTop, {0, -60}, {900, 80}, 54).fontStyle = FontStyle::Bold;

    MenuButtonStyle playStyle;
    playStyle.colour = MenuColours::kPlay;
    playStyle.size = {360, 90};
    Button& play = MenuButton(canvas, "PlayButton", "Play level 1", {1, 0}, {-230, 70}, playStyle);
    Bind(play, screen, "SelectionSceneButtons", "NextButtonPressed");
    AddClickSound(play.gameObject());
    Text& caption = *play.gameObject().children().back()->GetComponent<Text>();

    MenuButtonStyle backStyle;
    backStyle.colour = MenuColours::kQuiet;
    backStyle.icon = MenuIcon::Back;
    backStyle.size = {240, 80};
    Button& back = MenuButton(canvas, "BackButton", "Back", {0, 0}, {150, 70}, backStyle);
    Bind(back, screen, "SelectionSceneButtons", "BackButtonPress");
    AddClickSound(back.gameObject());

    GameObject& layouts = canvas.CreateChild("Layouts");
    Place(layouts, kCentre, {0, 10}, {1200, 520});
    const int levels = static_cast<int>(LevelData::Shared().size());
    for (const Layout& layout : kLayouts) BuildLayout(layouts, layout, levels, screen, caption);
    std::vector<GameObject*> built;
    for (const auto& child : layouts.children()) built.push_back(child.get());
    LockHint(canvas, built);
    // The pick ringed and the cards paged as on the menu's level panel; the
    // layouts fill `Layouts`, so the ring shares their frame of reference.
    LevelPick picked;
    picked.screen = &screen;
    LevelPickRing(layouts, picked, kLayouts[0].card, false);
    LevelPageRow(canvas, {0.5f, 0}, {0, 128}, picked, kPerPage);

    auto& pick = root.AddComponent<PickCaption>();
    pick.screen = &screen;
    pick.caption = &caption;
}

}  // namespace

void RegisterLevelSelectionScene() { SceneRegistry::Add("LevelSelection", BuildLevelSelection); }

}  // namespace bc::scenes
