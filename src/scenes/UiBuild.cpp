/*
 * Creates the objects of a retained UI, giving each a rect before its image, text or button. Rects
 * come in two kinds: Place pins one of a fixed size to a point of the parent, and Stretch makes
 * one fill it. CaptionButton combines both, a placed box with a stretched Caption inside. Except
 * for Panel, the builders return the component they set up, so the caller can go on adjusting it.
 */
#include "scenes/UiBuild.h"

#include <utility>

namespace bc::scenes {

RectTransform& Place(GameObject& o, Vector2 anchor, Vector2 position, Vector2 size) {
    auto& rect = o.AddComponent<RectTransform>();
    // Both anchors are the same point, so sizeDelta is the rect's whole size and does not grow
    // with the parent. With anchor {0.5, 0}, position {0, 90} and size {480, 18}, the rect spans
    // 81 to 99 above the parent's bottom edge.
    rect.SetAnchors(anchor, anchor);
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

Image& Picture(GameObject& parent, const char* name, std::shared_ptr<Texture> sprite, Vector2 anchor,
               Vector2 position, Vector2 size) {
    GameObject& o = parent.CreateChild(name);
    Place(o, anchor, position, size);
    Image& image = o.AddComponent<Image>();
    image.sprite = std::move(sprite);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

GameObject& Panel(GameObject& parent, const char* name) {
    GameObject& panel = parent.CreateChild(name);
    panel.AddComponent<RectTransform>().Stretch();
    return panel;
}

Text& Label(GameObject& parent, const char* name, const char* text, Vector2 anchor, Vector2 position, int fontSize) {
    GameObject& o = parent.CreateChild(name);
    // The box is 600 by 50 whatever the font size, and the text is centred in it.
    Place(o, anchor, position, {600, 50});
    Text& label = o.AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = TextAnchor::MiddleCenter;
    return label;
}

Text& Caption(GameObject& parent, const char* text, int fontSize) {
    GameObject& o = parent.CreateChild("Text");
    o.AddComponent<RectTransform>().Stretch();
    Text& caption = o.AddComponent<Text>();
    caption.text = text;
    caption.fontSize = fontSize;
    caption.alignment = TextAnchor::MiddleCenter;
    return caption;
}

Button& CaptionButton(GameObject& parent, const char* name, const char* caption, Vector2 anchor, Vector2 position) {
    GameObject& o = parent.CreateChild(name);
    Place(o, anchor, position, {220, 70});
    o.AddComponent<Image>().color = Color{0.15f, 0.15f, 0.15f, 0.85f};
    Button& button = o.AddComponent<Button>();
    Caption(o, caption);
    return button;
}

}  // namespace bc::scenes
