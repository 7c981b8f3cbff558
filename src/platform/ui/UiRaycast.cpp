/*
 * Finds the graphic under a point by walking canvases and children in the reverse of their drawing
 * order, so that the first hit ends the search. Complete then climbs from that graphic to the
 * component that will take the pointer event.
 */
#include "platform/ui/UiRaycast.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace bc {
namespace {

Graphic* HitSelf(const GameObject& o, Vector2 p) {
    thread_local std::vector<Graphic*> graphics;
    graphics.clear();
    o.GetComponents<Graphic>(graphics);
    const auto* rt = o.GetComponent<RectTransform>();
    if (!rt) return nullptr;
    for (Graphic* g : graphics) {
        if (!g->raycastTarget || !g->enabled()) continue;
        if (g->HitTest(rt->worldRect(), p)) return g;
    }
    return nullptr;
}

// Children are drawn after (over) their parent, later siblings over earlier.
Graphic* HitTree(const GameObject& o, Vector2 p, bool isCanvasRoot) {
    if (!o.activeSelf()) return nullptr;
    if (!isCanvasRoot && o.GetComponent<Canvas>()) return nullptr;  // a nested canvas is tested on its own
    if (const auto* g = o.GetComponent<CanvasGroup>(); g && g->enabled() && !g->blocksRaycasts) return nullptr;
    const auto& children = o.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Graphic* hit = HitTree(**it, p, false)) return hit;
    // The object's own graphics are tried only after its children have missed, because the
    // children cover them.
    return HitSelf(o, p);
}

// The climb ends at the first object with a Canvas: a handler on that object still counts, one
// above it does not. Without a handler the hit is returned all the same, so the graphic still
// hides what lies beneath it.
UiHit Complete(Graphic* g) {
    UiHit hit;
    hit.graphic = g;
    hit.object = &g->gameObject();
    for (GameObject* o = hit.object; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (c->isDestroying() || !c->enabled()) continue;
            // Selectable has Component and PointerHandler as separate bases, so this casts across
            // from one to the other.
            if (auto* h = dynamic_cast<PointerHandler*>(c.get())) {
                hit.handler = h;
                hit.handlerObject = o;
                return hit;
            }
        }
        if (o->GetComponent<Canvas>()) break;
    }
    return hit;
}

}  // namespace

UiHit RaycastUi(std::span<Canvas* const> canvases, Vector2 p) {
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const Canvas* c = *it;
        if (!c || !c->isActiveAndEnabled()) continue;
        if (Graphic* g = HitTree(c->gameObject(), p, true)) return Complete(g);
    }
    return {};
}

UiHit RaycastUi(Vector2 p) {
    thread_local std::vector<Canvas*> canvases;
    Canvas::GetCanvasesInDrawOrder(canvases);
    return RaycastUi(canvases, p);
}

}  // namespace bc
