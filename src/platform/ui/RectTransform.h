#pragma once
// Where a UI element sits, relative to its parent's rectangle (the nearest
// ancestor RectTransform, or the screen for the canvas root). Anchors and
// pivot are fractions of the parent; positions and sizes are in reference
// pixels (a 1280x720 canvas), scaled by the canvas to the real screen. The
// object's localScale scales the rectangle about its pivot.
#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Rect.h"

namespace bc {

class Canvas;

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;  // pivot offset from the anchor point
    Vector2 sizeDelta{100, 100};  // size beyond the anchors' span

    // Screen pixels, origin bottom left.
    Rect worldRect() const;
    // The canvas this element belongs to (nearest ancestor), if any.
    Canvas* canvas() const;
    // Fills the parent exactly.
    void Stretch();
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin = min;
        anchorMax = max;
    }
};

// The anchoring rule on its own: `parent` in screen pixels, `scale` screen
// pixels per reference pixel.
Rect ResolveRect(const Rect& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
                 Vector2 sizeDelta, float scale);
// Scales a rectangle about the point at `pivot` (fractions of it).
Rect ScaleRectAbout(const Rect& r, Vector2 pivot, Vector2 scale);

}  // namespace bc
