#pragma once
// The menus' look: rounded, tinted button faces with an icon and a caption,
// cards behind groups of controls, sliders and drop-downs in the same
// style, and buttons bound to a component's operation by its name, so the
// automation can list what each button does.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/MenuSprites.h"

namespace bc::scenes {

namespace MenuColours {
inline constexpr Color kPlay{0.2f, 0.62f, 0.26f, 1};
inline constexpr Color kButton{0.16f, 0.33f, 0.52f, 1};
inline constexpr Color kQuiet{0.24f, 0.27f, 0.32f, 1};
inline constexpr Color kDanger{0.7f, 0.22f, 0.18f, 1};
inline constexpr Color kCard{0.07f, 0.09f, 0.12f, 0.82f};
inline constexpr Color kAccent{1.0f, 0.78f, 0.2f, 1};
inline constexpr Color kText{0.96f, 0.97f, 1.0f, 1};
}  // namespace MenuColours

struct MenuButtonStyle {
    Vector2 size{340, 84};
    Color colour = MenuColours::kButton;
    int fontSize = 34;
    bool hasIcon = true;
    MenuIcon icon = MenuIcon::Play;
};

MenuButtonStyle ButtonLook(MenuIcon icon, Color colour, Vector2 size = {340, 84});

// A button "name" under `parent`, centred `position` from `anchor`; children
// "Icon" (when it has one) and "Text" (the caption).
Button& MenuButton(GameObject& parent, const char* name, const char* caption, Vector2 anchor, Vector2 position,
                   const MenuButtonStyle& style);
// A round icon-only button (links, sound).
Button& IconButton(GameObject& parent, const char* name, MenuIcon icon, Vector2 anchor, Vector2 position,
                   float diameter, Color colour);
// A dark rounded card.
GameObject& Card(GameObject& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size,
                 Color colour = MenuColours::kCard);
Text& MenuLabel(GameObject& parent, const char* name, const std::string& text, Vector2 anchor, Vector2 position,
                Vector2 size, int fontSize, TextAnchor alignment = TextAnchor::MiddleCenter);
// A slider with its track, fill and handle.
Slider& MenuSlider(GameObject& parent, const char* name, Vector2 anchor, Vector2 position, float width, float min,
                   float max);
Dropdown& MenuDropdown(GameObject& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size);

// Runs `operation` of `target` by name when the button is pressed; the
// listener is named "Type.operation".
void Bind(Button& button, Component& target, const char* typeName, const char* operation);

}  // namespace bc::scenes
