/*
 * Builds the objects of the daily-reward dialogue in code: the cell for one day, the burst for a
 * paid claim, the dialogue that carries both as templates, and the menu button that asks for it.
 * The days come from Cycle, so the dialogue and DailyRewardDays agree on their number. The
 * builders hand the objects they create to DailyRewardUI, RewardShower and
 * DailyRewardDialogueHandler through those components' fields, and the behaviour lies there.
 * Presses reach the handlers by class and message name through Bind.
 */
#include "scenes/DailyRewardDialogue.h"

#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "rewards/DailyRewardDialogueHandler.h"
#include "rewards/DailyRewardTable.h"
#include "rewards/RewardShower.h"
#include "scenes/HudSprites.h"
#include "scenes/MenuUi.h"
#include "scenes/RewardSprites.h"
#include "scenes/UiBuild.h"

namespace bc::scenes {
namespace {

// The rounded faces below repeat 150 by 214, and the glow ring 168 by 232, which is this size plus
// 18, so a change here has to be made there too.
constexpr Vector2 kCellSize{150, 214};
constexpr float kCellSpacing = 14;
constexpr float kStripWidth = 1280;  // the whole screen: days slide off its edges

// Read on first use and kept for the run, so a file edited later has no effect until the next
// start.
const std::vector<DailyReward>& Cycle() {
    static const std::vector<DailyReward> days = DailyRewardTable::Read(DailyRewardTable::Path());
    return days;
}

}  // namespace

// Counts the same kept list that the dialogue copies, so an index checked against it fits the
// dialogue's Rewards.
int DailyRewardDays() { return static_cast<int>(Cycle().size()); }

Template DailyRewardCell() {
    return Template("RewardCell", [](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& cell = scene.CreateObject("RewardCell", parent);
        cell.AddComponent<RectTransform>().sizeDelta = kCellSize;
        Image& face = cell.AddComponent<Image>();
        face.sprite = RoundedSprite(150, 214, 18);
        face.color = Color{0.14f, 0.24f, 0.4f, 1};
        auto& ui = cell.AddComponent<DailyRewardUI>();
        Text& heading = MenuLabel(cell, "Heading", "Day", kTop, {0, -24}, {140, 36}, 26);
        heading.fontStyle = FontStyle::Bold;
        ui.Heading = &heading;
        GameObject& icon = cell.CreateChild("Icon");
        Place(icon, kCentre, {0, 12}, {84, 84});
        ui.Icon = &icon.AddComponent<Image>();
        Text& amount = MenuLabel(cell, "Ammount", "0", kCentre, {0, -56}, {140, 40}, 32);
        amount.fontStyle = FontStyle::Bold;
        amount.color = MenuColours::kAccent;
        ui.Ammount = &amount;
        Text& name = MenuLabel(cell, "Name", "Coins", kCentre, {0, -86}, {140, 28}, 20);
        ui.Name = &name;
        GameObject& claimed = Panel(cell, "Claimed");
        Image& shade = claimed.AddComponent<Image>();
        shade.sprite = RoundedSprite(150, 214, 18);
        shade.color = Color{0.02f, 0.05f, 0.08f, 0.62f};
        GameObject& tick = claimed.CreateChild("Tick");
        Place(tick, kCentre, {0, 10}, {96, 96});
        Image& tickImage = tick.AddComponent<Image>();
        tickImage.sprite = TickSprite();
        tickImage.color = Color{0.35f, 0.9f, 0.4f, 1};
        claimed.SetActive(false);
        ui.Claimed = &claimed;
        return cell;
    });
}

Template RewardPaidEffect() {
    return Template("RewardPaidEffect", [](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& root = scene.CreateObject("RewardPaidEffect", parent);
        // Above the dialogue's 20, so the burst plays in front of it.
        root.AddComponent<Canvas>().sortingOrder = 30;
        auto& shower = root.AddComponent<RewardShower>();
        // Both pictures are given because the kind is known only when Play is called.
        shower.CoinsSprite = CoinSprite();
        shower.DiamondsSprite = DiamondSprite();
        GameObject& area = Panel(root, "Area");
        for (int i = 0; i < 24; ++i) {
            GameObject& piece = area.CreateChild("Piece");
            // Four rows of six in a tight block, centred sideways: piece 0 sits at x −35 and piece
            // 5 at 35, while piece 8 is at −7, 10.
            Place(piece, {0.5f, 0.3f}, {static_cast<float>((i % 6) * 14 - 35), static_cast<float>(i / 6 * 10)},
                  {56, 56});
            Image& image = piece.AddComponent<Image>();
            // The pieces take no presses, so the burst does not block the buttons it flies over.
            image.raycastTarget = false;
            shower.Pieces.push_back(&image);
        }
        Text& amount = MenuLabel(area, "Amount", "+0", kCentre, {0, 60}, {600, 110}, 84);
        amount.fontStyle = FontStyle::Bold;
        amount.color = MenuColours::kAccent;
        shower.AmountText = &amount;
        return root;
    });
}

void AddDailyRewardButton(GameObject& canvas, DailyRewardsHandler& handler) {
    // The button belongs to the MainMenu panel when the canvas has one, and so hides with it;
    // otherwise it sits on the canvas itself.
    GameObject* mainPanel =
        canvas.transform().Find("MainMenu") ? &canvas.transform().Find("MainMenu")->gameObject() : &canvas;
    MenuButtonStyle style = ButtonLook(MenuIcon::Levels, MenuColours::kPlay, {220, 64});
    style.hasIcon = false;
    style.fontSize = 28;
    // Bind is given the target by name, so these strings have to match the handler's class and its
    // BC_MESSAGES entry.
    Bind(MenuButton(*mainPanel, "DailyRewardButton", "Daily Reward", {1, 1}, {-140, -140}, style), handler,
         "DailyRewardsHandler", "ShowDailyRewardScreen");
}

Template DailyRewardDialogue() {
    return Template("DailyRewardDialogue", [](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& dialogue = scene.CreateObject("DailyRewardDialogue", parent);
        dialogue.AddComponent<Canvas>().sortingOrder = 20;
        auto& handler = dialogue.AddComponent<DailyRewardDialogueHandler>();
        // A copy of the cycle: the pictures set next go into this dialogue's days and leave the
        // shared list untouched.
        handler.Rewards = Cycle();
        for (DailyReward& day : handler.Rewards)
            day.Icon = day.Reward == RewardType::Coins ? CoinSprite() : DiamondSprite();
        handler.RewardCellTemplate = DailyRewardCell();
        handler.PaidEffect = RewardPaidEffect();

        GameObject& dim = Panel(dialogue, "Dim");
        dim.AddComponent<Image>().color = Color{0, 0, 0, 0.65f};  // holds the menu behind
        // Its own opaque card: the menu's logo and buttons must not
        // read through the title and the days.
        Card(dialogue, "Card", kCentre, {0, 35}, {1250, 600}, Color{0.07f, 0.09f, 0.12f, 1});
        Text& title = MenuLabel(dialogue, "Title", "DAILY REWARDS", kTop, {0, -90}, {900, 80}, 58);
        title.fontStyle = FontStyle::Bold;
        MenuLabel(dialogue, "Subtitle", "Come back every day: the rewards grow through the week.", kTop, {0, -145},
                  {1000, 40}, 26)
            .color = Color{0.8f, 0.85f, 0.95f, 1};

        GameObject& strip = dialogue.CreateChild("Strip");
        Place(strip, kCentre, {0, 40}, {kStripWidth, kCellSize.y + 30});
        GameObject& row = strip.CreateChild("Row");
        auto& rowRect = row.AddComponent<RectTransform>();
        // Anchor and pivot at the left middle make the row's x the offset of day 1 from the
        // strip's left edge, whatever the number of days.
        rowRect.SetAnchors({0, 0.5f}, {0, 0.5f});
        rowRect.pivot = {0, 0.5f};
        const float days = static_cast<float>(handler.Rewards.size());
        // Each day takes 150 + 14, so seven need 1148 and fit the 1280 strip, while eight need
        // 1312 and run past it.
        rowRect.sizeDelta = {days * (kCellSize.x + kCellSpacing), kCellSize.y};
        auto& layout = row.AddComponent<HorizontalLayoutGroup>();
        layout.spacing = kCellSpacing;
        layout.childAlignment = TextAnchor::MiddleLeft;
        handler.RewardCellsParent = &row;

        GameObject& glow = dialogue.CreateChild("ClaimGlow");
        Place(glow, kCentre, {0, 0}, {kCellSize.x + 18, kCellSize.y + 18});
        Image& ring = glow.AddComponent<Image>();
        ring.sprite = RingSprite(168, 232, 24, 8);
        ring.color = MenuColours::kAccent;
        ring.raycastTarget = false;
        glow.SetActive(false);
        handler.ClaimObjectGlow = &glow;

        GameObject& claim = dialogue.CreateChild("Claim");
        Place(claim, kCentre, {0, -160}, {400, 110});
        Button& claimButton =
            MenuButton(claim, "ClaimButton", "CLAIM", kCentre, {0, 0}, ButtonLook(MenuIcon::Play, MenuColours::kPlay, {320, 96}));
        claimButton.mainAction = true;
        Bind(claimButton, handler, "DailyRewardDialogueHandler", "ClaimDailyReward");
        handler.Claim = &claim;

        GameObject& noClaim = dialogue.CreateChild("NoClaim");
        Place(noClaim, kCentre, {0, -160}, {600, 130});
        MenuLabel(noClaim, "Caption", "Next reward in", kCentre, {0, 34}, {600, 40}, 28);
        Text& time = MenuLabel(noClaim, "TimeDisplay", "00:00:00", kCentre, {0, -22}, {600, 70}, 60);
        time.fontStyle = FontStyle::Bold;
        time.color = MenuColours::kAccent;
        // Room made up front, so rewriting the countdown needs no new allocation up to 15
        // characters.
        time.text.reserve(15);
        handler.TimeDisplay = &time;
        // Claim and NoClaim share one place under the days, so only one may be shown at a time; a
        // new dialogue starts with Claim.
        noClaim.SetActive(false);
        handler.NoClaim = &noClaim;

        Bind(MenuButton(dialogue, "CloseButton", "Close", {1, 1}, {-130, -70},
                        ButtonLook(MenuIcon::Back, MenuColours::kQuiet, {200, 72})),
             handler, "DailyRewardDialogueHandler", "CloseButtonPressed");
        return dialogue;
    });
}

}  // namespace bc::scenes
