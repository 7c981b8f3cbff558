#pragma once
// A coloured rectangle or sprite, optionally filled partially (gauges,
// timers).
#include <memory>

#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace bc {

enum class ImageFill { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    std::shared_ptr<Texture> sprite;  // null = plain colour
    ImageFill type = ImageFill::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;  // 0..1, for Filled
    bool preserveAspect = false;
    // A pointer hits only where the sprite's alpha is at least this (0 = the
    // whole rectangle).
    float alphaHitTestMinimumThreshold = 0;

    // Sizes the RectTransform to the sprite's pixels.
    void SetNativeSize();
    bool HitTest(const Rect& rect, Vector2 p) const override;
};

}  // namespace bc
