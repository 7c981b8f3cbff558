#pragma once
// The root of a UI layer drawn over the 3D view. Canvases draw in ascending
// sortingOrder (equal orders: the one enabled later on top). Sizes scale with
// the screen from a reference resolution, blending width and height match.
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Rect.h"

namespace bc {

class Canvas : public Component {
public:
    int sortingOrder = 0;
    Vector2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0.5f;  // 0 = follow width, 1 = follow height

    // Screen pixels per reference pixel for a screen of this size.
    float ScaleFor(float screenWidth, float screenHeight) const;
    float scaleFactor() const;
    Rect screenRect() const;

    // Enabled canvases, in draw order (bottom first).
    static void GetCanvasesInDrawOrder(std::vector<Canvas*>& out);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bc
