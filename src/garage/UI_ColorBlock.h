#pragma once
// One interface theme: four colours the theme appliers colour their
// elements with, by role.
#include "platform/math/Color.h"

namespace bc {

struct UI_ColorBlock {
    Color MainColor = Color::white();
    Color SecondaryColor = Color::white();
    Color TextColor = Color::black();
    Color SecondaryTextColor = Color::black();
};

}  // namespace bc
