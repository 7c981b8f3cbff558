#pragma once
// Lays the active children out left to right, each at its own sizeDelta
// (width, height), with spacing between and padding inside this rectangle.
#include <span>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"

namespace bc {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class HorizontalLayoutGroup : public Component {
public:
    float spacing = 0;  // reference pixels
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // Stretches children to share the full width / height.
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
};

// The layout rule on its own: children's sizes in reference pixels, the
// group's rectangle in screen pixels; fills `out` with one rect per child.
void LayoutHorizontal(const HorizontalLayoutGroup& group, const Rect& area, float scale,
                      std::span<const Vector2> childSizes, std::vector<Rect>& out);

}  // namespace bc
