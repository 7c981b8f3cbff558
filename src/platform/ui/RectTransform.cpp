/*
 * Computes where UI elements land on screen. worldRect climbs to the nearest ancestor
 * RectTransform, resolves that rectangle first by recursion, then places this element in it by its
 * anchors or by its parent's layout group. The object's own localScale is applied last, about its
 * pivot. Nothing is cached, so each call walks the chain again and sees current values.
 */
#include "platform/ui/RectTransform.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"

namespace bc {
namespace {

// In a parent 1280 wide, with anchors and pivot at 0.5, sizeDelta 100 and scale 1, the pivot lands
// at 640 and the rectangle runs from 590 to 690.
Rect ResolveRect2(const Rect& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
                  Vector2 sizeDelta, Vector2 scale) {
    const float minX = parent.x + parent.width * anchorMin.x, maxX = parent.x + parent.width * anchorMax.x;
    const float minY = parent.y + parent.height * anchorMin.y, maxY = parent.y + parent.height * anchorMax.y;
    // The anchors' span is already in screen pixels; only sizeDelta needs scaling.
    const float w = (maxX - minX) + sizeDelta.x * scale.x, h = (maxY - minY) + sizeDelta.y * scale.y;
    const float px = minX + (maxX - minX) * pivot.x + anchoredPosition.x * scale.x;
    const float py = minY + (maxY - minY) * pivot.y + anchoredPosition.y * scale.y;
    return {px - w * pivot.x, py - h * pivot.y, w, h};
}

Vector2 LocalScale2(const GameObject& o) {
    const Vector3 s = o.transform().localScale();
    return {s.x, s.y};
}

// Screen pixels per reference pixel below `o`, including its ancestors' scale.
Vector2 EffectiveScale(const GameObject& o, float canvasScale) {
    // Starts from the parent because worldRect applies the object's own scale separately;
    // including it here would count it twice. The canvas object's scale is left out as well.
    Vector2 s{canvasScale, canvasScale};
    for (const GameObject* a = o.parent(); a; a = a->parent()) {
        if (a->GetComponent<Canvas>()) break;
        const Vector2 l = LocalScale2(*a);
        s = {s.x * l.x, s.y * l.y};
    }
    return s;
}

}  // namespace

Rect ResolveRect(const Rect& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
                 Vector2 sizeDelta, float scale) {
    return ResolveRect2(parent, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, {scale, scale});
}

Rect ScaleRectAbout(const Rect& r, Vector2 pivot, Vector2 scale) {
    // The pivot point stays put: x 100, width 200, pivot 0.5 and scale 2 give x 0, width 400.
    const float px = r.x + r.width * pivot.x, py = r.y + r.height * pivot.y;
    const float w = r.width * scale.x, h = r.height * scale.y;
    return {px - w * pivot.x, py - h * pivot.y, w, h};
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

Rect RectTransform::worldRect() const {
    const GameObject& self = gameObject();
    // An object with its own Canvas fills the screen rectangle, which also ends the recursion.
    if (const Canvas* own = self.GetComponent<Canvas>()) return own->screenRect();
    const Canvas* cv = canvas();
    const float canvasScale = cv ? cv->scaleFactor() : 1.0f;
    const Rect screen = cv ? cv->screenRect() : Rect{0, 0, float(Screen::width()), float(Screen::height())};
    const GameObject* parentObject = self.parent();
    const RectTransform* parentRt = nullptr;
    for (const GameObject* a = parentObject; a; a = a->parent()) {
        // Tested before the Canvas, so a canvas root that has a RectTransform still serves as
        // parent. Ancestors with neither are passed over.
        if ((parentRt = a->GetComponent<RectTransform>())) break;
        if (a->GetComponent<Canvas>()) break;
    }
    const Rect parentRect = parentRt ? parentRt->worldRect() : screen;
    const Vector2 scale = EffectiveScale(self, canvasScale);

    // A layout group on the direct parent places its children itself.
    if (parentRt && parentObject == &parentRt->gameObject()) {
        if (const auto* group = parentObject->GetComponent<HorizontalLayoutGroup>();
            group && group->isActiveAndEnabled()) {
            // Reused between calls. The recursive worldRect call above has finished by now, so it
            // cannot overwrite these lists while they are in use.
            thread_local std::vector<Vector2> sizes;
            thread_local std::vector<Rect> slots;
            sizes.clear();
            int mine = -1;
            for (const auto& child : parentObject->children()) {
                // Inactive children take no slot, so the others close up. If this element is
                // itself inactive, `mine` stays -1 and its anchors place it instead.
                if (!child->activeSelf()) continue;
                const auto* rt = child->GetComponent<RectTransform>();
                if (!rt) continue;
                if (rt == this) mine = int(sizes.size());
                sizes.push_back(rt->sizeDelta);
            }
            if (mine >= 0) {
                LayoutHorizontal(*group, parentRect, scale.x, sizes, slots);
                // Scaling happens after the slots are set, so a child's localScale does not push
                // its neighbours.
                return ScaleRectAbout(slots[std::size_t(mine)], pivot, LocalScale2(self));
            }
        }
    }
    const Rect r = ResolveRect2(parentRect, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, scale);
    return ScaleRectAbout(r, pivot, LocalScale2(self));
}

void LayoutHorizontal(const HorizontalLayoutGroup& g, const Rect& area, float scale, std::span<const Vector2> sizes,
                      std::vector<Rect>& out) {
    out.clear();
    // Returns before the division by the number of children below.
    if (sizes.empty()) return;
    const Rect content{area.x + g.padding.left * scale, area.y + g.padding.bottom * scale,
                       area.width - (g.padding.left + g.padding.right) * scale,
                       area.height - (g.padding.top + g.padding.bottom) * scale};
    const float gap = g.spacing * scale;
    const float n = float(sizes.size());
    // Three children in 320 pixels with gaps of 10 get (320 - 20) / 3 = 100 each. The total then
    // fills the content, so horizontal alignment has no effect.
    const float expandedWidth = (content.width - gap * (n - 1)) / n;
    float total = gap * (n - 1);
    for (const Vector2& s : sizes) total += g.childForceExpandWidth ? expandedWidth : s.x * scale;
    const int column = int(g.childAlignment) % 3, row = int(g.childAlignment) / 3;  // 0 = left/upper
    float x = content.x + (column == 0 ? 0 : column == 1 ? (content.width - total) * 0.5f : content.width - total);
    for (const Vector2& s : sizes) {
        const float w = g.childForceExpandWidth ? expandedWidth : s.x * scale;
        const float h = g.childForceExpandHeight ? content.height : s.y * scale;
        // y runs up, so the upper row is measured down from yMax.
        const float y = row == 0 ? content.yMax() - h : row == 1 ? content.y + (content.height - h) * 0.5f : content.y;
        out.push_back({x, y, w, h});
        x += w + gap;
    }
}

}  // namespace bc
