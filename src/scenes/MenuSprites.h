#pragma once
// The menus' sprites, painted in code once a run: rounded panels and button
// faces (white, so an image tints them), and white icons on transparent
// ground for the buttons. Shapes have soft edges.
#include <memory>

#include "platform/render/Texture.h"

namespace bc::scenes {

enum class MenuIcon {
    Play,
    Settings,
    Back,
    Lock,
    SoundOn,
    SoundOff,
    Exit,
    Garage,
    Levels,
    Rate,
    MoreGames,
    Privacy,
    Restart,
    Home
};

// A rounded rectangle `width` x `height` pixels with corners of `radius`,
// lighter at the top, with a thin darker rim.
std::shared_ptr<Texture> RoundedSprite(int width, int height, int radius);
std::shared_ptr<Texture> IconSprite(MenuIcon icon);
// The outline of a rounded rectangle, `thickness` pixels wide, white.
std::shared_ptr<Texture> RingSprite(int width, int height, int radius, int thickness);

// Signed distance of (x, y) to a rounded box of half size (hx, hy) and
// corner radius r, centred on the origin: negative inside.
float RoundedBoxDistance(float x, float y, float hx, float hy, float r);

}  // namespace bc::scenes
