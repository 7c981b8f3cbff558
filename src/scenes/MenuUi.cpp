/*
 * Builds the menus' controls as small trees of child objects and hands back the component or
 * object the caller goes on to set up. A builder creates a child, places it by anchor, position
 * and size, and gives a painted body to those that have one through Face. In a run that is not
 * shown the objects, rectangles and texts are still made, so the tree is the same with or without
 * sprites. Bind then joins a finished button to a component's operation.
 */
#include "scenes/MenuUi.h"

#include <cmath>

#include "menus/ImageAlphaHitThreshold.h"
#include "platform/core/Log.h"
#include "platform/core/Presentation.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/UiBuild.h"

namespace bc::scenes {
namespace {
// Large faces (cards, bars) are painted at half size and drawn scaled up:
// a quarter of the painting, and a rounded edge stays smooth when filtered.
// A run nobody sees leaves them unpainted, unless taps are tested against
// the painted shape (`hitByShape`): the others are pressed by their rectangle.
Image& Face(GameObject& o, Vector2 size, Color colour, int radius, bool hitByShape = false) {
    Image& face = o.AddComponent<Image>();
    // Either side above 300 halves both sides and the radius, in whole numbers: a 340 x 84 button
    // with radius 25 is painted 170 x 42 with radius 12. Exactly 300 is still painted at full
    // size.
    const int shrink = size.x > 300 || size.y > 300 ? 2 : 1;
    if (hitByShape || Presentation::Shown())
        face.sprite =
            RoundedSprite(static_cast<int>(size.x) / shrink, static_cast<int>(size.y) / shrink, radius / shrink);
    face.color = colour;
    return face;
}
}  // namespace

// The font size and hasIcon keep the struct's defaults, so a look made here has its icon; a
// caption-only button needs hasIcon cleared afterwards.
MenuButtonStyle ButtonLook(MenuIcon icon, Color colour, Vector2 size) {
    MenuButtonStyle s;
    s.icon = icon;
    s.colour = colour;
    s.size = size;
    return s;
}

Button& MenuButton(GameObject& parent, const char* name, const char* caption, Vector2 anchor, Vector2 position,
                   const MenuButtonStyle& style) {
    GameObject& o = parent.CreateChild(name);
    Place(o, anchor, position, style.size);
    // The corner radius follows the height, not the width, so buttons of one height match: 84
    // gives 25.
    Face(o, style.size, style.colour, static_cast<int>(style.size.y * 0.3f));
    Button& button = o.AddComponent<Button>();
    const float iconSize = style.size.y * 0.62f;
    float textLeft = 18;
    if (style.hasIcon) {
        GameObject& icon = o.CreateChild("Icon");
        auto& rect = Place(icon, {0, 0.5f}, {style.size.y * 0.55f, 0}, {iconSize, iconSize});
        (void)rect;
        Image& image = icon.AddComponent<Image>();
        if (Presentation::Shown()) image.sprite = IconSprite(style.icon);
        image.raycastTarget = false;
        // The icon is centred at 0.55 of the height and 0.62 wide, so it ends at 0.86; starting
        // the caption at 0.95 leaves a small gap.
        textLeft = style.size.y * 0.95f;
    }
    GameObject& label = o.CreateChild("Text");
    auto& rect = label.AddComponent<RectTransform>();
    rect.Stretch();
    // The stretched rectangle is narrowed by both margins, then shifted by half their difference.
    // With an icon on a 340 x 84 button textLeft is 79.8: the width shrinks by 97.8 and the centre
    // moves 30.9 right, so the text runs from 79.8 to 322, 18 short of the right edge. Without an
    // icon the margins are equal and the shift is 0.
    rect.sizeDelta = {-textLeft - 18, 0};
    rect.anchoredPosition = {(textLeft - 18) / 2, 0};
    Text& text = label.AddComponent<Text>();
    text.text = caption;
    text.fontSize = style.fontSize;
    text.fontStyle = FontStyle::Bold;
    text.color = MenuColours::kText;
    text.alignment = style.hasIcon ? TextAnchor::MiddleLeft : TextAnchor::MiddleCenter;
    text.wrap = false;
    return button;
}

Button& IconButton(GameObject& parent, const char* name, MenuIcon icon, Vector2 anchor, Vector2 position,
                   float diameter, Color colour) {
    GameObject& o = parent.CreateChild(name);
    Place(o, anchor, position, {diameter, diameter});
    // A radius of half the side turns the square into a disc. The shape is asked for even in an
    // unseen run because the hit test below reads it.
    Face(o, {diameter, diameter}, colour, static_cast<int>(diameter / 2), true);
    o.AddComponent<ImageAlphaHitThreshold>();  // a tap beside the disc, in its square's corner, misses
    Button& button = o.AddComponent<Button>();
    GameObject& iconObject = o.CreateChild("Icon");
    Place(iconObject, kCentre, {0, 0}, {diameter * 0.7f, diameter * 0.7f});
    Image& image = iconObject.AddComponent<Image>();
    if (Presentation::Shown()) image.sprite = IconSprite(icon);
    image.raycastTarget = false;
    return button;
}

GameObject& Card(GameObject& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size, Color colour) {
    GameObject& o = parent.CreateChild(name);
    Place(o, anchor, position, size);
    Face(o, size, colour, 28);
    return o;
}

Text& MenuLabel(GameObject& parent, const char* name, const std::string& text, Vector2 anchor, Vector2 position,
                Vector2 size, int fontSize, TextAnchor alignment) {
    GameObject& o = parent.CreateChild(name);
    Place(o, anchor, position, size);
    Text& label = o.AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = MenuColours::kText;
    label.alignment = alignment;
    return label;
}

Slider& MenuSlider(GameObject& parent, const char* name, Vector2 anchor, Vector2 position, float width, float min,
                   float max) {
    GameObject& o = parent.CreateChild(name);
    Place(o, anchor, position, {width, 44});
    Image& hit = o.AddComponent<Image>();  // the whole row takes presses
    // Zero alpha keeps the row invisible; the image is there only to be hit, which makes the
    // 14-high track easier to press.
    hit.color = Color{0, 0, 0, 0};
    Slider& slider = o.AddComponent<Slider>();
    slider.minValue = min;
    slider.maxValue = max;
    GameObject& track = o.CreateChild("Track");
    Place(track, kCentre, {0, 0}, {width, 14});
    Face(track, {width, 14}, Color{0.2f, 0.22f, 0.26f, 1}, 7);
    GameObject& fill = track.CreateChild("Fill");
    auto& fillRect = fill.AddComponent<RectTransform>();
    fillRect.SetAnchors({0, 0}, {1, 1});
    fillRect.sizeDelta = {0, 0};
    // The fill and the handle take no raycasts, so they don't come between a press and the row.
    Face(fill, {width, 14}, MenuColours::kAccent, 7).raycastTarget = false;
    GameObject& handle = track.CreateChild("Handle");
    auto& handleRect = Place(handle, {0, 0.5f}, {0, 0}, {36, 36});
    Face(handle, {36, 36}, Color{1, 1, 1, 1}, 18).raycastTarget = false;
    slider.fillRect = &fillRect;
    slider.handleRect = &handleRect;
    return slider;
}

Dropdown& MenuDropdown(GameObject& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject& o = parent.CreateChild(name);
    Place(o, anchor, position, size);
    Face(o, size, MenuColours::kQuiet, 14);
    Dropdown& dropdown = o.AddComponent<Dropdown>();
    dropdown.itemHeight = 44;
    GameObject& label = o.CreateChild("Label");
    label.AddComponent<RectTransform>().Stretch();
    Text& text = label.AddComponent<Text>();
    text.fontSize = 28;
    text.color = MenuColours::kText;
    text.alignment = TextAnchor::MiddleCenter;
    dropdown.captionText = &text;
    return dropdown;
}

void Bind(Button& button, Component& target, const char* typeName, const char* operation) {
    // The listener can outlive the target, so it holds a Ref and a press after the target is gone
    // does nothing. The operation's name is copied into a string for the same reason: the caller's
    // characters need not last.
    const Ref<Component> t(&target);
    const std::string op = operation;
    // Binding adds a listener, so one button can carry several operations, as the card screen's
    // pick area does.
    button.onClick.AddListener(
        [t, op] {
            if (Component* c = t.get())
                if (!c->ReceiveMessage(op)) Log::Warning("A button is bound to the unknown operation " + op);
        },
        std::string(typeName) + "." + operation);
}

}  // namespace bc::scenes
