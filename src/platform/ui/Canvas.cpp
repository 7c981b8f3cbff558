/*
 * Derives the UI scale from the screen size and lists the canvases to draw. Enabling and disabling
 * keep the registry current, and the draw list is rebuilt from it on each call.
 */
#include "platform/ui/Canvas.h"

#include <utility>

#include <algorithm>
#include <cmath>

#include "platform/core/Registry.h"
#include "platform/core/Screen.h"

namespace bc {

// Blends in log space, so doubling one side and halving the other cancel out at 0.5. For 2560 by
// 720 against 1280 by 720 the logs are 1 and 0, giving 2^0.5, about 1.41. Sizes of zero or less
// return 1, as they have no usable logarithm.
float Canvas::ScaleFor(float w, float h) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || w <= 0 || h <= 0) return 1;
    const float lw = std::log2(w / referenceResolution.x), lh = std::log2(h / referenceResolution.y);
    return std::exp2(Mathf::Lerp(lw, lh, matchWidthOrHeight));
}

float Canvas::scaleFactor() const { return ScaleFor(float(Screen::width()), float(Screen::height())); }
Rect Canvas::screenRect() const { return {0, 0, float(Screen::width()), float(Screen::height())}; }

void Canvas::GetCanvasesInDrawOrder(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : Registry<Canvas>::all())
        if (c->isActiveAndEnabled()) out.push_back(c);
    // A handful of canvases: an insertion sort keeps equal orders in
    // creation order, as stable_sort would, without its per-call buffer.
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = i; j > 0 && out[j]->sortingOrder < out[j - 1]->sortingOrder; --j)
            std::swap(out[j], out[j - 1]);
}

void Canvas::OnEnable() { Registry<Canvas>::Add(this); }
void Canvas::OnDisable() { Registry<Canvas>::Remove(this); }

}  // namespace bc
