#include "scenes/RandomCardScreen.h"

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Presentation.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "rewards/CardGiftTable.h"
#include "rewards/CardTurn.h"
#include "rewards/RandomCardGiftGenerator.h"
#include "scenes/HudSprites.h"
#include "scenes/MenuUi.h"
#include "scenes/RewardSprites.h"
#include "scenes/UiBuild.h"

namespace bc::scenes {
namespace {

constexpr int kCards = 3;

// The level's result panel is up when the card screen comes: through the
// screen's dim its title and figures would run into the cards and the
// title. It stays hidden while the cards are up and is back with the
// complete screen.
class HidesWhileShown : public Component {
public:
    Ref<GameObject> target;
    void LateUpdate() override {
        GameObject* t = target.get();
        if (!t || !t->activeSelf()) return;
        t->SetActive(false);
        hidden_ = true;
    }
    void OnDisable() override {
        GameObject* t = target.get();
        if (t && hidden_ && !isDestroying() && !t->isDestroying()) t->SetActive(true);
        hidden_ = false;
    }

private:
    bool hidden_ = false;
};
constexpr Vector2 kCardSize{210, 296};

const CardGiftTable& GiftSetUp() {
    static const CardGiftTable table = CardGiftTable::Read(CardGiftTable::Path());
    return table;
}

// The cards' painted looks are the costliest part of the level's build: a
// run nobody sees leaves them unpainted, as it does the controls. (The cards
// are pressed by their rectangles, never by a sprite's alpha.)
template <class Paint>
std::shared_ptr<Texture> Look(Paint paint) {
    return Presentation::Shown() ? paint() : nullptr;
}

void BuildCard(GameObject& row, int n, RandomCardGiftGenerator& generator) {
    GameObject& card = row.CreateChild(("Card" + std::to_string(n + 1)).c_str());
    Place(card, kCentre, {static_cast<float>((n - 1) * 260), 0}, kCardSize);
    auto& turn = card.AddComponent<CardTurn>();
    turn.Generator = &generator;
    turn.CoinsSprite = Look([] { return CoinSprite(); });
    turn.DiamondsSprite = Look(DiamondSprite);

    GameObject& back = Panel(card, "Back");
    back.AddComponent<Image>().sprite = Look(CardBackSprite);
    MenuLabel(back, "Mark", "?", kCentre, {0, 0}, {120, 120}, 90).color = Color{1, 1, 1, 0.9f};
    turn.Back = &back;

    GameObject& face = Panel(card, "Face");
    Image& faceImage = face.AddComponent<Image>();
    faceImage.sprite = Look([] { return RoundedSprite(210, 296, 22); });
    faceImage.color = Color{0.98f, 0.93f, 0.78f, 1};
    GameObject& icon = face.CreateChild("Icon");
    Place(icon, kCentre, {0, 40}, {110, 110});
    turn.FaceIcon = &icon.AddComponent<Image>();
    Text& amount = MenuLabel(face, "Amount", "", kCentre, {0, -70}, {200, 70}, 54);
    amount.fontStyle = FontStyle::Bold;
    amount.color = Color{0.55f, 0.32f, 0.05f, 1};
    turn.FaceAmount = &amount;
    face.SetActive(false);
    turn.Face = &face;

    // The press area over the card; hidden once a gift is given, so one
    // pick is all a level pays.
    GameObject& pick = Panel(card, "Pick");
    pick.AddComponent<Image>().color = Color{1, 1, 1, 0};
    Button& button = pick.AddComponent<Button>();
    Bind(button, generator, "RandomCardGiftGenerator", "GiveRandomGiftWithSelectedLevel");
    Bind(button, turn, "CardTurn", "TurnOver");
    generator.Buttons.push_back(&pick);
}

}  // namespace

GameObject& BuildRandomCardScreen(Scene& scene, GameplayScreensHandler& screens, int playedLevel) {
    const CardGiftTable& setUp = GiftSetUp();
    GameObject& screen = scene.CreateObject("RandomCardScreen");
    screen.AddComponent<Canvas>().sortingOrder = 15;
    screen.AddComponent<RectTransform>().Stretch();
    auto& generator = screen.AddComponent<RandomCardGiftGenerator>();
    generator.Tiers = setUp.tiers;
    generator.HideButtonsOnGiftGive = true;
    generator.ObjectToRecieveMessageAfterGiftRecieve = &screens.gameObject();
    generator.Message = "GiftDidGivenNonStatic";

    GameObject& dim = Panel(screen, "Dim");
    dim.AddComponent<Image>().color = Color{0.02f, 0.03f, 0.06f, 0.8f};
    Text& title = MenuLabel(screen, "Title", "PICK A CARD", kTop, {0, -80}, {900, 80}, 58);
    title.fontStyle = FontStyle::Bold;
    MenuLabel(screen, "Subtitle", "One of them holds your gift for this level.", kTop, {0, -135}, {900, 40}, 26).color =
        Color{0.8f, 0.85f, 0.95f, 1};

    GameObject& row = screen.CreateChild("Cards");
    Place(row, kCentre, {0, 10}, {800, kCardSize.y});
    for (int n = 0; n < kCards; ++n) BuildCard(row, n, generator);

    Text& result = MenuLabel(screen, "RandomCardResult", "", kCentre, {0, -190}, {1100, 50}, 32);
    result.fontStyle = FontStyle::Bold;
    result.color = MenuColours::kAccent;

    MenuButtonStyle style;
    style.icon = MenuIcon::Play;
    style.colour = MenuColours::kPlay;
    style.size = {280, 84};
    Button& done = MenuButton(screen, "DoneButton", "Done", {0.5f, 0}, {0, 70}, style);
    Bind(done, generator, "RandomCardGiftGenerator", "GiftMessage");
    generator.DoneButton = &done.gameObject();

    screen.AddComponent<HidesWhileShown>().target = scene.Find("LevelCompletePanel");
    screen.SetActive(false);
    screens.RandomCardScreen = &screen;
    screens.GiveCardOnLevelComplete = setUp.GivesCardOn(playedLevel);
    return screen;
}

}  // namespace bc::scenes
