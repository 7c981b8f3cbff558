/*
 * Keeps one record per pointer and turns raw presses, moves and releases into handler calls. Each
 * of the three first fetches the record, then casts a ray to refresh the hover, except when a
 * press picks a dropdown row. The handler hit on press is remembered until release, so drags and
 * the release go to it wherever the pointer is by then.
 */
#include "platform/ui/EventSystem.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiRaycast.h"

namespace bc::EventSystem {
namespace {

struct Pointer {
    int id = 0;
    bool down = false;
    bool consumed = false;  // the press went to an open dropdown list
    Vector2 pressPosition;
    Ref<Component> hover;
    Ref<Component> press;
    Ref<GameObject> hoverObject;
};
std::vector<Pointer> g_pointers;

Pointer& Get(int id) {
    for (Pointer& p : g_pointers)
        if (p.id == id) return p;
    g_pointers.push_back({});
    g_pointers.back().id = id;
    return g_pointers.back();
}

// Component and PointerHandler are separate bases of one object, so these casts cross between
// them; a null pointer stays null.
PointerHandler* AsHandler(const Ref<Component>& c) { return dynamic_cast<PointerHandler*>(c.get()); }
Component* AsComponent(PointerHandler* h) { return dynamic_cast<Component*>(h); }

PointerEventData Data(const Pointer& p, Vector2 position) { return {p.id, position, p.pressPosition}; }

// The old handler hears its exit before the new one hears its enter, and staying on the same
// handler sends neither. The hit object is stored even without a handler, so elements that take no
// events still count as under the pointer.
UiHit UpdateHover(Pointer& p, Vector2 position) {
    const UiHit hit = RaycastUi(position);
    p.hoverObject = hit.object;
    Component* now = AsComponent(hit.handler);
    if (now != p.hover.get()) {
        if (PointerHandler* old = AsHandler(p.hover)) old->OnPointerExit(Data(p, position));
        p.hover = now;
        if (hit.handler) hit.handler->OnPointerEnter(Data(p, position));
    }
    return hit;
}

}  // namespace

void PointerDown(int id, Vector2 position) {
    Pointer& p = Get(id);
    p.down = true;
    p.pressPosition = position;
    p.consumed = false;
    if (Dropdown* open = Dropdown::openDropdown()) {
        // A press anywhere closes the open list; on a row it also picks.
        if (open->PickAt(position)) {
            p.consumed = true;
            // With no press target, the coming release sends neither up nor click. A press that
            // misses the rows goes on below as an ordinary one.
            p.press.reset();
            return;
        }
    }
    const UiHit hit = UpdateHover(p, position);
    p.press = AsComponent(hit.handler);
    if (hit.handler) hit.handler->OnPointerDown(Data(p, position));
}

void PointerMove(int id, Vector2 position) {
    Pointer& p = Get(id);
    UpdateHover(p, position);
    if (p.down && !p.consumed)
        if (PointerHandler* h = AsHandler(p.press)) h->OnDrag(Data(p, position));
}

void PointerUp(int id, Vector2 position) {
    Pointer& p = Get(id);
    // A release without a press sends nothing.
    if (!p.down) return;
    p.down = false;
    const UiHit hit = UpdateHover(p, position);
    if (PointerHandler* h = AsHandler(p.press)) {
        // The press target hears the release even if the finger slid off
        // (a pedal must let go); a click needs the release over it.
        h->OnPointerUp(Data(p, position));
        if (hit.handler == h) h->OnPointerClick(Data(p, position));
    }
    p.press.reset();
    if (id != kMousePointer) {
        // A lifted finger hovers nothing.
        if (PointerHandler* old = AsHandler(p.hover)) old->OnPointerExit(Data(p, position));
        p.hover.reset();
        p.hoverObject.reset();
    }
}

// Searches without Get, so asking about an unknown pointer adds no record and answers false.
bool IsPointerOverGameObject(int id) {
    for (const Pointer& p : g_pointers)
        if (p.id == id) return p.hoverObject.get() != nullptr;
    return false;
}

GameObject* currentHover(int id) {
    for (const Pointer& p : g_pointers)
        if (p.id == id) return p.hoverObject.get();
    return nullptr;
}

void Reset() { g_pointers.clear(); }

}  // namespace bc::EventSystem
