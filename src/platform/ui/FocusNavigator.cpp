#include "platform/ui/FocusNavigator.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiRaycast.h"

namespace bc::FocusNavigator {
namespace {

// A stick pushed past this far moves the focus once; it moves again after
// it has come back inside kStickRest.
constexpr float kStickPush = 0.5f, kStickRest = 0.3f;
constexpr float kRingGap = 5, kRingWidth = 4;

struct State {
    Ref<Selectable> focus;
    bool ring = false;
    bool stickHeld = false;
    Vector2 lastMouse;
    // Kept from frame to frame so the step allocates nothing once warm.
    std::vector<Canvas*> canvases;
    std::vector<Selectable*> found, candidates;
};

State& state() {
    static State s;
    return s;
}

Rect RectOf(const Selectable& s) {
    const RectTransform* rt = s.gameObject().GetComponent<RectTransform>();
    return rt ? rt->worldRect() : Rect{};
}

bool IsUnder(const GameObject* o, const GameObject& root) {
    for (; o; o = o->parent())
        if (o == &root) return true;
    return false;
}

// What a pointer at the control's centre would reach is the control itself.
bool Reachable(const Selectable& s, const std::vector<Canvas*>& canvases) {
    const Rect r = RectOf(s);
    if (r.width <= 0 || r.height <= 0) return false;
    const UiHit hit = RaycastUi(canvases, r.center());
    return hit && IsUnder(hit.handlerObject, s.gameObject());
}

void Gather(State& s) {
    Canvas::GetCanvasesInDrawOrder(s.canvases);
    s.found.clear();
    for (Canvas* c : s.canvases) c->gameObject().GetComponentsInChildren<Selectable>(s.found);
    s.candidates.clear();
    for (Selectable* sel : s.found)
        if (sel->navigable && sel->IsInteractable() && sel->isActiveAndEnabled() && Reachable(*sel, s.canvases) &&
            std::find(s.candidates.begin(), s.candidates.end(), sel) == s.candidates.end())
            s.candidates.push_back(sel);
    // Reading order: top row first (screen y grows upwards), then left to right.
    std::sort(s.candidates.begin(), s.candidates.end(), [](const Selectable* a, const Selectable* b) {
        const Vector2 pa = RectOf(*a).center(), pb = RectOf(*b).center();
        return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
    });
}

Selectable* Default(const State& s) {
    for (Selectable* c : s.candidates)
        if (c->mainAction) return c;
    return s.candidates.empty() ? nullptr : s.candidates.front();
}

// The nearest control the way `dir` points, along it first and across it
// after; none when nothing lies that way.
Selectable* Towards(const State& s, const Selectable& from, Vector2 dir) {
    const Vector2 at = RectOf(from).center();
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* c : s.candidates) {
        if (c == &from) continue;
        const Vector2 d = RectOf(*c).center() - at;
        const float along = d.x * dir.x + d.y * dir.y;
        if (along <= 1) continue;
        const float across = Mathf::Abs(d.x * dir.y - d.y * dir.x);
        const float score = along + 2 * across;
        if (!best || score < bestScore) best = c, bestScore = score;
    }
    return best;
}

Selectable* Stepped(const State& s, const Selectable& from, int by) {
    const auto it = std::find(s.candidates.begin(), s.candidates.end(), &from);
    const int n = static_cast<int>(s.candidates.size());
    const int i = static_cast<int>(it - s.candidates.begin());
    return s.candidates[static_cast<std::size_t>(((i + by) % n + n) % n)];
}

// The direction asked for this frame: keys (the d-pad presses the arrows)
// or the stick's push.
bool Direction(State& s, Vector2& dir) {
    if (Input::GetKeyDown(KeyCode::UpArrow)) return dir = {0, 1}, true;
    if (Input::GetKeyDown(KeyCode::DownArrow)) return dir = {0, -1}, true;
    if (Input::GetKeyDown(KeyCode::LeftArrow)) return dir = {-1, 0}, true;
    if (Input::GetKeyDown(KeyCode::RightArrow)) return dir = {1, 0}, true;
    const Vector2 stick{Input::GetControllerAxis("Horizontal"), Input::GetControllerAxis("Vertical")};
    const float push = Mathf::Max(Mathf::Abs(stick.x), Mathf::Abs(stick.y));
    if (push < kStickRest) s.stickHeld = false;
    if (s.stickHeld || push < kStickPush) return false;
    s.stickHeld = true;
    dir = Mathf::Abs(stick.x) >= Mathf::Abs(stick.y) ? Vector2{stick.x > 0 ? 1.0f : -1.0f, 0}
                                                     : Vector2{0, stick.y > 0 ? 1.0f : -1.0f};
    return true;
}

void Press(Selectable& sel) {
    if (auto* b = dynamic_cast<Button*>(&sel)) b->Press();
    else if (auto* t = dynamic_cast<Toggle*>(&sel)) t->SetIsOn(!t->isOn);
}

}  // namespace

void Step() {
    State& s = state();
    const Vector2 mouse = Input::mousePosition();
    if (mouse.x != s.lastMouse.x || mouse.y != s.lastMouse.y || Input::touchCount() > 0) s.ring = false;
    s.lastMouse = mouse;
    Vector2 dir;
    const bool moved = Direction(s, dir);
    const bool tab = Input::GetKeyDown(KeyCode::Tab);
    const bool press = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space);
    // The back key opens and closes screens: the ring shows on the one it opens.
    if (Input::GetKeyDown(KeyCode::Escape)) s.ring = true;
    // Nobody at the keys or the pad: nothing to follow, so a player on the
    // mouse pays nothing for the focus.
    if (!s.ring && !tab && !moved && !press) return;
    Gather(s);
    Selectable* current = s.focus.get();
    if (!current || std::find(s.candidates.begin(), s.candidates.end(), current) == s.candidates.end()) {
        current = Default(s);
        s.focus = current;
    }
    if (!current || (!tab && !moved && !press)) return;
    s.ring = true;
    if (tab) {
        const bool back = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
        s.focus = Stepped(s, *current, back ? -1 : 1);
    } else if (moved) {
        auto* slider = dynamic_cast<Slider*>(current);
        if (slider && dir.y == 0) {
            const float step = slider->wholeNumbers ? 1.0f : (slider->maxValue - slider->minValue) / 10;
            slider->SetValue(slider->value + dir.x * step);
        } else if (Selectable* next = Towards(s, *current, dir)) {
            s.focus = next;
        }
    } else {
        Press(*current);
    }
}

Selectable* focused() { return state().focus.get(); }
bool ringShown() { return state().ring && state().focus.get(); }

bool RingRect(Rect& out) {
    const Selectable* f = state().focus.get();
    if (!state().ring || !f || !f->isActiveAndEnabled()) return false;
    const Rect r = RectOf(*f);
    out = {r.x - kRingGap, r.y - kRingGap, r.width + 2 * kRingGap, r.height + 2 * kRingGap};
    return true;
}

void Reset() {
    State& s = state();
    s.focus = nullptr;
    s.ring = false;
    s.stickHeld = false;
}

}  // namespace bc::FocusNavigator
