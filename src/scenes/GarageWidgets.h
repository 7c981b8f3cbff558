#pragma once
// The garage panel's pieces: themed buttons, stage bars, tuning sliders,
// prices with a coin icon, and item buttons with a swatch and a padlock.
#include <memory>

#include "garage/UI_ColorApply.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector2.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace bc::scenes::GarageWidgets {

using Role = UI_ColorApply::ContentType;

// A panel background that follows the theme.
GameObject& Backing(GameObject& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size,
                    Role role = Role::Main, float alpha = 0.88f);
// A button with a caption; button and caption follow the theme.
Button& ThemedButton(GameObject& parent, const char* name, const char* caption, Vector2 anchor, Vector2 position,
                     Vector2 size = {220, 64}, Role role = Role::Secondary);
// A label whose colour follows the theme.
Text& ThemedLabel(GameObject& parent, const char* name, const char* text, Vector2 anchor, Vector2 position,
                  Vector2 size, int fontSize, TextAnchor align = TextAnchor::MiddleLeft);
// A read-only bar from `lo` to `hi`: the upgrade's effect at its stage.
Slider& StageBar(GameObject& parent, const char* name, Vector2 position, Vector2 size, float lo, float hi);
// A slider in a group of its own (the group is what the panel hides), with
// its label above it.
Slider& TuningSlider(GameObject& parent, const char* groupName, const char* label, Vector2 position, float lo,
                     float hi);

struct PriceTag {
    Text* text;
    GameObject* coin;
};
// A price reading right-aligned against a coin icon at its right; `width`
// grows the text leftwards from the same right edge.
PriceTag Price(GameObject& parent, const char* name, Vector2 position, int fontSize = 26, float width = 130);

struct ItemButton {
    Button* button;
    GameObject* padlock;
    Text* price;
};
// A square button: frame image first, swatch image second (its colour is
// the item's), a padlock over it and the price under it; `picture`, when
// given, is drawn over the swatch and under the padlock. Its "Chosen" ring,
// off at first, marks the item in use.
ItemButton Item(GameObject& parent, const char* name, Vector2 position, float side,
                const std::shared_ptr<Texture>& picture = {});

}  // namespace bc::scenes::GarageWidgets
