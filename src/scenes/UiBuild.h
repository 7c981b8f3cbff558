#pragma once
// Small builders for the retained UI that scene assembly uses: a rect placed
// at an anchor, a full-screen panel, a label, a button with a caption.
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace bc::scenes {

inline constexpr Vector2 kCentre{0.5f, 0.5f};
inline constexpr Vector2 kTop{0.5f, 1.0f};

// A rect of `size` reference pixels whose centre sits `position` from `anchor`.
RectTransform& Place(GameObject& o, Vector2 anchor, Vector2 position, Vector2 size);
GameObject& Panel(GameObject& parent, const char* name);
// A picture that only decorates: kept to its aspect, and the pointer passes
// through it to what lies beneath.
Image& Picture(GameObject& parent, const char* name, std::shared_ptr<Texture> sprite, Vector2 anchor,
               Vector2 position, Vector2 size);
Text& Label(GameObject& parent, const char* name, const char* text, Vector2 anchor, Vector2 position,
            int fontSize = 28);
// A centred text filling its parent: a button's or a pedal's caption.
Text& Caption(GameObject& parent, const char* text, int fontSize = 24);
Button& CaptionButton(GameObject& parent, const char* name, const char* caption, Vector2 anchor, Vector2 position);

template <class F>
Button& ActionButton(GameObject& parent, const char* name, const char* caption, Vector2 anchor, Vector2 position,
                     F action) {
    Button& button = CaptionButton(parent, name, caption, anchor, position);
    button.onClick.AddListener(action);
    return button;
}

}  // namespace bc::scenes
