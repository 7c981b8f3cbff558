#pragma once
// Something the UI draws in its RectTransform (image, text). Pointer hits
// land on graphics whose raycastTarget is set.
#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Rect.h"

namespace bc {

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    // Whether a pointer at `p` (inside `rect`) hits this graphic.
    virtual bool HitTest(const Rect& rect, Vector2 p) const { return rect.Contains(p); }
};

}  // namespace bc
