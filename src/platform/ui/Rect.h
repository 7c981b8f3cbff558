#pragma once
// A screen rectangle in pixels. The retained UI uses origin bottom left, y up
// (as Input's pointer); the immediate-mode GUI uses origin top left, y down.
#include "platform/math/Vector2.h"

namespace bc {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 min() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    // Edges inclusive on the low side, exclusive on the high side, so two
    // touching buttons never both take a tap.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

}  // namespace bc
