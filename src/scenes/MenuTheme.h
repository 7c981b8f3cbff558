#pragma once
// The main menu's painted controls follow the interface theme that the
// garage publishes: a button's face takes the theme's surface colour of its
// role and its caption the role's text colour; labels and cards likewise.
#include "garage/UI_ColorApply.h"
#include "platform/ui/Button.h"

namespace bc::scenes {

using MenuRole = UI_ColorApply::ContentType;

// The face is drawn white under the button's tint, so the theme's colour
// is the colour seen; the caption child ("Text") follows too.
Button& FollowTheme(Button& button, MenuRole role);
// A label's text or a card's image.
GameObject& FollowTheme(GameObject& element, MenuRole role);

}  // namespace bc::scenes
