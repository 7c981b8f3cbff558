/*
 * Builds the pieces the level screens share and paints the preview pictures. A screen asks for a
 * card's place, creates the card there, and adds the page row and the pick ring, which get the
 * same pick so that they act on the same cards. The functions create objects and wire components
 * together; paging, following the pick and unlocking are left to those components. Pictures are
 * cached per environment, so cards of one environment share a texture.
 */
#include "scenes/LevelCards.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "menus/LevelCardStars.h"
#include "menus/LevelSelectionButton.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/HudSprites.h"
#include "scenes/MenuSprites.h"
#include "scenes/MenuTheme.h"
#include "scenes/MenuUi.h"
#include "scenes/UiBuild.h"
#include "scenes/dressing/EnvironmentLook.h"

namespace bc::scenes {

// The level wraps at the page size, so cards of different pages share places. With 4 columns, 2
// rows and a gap of 200 by 150, level 9 takes slot 1: row 0, column 1, at (-100, 75). Row 0 is the
// top one. Both counts must be above zero, as the code divides by them.
Vector2 LevelSlot(int level, int columns, int rows, Vector2 gap) {
    const int slot = level % (columns * rows), row = slot / columns, col = slot % columns;
    return {(float(col) - float(columns - 1) / 2) * gap.x, (float(rows - 1) / 2 - float(row)) * gap.y};
}

// The paging component sits on the row it controls, and the buttons reach it by method name, so
// renaming a method means changing the strings here. Two 70-wide buttons leave 190 of the row's
// 330 for the 170-wide page text.
LevelPages& LevelPageRow(GameObject& parent, Vector2 anchor, Vector2 position, const LevelPick& pick, int perPage) {
    GameObject& row = parent.CreateChild("PageRow");
    Place(row, anchor, position, {330, 48});
    auto& pages = row.AddComponent<LevelPages>();
    pages.pick = pick;
    pages.perPage = perPage;
    pages.Controls = &row;
    MenuButtonStyle arrow;
    arrow.size = {70, 48};
    arrow.fontSize = 30;
    arrow.hasIcon = false;
    arrow.colour = MenuColours::kQuiet;
    Button& prev = MenuButton(row, "PrevPageButton", "<", {0, 0.5f}, {35, 0}, arrow);
    Bind(prev, pages, "LevelPages", "PrevPage");
    Button& next = MenuButton(row, "NextPageButton", ">", {1, 0.5f}, {-35, 0}, arrow);
    Bind(next, pages, "LevelPages", "NextPage");
    pages.PrevPageButton = &prev.gameObject();
    pages.NextPageButton = &next.gameObject();
    pages.PageText = &MenuLabel(row, "PageText", "Page 1 / 1", kCentre, {0, 0}, {170, 44}, 24);
    return pages;
}

void LevelPickRing(GameObject& parent, const LevelPick& pick, Vector2 cardSize, bool themed) {
    GameObject& frame = parent.CreateChild("PickFrame");
    Place(frame, kCentre, {0, 0}, cardSize);
    Image& ring = frame.AddComponent<Image>();
    ring.sprite = RingSprite(static_cast<int>(cardSize.x) + 14, static_cast<int>(cardSize.y) + 14, 24, 5);
    ring.color = MenuColours::kAccent;
    if (themed) FollowTheme(frame, MenuRole::Secondary);
    // The ring lies over the card, so it must let taps through to it.
    ring.raycastTarget = false;
    auto& follow = parent.AddComponent<LevelPickFrame>();
    follow.pick = pick;
    follow.frame = &frame;
}

// Creation order is drawing order: number, stars, then the lock, whose shade has to cover the
// rest. Sizes derive from the card's height, so a card scales as a whole.
GameObject& LevelCard(GameObject& parent, int level, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject& card = parent.CreateChild("Level" + std::to_string(level + 1));
    Place(card, anchor, position, size);
    Image& face = card.AddComponent<Image>();
    face.sprite = RoundedSprite(static_cast<int>(size.x), static_cast<int>(size.y), 20);
    face.color = MenuColours::kButton;
    card.AddComponent<Button>();
    auto& info = card.AddComponent<LevelSelectionButton>();
    info.LevelSprite = LevelPicture(level);

    Text& number = MenuLabel(card, "Number", std::to_string(level + 1), kCentre, {0, size.y * 0.12f},
                             {size.x, size.y * 0.6f}, static_cast<int>(size.y * 0.42f));
    number.fontStyle = FontStyle::Bold;
    info.t = &number;

    GameObject& starRow = card.CreateChild("Stars");
    Place(starRow, {0.5f, 0}, {0, size.y * 0.2f}, {size.x, size.y * 0.3f});
    auto& stars = starRow.AddComponent<LevelCardStars>();
    stars.Level = level;
    const float starSize = size.y * 0.24f;
    for (int i = 0; i < 3; ++i) {
        const Vector2 at{(float(i) - 1) * starSize * 1.05f, 0};
        // The dark slot comes first and the earned star lands on the same spot, hiding it when
        // shown. Only the earned ones are listed, left to right.
        for (const bool earned : {false, true}) {
            GameObject& s = starRow.CreateChild((earned ? "Star" : "Slot") + std::to_string(i + 1));
            Place(s, kCentre, at, {starSize, starSize});
            Image& image = s.AddComponent<Image>();
            image.sprite = StarSprite();
            image.color = earned ? MenuColours::kAccent : Color{0.08f, 0.12f, 0.2f, 0.8f};
            image.raycastTarget = false;
            if (earned) stars.Stars.push_back(&s);
        }
    }

    GameObject& lock = card.CreateChild("Lock");
    lock.AddComponent<RectTransform>().Stretch();
    Image& shade = lock.AddComponent<Image>();
    // The face's own sprite, so the shade keeps to the card's rounded corners.
    shade.sprite = face.sprite;
    shade.color = Color{0.03f, 0.04f, 0.06f, 0.72f};
    GameObject& padlock = lock.CreateChild("Icon");
    // Below the number, where a playable card shows its stars: the number
    // stays readable through the shade.
    Place(padlock, kCentre, {0, -size.y * 0.28f}, {size.y * 0.34f, size.y * 0.34f});
    Image& icon = padlock.AddComponent<Image>();
    icon.sprite = IconSprite(MenuIcon::Lock);
    icon.color = Color{0.85f, 0.87f, 0.9f, 1};
    icon.raycastTarget = false;
    info.Lock = &lock;
    return card;
}

namespace {
// Picks each pixel's colour by height, row 0 at the bottom: sky above the far ridge, hazy hills
// down to the near ridge, then ground with the track on it. The seed shifts the waves, so
// environments differ in outline as well as colour.
std::shared_ptr<Texture> PaintLandscape(const EnvironmentLook& look, int seed) {
    constexpr int w = 256, h = 160;
    std::vector<Color32> pixels(std::size_t(w) * std::size_t(h));
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const float x = float(i) / float(w), y = float(j) / float(h);
            // Stays between 0.42 and 0.68, so the sky blend's divisor, 1 - far, never nears zero.
            const float far =
                0.55f + 0.08f * std::sin(x * 9 + float(seed)) + 0.05f * std::sin(x * 23 + 2.0f * float(seed));
            const float near = 0.35f + 0.07f * std::sin(x * 5 + 1.5f * float(seed)) + 0.03f * std::sin(x * 31);
            // Distance outside the track's edge, negative on it. The track narrows with height and
            // drifts left: at y = 0 it is centred on 0.57 with a half width of 0.175, at y = 0.35
            // it closes to a point at 0.5. The 0.02 allowed below keeps its far end visible.
            const float track = std::fabs(x - 0.5f - 0.2f * (0.35f - y)) - (0.35f - y) * 0.5f;
            Color c;
            if (y > far) c = Color::Lerp(look.horizonColor, look.skyTint, (y - far) / (1 - far));
            else if (y > near) c = Color::Lerp(look.terrainHigh, look.fogColor, 0.35f);
            else if (y < 0.35f && track < 0.02f) c = look.terrainRoute;
            else c = Color::Lerp(look.terrainLow, look.terrainHigh, y / 0.35f * 0.5f);
            c.a = 1;
            pixels[std::size_t(j * w + i)] = c.ToBytes();
        }
    auto tex = Texture::FromPixels(w, h, std::move(pixels));
    tex->wrapMode = WrapMode::Clamp;
    return tex;
}
}  // namespace

std::shared_ptr<Texture> LevelPicture(int level) {
    static std::array<std::shared_ptr<Texture>, kEnvironmentCount> kept;
    const int environment = EnvironmentForLevel(level);
    // The clamp keeps the index inside the array. The slot is a reference, so the first request's
    // painting stays for later calls.
    auto& slot = kept[static_cast<std::size_t>(Mathf::Clamp(environment, 0, kEnvironmentCount - 1))];
    if (!slot) slot = PaintLandscape(BuiltInEnvironment(environment), environment);
    return slot;
}

}  // namespace bc::scenes
