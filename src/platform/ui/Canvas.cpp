#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Registry.h"
#include "platform/render/Screen.h"

namespace bc {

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
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

void Canvas::OnEnable() { Registry<Canvas>::Add(this); }
void Canvas::OnDisable() { Registry<Canvas>::Remove(this); }

}  // namespace bc
