/*
 * Assembles the garage's controls from child objects and components, and returns references or
 * pointers into the tree the parent holds. Themed pieces carry a colour role for the theme to
 * apply, while bars, prices and item buttons set fixed colours. Decorative images switch off
 * raycastTarget so that clicks reach the control beneath them. Children are drawn in the order
 * they are made, so reordering the creation steps changes what covers what.
 */
#include "scenes/GarageWidgets.h"

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/GarageSprites.h"
#include "scenes/HudSprites.h"
#include "scenes/MenuSprites.h"
#include "scenes/UiBuild.h"

namespace bc::scenes::GarageWidgets {
namespace {
constexpr Vector2 kLeft{0, 0.5f};

// A white rounded face for the theme to tint, as the menus' buttons and
// cards have; large ones painted at half size and drawn scaled up.
Image& RoundedFace(GameObject& o, Vector2 size, int radius) {
    Image& face = o.AddComponent<Image>();
    // One side above 300 halves both sides and the radius, which keeps the corners in proportion.
    // A 400 by 120 face with radius 18 is painted as 200 by 60 with radius 9; a side of exactly
    // 300 stays at full size.
    const int shrink = size.x > 300 || size.y > 300 ? 2 : 1;
    face.sprite = RoundedSprite(static_cast<int>(size.x) / shrink, static_cast<int>(size.y) / shrink, radius / shrink);
    return face;
}

void Theme(GameObject& o, Role role, bool inverted = false) {
    auto& apply = o.AddComponent<UI_ColorApply>();
    apply.Type = role;
    apply.Inverted = inverted;
}

Image& Fill(GameObject& o, const char* name, Color c, Vector2 anchorMax) {
    GameObject& f = o.CreateChild(name);
    auto& rect = f.AddComponent<RectTransform>();
    rect.Stretch();
    // Set after Stretch so that the caller's value is the one that holds.
    rect.anchorMax = anchorMax;
    Image& image = f.AddComponent<Image>();
    image.color = c;
    image.raycastTarget = false;
    return image;
}
}  // namespace

GameObject& Backing(GameObject& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size, Role role,
                    float alpha) {
    GameObject& o = parent.CreateChild(name);
    Place(o, anchor, position, size);
    RoundedFace(o, size, 18).color = Color{0.1f, 0.1f, 0.12f, alpha};
    // The theme colours the backing; its own alpha keeps the stage in view.
    Theme(o, role);
    return o;
}

Button& ThemedButton(GameObject& parent, const char* name, const char* caption, Vector2 anchor, Vector2 position,
                     Vector2 size, Role role) {
    GameObject& o = parent.CreateChild(name);
    Place(o, anchor, position, size);
    // The corner radius follows the height: a button 60 high gets 15.
    RoundedFace(o, size, static_cast<int>(size.y * 0.25f));
    Button& b = o.AddComponent<Button>();
    Theme(o, role);
    Text& text = Caption(o, caption, 26);
    text.fontStyle = FontStyle::Bold;
    // The caption is an object of its own, so it needs its own role as well as the one on the
    // face.
    Theme(text.gameObject(), role);
    return b;
}

Text& ThemedLabel(GameObject& parent, const char* name, const char* text, Vector2 anchor, Vector2 position,
                  Vector2 size, int fontSize, TextAnchor align) {
    GameObject& o = parent.CreateChild(name);
    Place(o, anchor, position, size);
    Text& t = o.AddComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.alignment = align;
    Theme(o, Role::Main);
    return t;
}

Slider& StageBar(GameObject& parent, const char* name, Vector2 position, Vector2 size, float lo, float hi) {
    GameObject& bar = parent.CreateChild(name);
    Place(bar, kCentre, position, size);
    Image& track = bar.AddComponent<Image>();
    track.color = Color{1, 1, 1, 0.18f};
    track.raycastTarget = false;
    Slider& slider = bar.AddComponent<Slider>();
    // The bar only displays a value, so it takes no input. A slider that is not interactable shows
    // its disabled colour, and white keeps that from dimming the bar. The value is left for the
    // caller to set.
    slider.interactable = false;
    slider.colors.disabledColor = Color::white();
    slider.minValue = lo;
    slider.maxValue = hi;
    Image& fill = Fill(bar, "Fill", Color{0.96f, 0.63f, 0.14f, 1}, {1, 1});
    slider.fillRect = fill.gameObject().GetComponent<RectTransform>();
    return slider;
}

// The group is 70 high, from -35 to 35 around its centre. The label spans 3 to 33 and the track
// -25 to -3, while the taller handle reaches from -31 to 3 and just meets the label's lower edge.
Slider& TuningSlider(GameObject& parent, const char* groupName, const char* label, Vector2 position, float lo,
                     float hi) {
    GameObject& group = parent.CreateChild(groupName);
    Place(group, kCentre, position, {320, 70});
    ThemedLabel(group, "Label", label, kCentre, {0, 18}, {320, 30}, 22);
    GameObject& o = group.CreateChild("Slider");
    Place(o, kCentre, {0, -14}, {300, 22});
    // Unlike the bar's track, this one stays a raycast target, so a press on it can reach the
    // slider. The fill and the knob let presses through to it.
    o.AddComponent<Image>().color = Color{1, 1, 1, 0.22f};
    Slider& slider = o.AddComponent<Slider>();
    slider.minValue = lo;
    slider.maxValue = hi;
    slider.value = lo;
    Image& fill = Fill(o, "Fill", Color{0.96f, 0.63f, 0.14f, 1}, {1, 1});
    slider.fillRect = fill.gameObject().GetComponent<RectTransform>();
    GameObject& handle = o.CreateChild("Handle");
    Place(handle, kLeft, {0, 0}, {22, 34});
    Image& knob = handle.AddComponent<Image>();
    knob.color = Color::white();
    knob.raycastTarget = false;
    slider.handleRect = handle.GetComponent<RectTransform>();
    return slider;
}

PriceTag Price(GameObject& parent, const char* name, Vector2 position, int fontSize, float width) {
    GameObject& o = parent.CreateChild(name);
    // Shifts the text left as it widens, so its right edge stays 65 right of the position and the
    // coin never has to move. At width 200 the centre moves 35 left and the text spans -135 to 65;
    // the coin's left edge is at 69.
    Place(o, kCentre, position - Vector2{(width - 130) * 0.5f, 0}, {width, 34});
    Text& t = o.AddComponent<Text>();
    t.fontSize = fontSize;
    t.fontStyle = FontStyle::Bold;
    t.alignment = TextAnchor::MiddleRight;
    t.color = Color{1, 0.86f, 0.35f, 1};
    // The coin is a sibling of the text, not a child, so hiding the text leaves it showing. That
    // is why both are returned.
    GameObject& coin = parent.CreateChild((std::string(name) + "Coin").c_str());
    Place(coin, kCentre, position + Vector2{84, 0}, {30, 30});
    Image& icon = coin.AddComponent<Image>();
    icon.sprite = CoinSprite(64);
    icon.raycastTarget = false;
    return {&t, &coin};
}

// Stacks frame, swatch, optional picture, padlock and ring in that order. The images over the
// frame ignore raycasts, so the frame takes the click for the button.
ItemButton Item(GameObject& parent, const char* name, Vector2 position, float side,
                const std::shared_ptr<Texture>& picture) {
    GameObject& o = parent.CreateChild(name);
    Place(o, kCentre, position, {side, side});
    o.AddComponent<Image>().color = Color{0.85f, 0.85f, 0.88f, 1};  // the frame
    Button& b = o.AddComponent<Button>();
    GameObject& swatch = o.CreateChild("Swatch");
    // Leaves 6 of the frame visible on each side.
    Place(swatch, kCentre, {0, 0}, {side - 12, side - 12});
    swatch.AddComponent<Image>().raycastTarget = false;
    if (picture) {  // over the swatch, under the padlock
        GameObject& shown = o.CreateChild("Picture");
        // With a side of 100 the picture is 72 square and raised by 8, spanning -28 to 44, so its
        // top meets the swatch's edge.
        Place(shown, kCentre, {0, side * 0.08f}, {side * 0.72f, side * 0.72f});
        Image& image = shown.AddComponent<Image>();
        image.sprite = picture;
        image.raycastTarget = false;
    }
    GameObject& padlock = o.CreateChild("Lock");
    // Sits in the upper right corner and pokes slightly past the frame: with a side of 100 it
    // spans 3 to 53 both ways. It starts visible, so the caller must hide it for an unlocked item.
    Place(padlock, kCentre, {side * 0.28f, side * 0.28f}, {side * 0.5f, side * 0.5f});
    Image& lockImage = padlock.AddComponent<Image>();
    lockImage.sprite = PadlockSprite(64);
    lockImage.raycastTarget = false;
    GameObject& chosen = o.CreateChild("Chosen");
    Place(chosen, kCentre, {0, 0}, {side + 10, side + 10});
    Image& ring = chosen.AddComponent<Image>();
    ring.sprite = RingSprite(static_cast<int>(side) + 10, static_cast<int>(side) + 10, 8, 4);
    ring.color = Color{1, 0.86f, 0.35f, 1};
    ring.raycastTarget = false;
    // Hidden until the item is chosen. The ring is not among the returned pointers, so it has to
    // be reached through the button's object.
    chosen.SetActive(false);
    GameObject& price = o.CreateChild("Price");
    // Hangs below the frame: with a side of 100 the frame ends at -50 and the text spans -79 to
    // -53. Rows of items need room for it.
    Place(price, kCentre, {0, -side * 0.5f - 16}, {side + 30, 26});
    Text& t = price.AddComponent<Text>();
    t.fontSize = 20;
    t.fontStyle = FontStyle::Bold;
    t.alignment = TextAnchor::MiddleCenter;
    t.color = Color{1, 0.86f, 0.35f, 1};
    return {&b, &padlock, &t};
}

}  // namespace bc::scenes::GarageWidgets
