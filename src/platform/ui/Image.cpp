/*
 * Sizes an image to its sprite and decides whether a pointer hits it, optionally by the sprite's
 * alpha.
 */
#include "platform/ui/Image.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace bc {

void Image::SetNativeSize() {
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt || !sprite) return;
    // Native size is in reference pixels: one sprite pixel per reference pixel.
    rt->anchorMax = rt->anchorMin;
    // With the anchors collapsed to one point their span is 0, so sizeDelta is the whole size.
    rt->sizeDelta = {float(sprite->width), float(sprite->height)};
}

bool Image::HitTest(const Rect& rect, Vector2 p) const {
    if (!rect.Contains(p)) return false;
    if (alphaHitTestMinimumThreshold <= 0 || !sprite || rect.width <= 0 || rect.height <= 0) return true;
    // A pointer 50 pixels into a 200 pixel wide rectangle gives u = 0.25, column 16 of a 64 pixel
    // sprite.
    const float u = (p.x - rect.x) / rect.width, v = (p.y - rect.y) / rect.height;
    const Color32 c = sprite->GetPixel(int(u * float(sprite->width)), int(v * float(sprite->height)));
    return float(c.a) / 255.0f >= alphaHitTestMinimumThreshold;
}

}  // namespace bc
