/*
 * Collects what the window and the automation driver feed in and presents it to game code frame by
 * frame. Key edges, scrolling, pointer movement and touches are queued and become readable when
 * BeginFrame moves them over, while held keys, mouse position and controller values change at
 * once. BeginFrame steps the keys before the axis ramps, because the ramps read the held keys. It
 * all sits in one State object except the block flag, which the key, axis, scroll and pinch
 * readers check.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace bc::Input {
namespace {
constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);

// Keyboard ramps of a driving game: full deflection in a third of a second,
// back to rest as fast; reversing jumps through zero.
constexpr float kSensitivity = 3.0f;
constexpr float kGravity = 3.0f;
constexpr float kDead = 0.001f;

struct AxisDef {
    std::string_view name;
    KeyCode negative, positive, altNegative, altPositive;
};
constexpr std::array<AxisDef, 2> kAxes = {{
    {"Horizontal", KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D},
    {"Vertical", KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::S, KeyCode::W},
}};

struct State {
    std::array<bool, kKeys> held{};
    // Edges gather here between frames and BeginFrame moves them into down and up, so even a very
    // short press is readable for a whole frame.
    std::array<bool, kKeys> pendingDown{}, pendingUp{}, releaseAtNextFrame{};
    std::array<bool, kKeys> down{}, up{};
    std::array<bool, kKeys> unseen{};  // pressed under an overlay, until released
    std::array<float, kAxes.size()> ramp{};
    std::array<float, kAxes.size()> controller{};
    Vector2 mouse{0, 0};
    Vector2 scrollPending{0, 0}, scroll{0, 0};
    Vector2 pendingMovement{0, 0}, movement{0, 0};
    bool cursorLocked = false;
    std::vector<Touch> touches;
    struct TouchEvent {
        int fingerId;
        Vector2 position;
        bool ended;
    };
    std::vector<TouchEvent> touchEvents;  // since the last frame began
    int pinchA = -1, pinchB = -1;  // the two fingers measured last frame
    float pinchDistance = 0;
    float pinch = 0;
};

State& state() {
    static State s;
    return s;
}

// Outlives Reset (a new run's input state): the overlay is still on screen.
bool g_blocked = false;

std::size_t Index(KeyCode k) { return static_cast<std::size_t>(k); }

int AxisIndex(std::string_view name) {
    for (std::size_t i = 0; i < kAxes.size(); ++i)
        if (kAxes[i].name == name) return static_cast<int>(i);
    return -1;
}

bool Held(const State& s, KeyCode k) { return s.held[Index(k)] && !s.unseen[Index(k)]; }

// Opposite keys cancel to 0 and two keys of one side count once, so the result is -1, 0 or 1.
// Being 0 while blocked, it lets the ramps run back to rest under an overlay.
float KeyValue(const AxisDef& a) {
    const State& s = state();
    if (g_blocked) return 0;
    float v = 0;
    if (Held(s, a.positive) || Held(s, a.altPositive)) v += 1;
    if (Held(s, a.negative) || Held(s, a.altNegative)) v -= 1;
    return v;
}

// Ages the list by one frame: drops touches that had ended, marks the rest stationary, then
// replays the queued events in order. A finger that goes down and lifts between two frames is
// listed once, as Ended.
void StepTouches(State& s) {
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
    for (Touch& t : s.touches) t.phase = Touch::Phase::Stationary;
    for (const State::TouchEvent& e : s.touchEvents) {
        auto it =
            std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
        if (it == s.touches.end()) {
            if (!e.ended) s.touches.push_back(Touch{e.fingerId, e.position, Touch::Phase::Began});
            continue;
        }
        // A finger that also moved in the frame it went down still reads as Began, so its start is
        // not lost.
        if (it->position != e.position && it->phase != Touch::Phase::Began) it->phase = Touch::Phase::Moved;
        it->position = e.position;
        if (e.ended) it->phase = Touch::Phase::Ended;
    }
    s.touchEvents.clear();

    // The pinch follows one pair of fingers: a new pair starts from nothing.
    const Touch* first = nullptr;
    const Touch* second = nullptr;
    for (const Touch& t : s.touches) {
        if (t.phase == Touch::Phase::Ended) continue;
        if (!first) first = &t;
        else if (!second) second = &t;
    }
    s.pinch = 0;
    if (!first || !second) {
        s.pinchA = s.pinchB = -1;
        return;
    }
    const Vector2 d = first->position - second->position;
    const float distance = std::sqrt(d.x * d.x + d.y * d.y);
    // Only the same pair in the same order is compared: 100 pixels last frame and 130 now give 30.
    // Lifting the first of three fingers makes a new pair, which gives 0 instead of a jump.
    if (first->fingerId == s.pinchA && second->fingerId == s.pinchB) s.pinch = distance - s.pinchDistance;
    s.pinchA = first->fingerId;
    s.pinchB = second->fingerId;
    s.pinchDistance = distance;
}

// Lands on the target instead of passing it: 0.98 towards 1 by at most 0.05 gives exactly 1.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
}  // namespace

// Hides both edges and the held state of a key pressed under an overlay, even after the overlay
// has gone.
bool Seen(KeyCode key) { return !g_blocked && !state().unseen[Index(key)]; }

// A key pressed and released between two frames is no longer held, but its down edge still makes
// it read as held for that frame.
bool GetKey(KeyCode key) { return Seen(key) && (state().held[Index(key)] || state().down[Index(key)]); }
bool GetKeyDown(KeyCode key) { return Seen(key) && state().down[Index(key)]; }
bool GetKeyUp(KeyCode key) { return Seen(key) && state().up[Index(key)]; }

// Relies on Mouse0, Mouse1 and Mouse2 being consecutive in KeyCode; other button numbers read
// false.
bool GetMouseButton(int button) {
    return button >= 0 && button < 3 &&
        GetKey(static_cast<KeyCode>(Index(KeyCode::Mouse0) + static_cast<std::size_t>(button)));
}
bool GetMouseButtonDown(int button) {
    return button >= 0 && button < 3 &&
        GetKeyDown(static_cast<KeyCode>(Index(KeyCode::Mouse0) + static_cast<std::size_t>(button)));
}
bool GetMouseButtonUp(int button) {
    return button >= 0 && button < 3 &&
        GetKeyUp(static_cast<KeyCode>(Index(KeyCode::Mouse0) + static_cast<std::size_t>(button)));
}

namespace {
// Pointer axes read what the window reported; no ramp.
constexpr float kPointerAxisPerPixel = 0.1f;
constexpr float kScrollAxisPerNotch = 0.1f;

// These are amounts for the whole frame, neither limited to -1 to 1 nor scaled by time: 12 pixels
// read as 1.2.
float PointerAxis(std::string_view name) {
    const State& s = state();
    if (g_blocked) return 0;
    if (name == "Mouse X") return s.movement.x * kPointerAxisPerPixel;
    if (name == "Mouse Y") return s.movement.y * kPointerAxisPerPixel;
    if (name == "Mouse ScrollWheel") return s.scroll.y * kScrollAxisPerNotch;
    return 0;
}
}  // namespace

float GetAxis(std::string_view name) {
    const int i = AxisIndex(name);
    if (i < 0) return PointerAxis(name);
    if (g_blocked) return 0;
    const State& s = state();
    const float stick = s.controller[static_cast<std::size_t>(i)];
    const float keys = s.ramp[static_cast<std::size_t>(i)];
    // The stronger input wins and the two are not added, so the result stays within -1 to 1: stick
    // -0.4 against ramp 0.25 gives -0.4.
    return std::fabs(stick) > std::fabs(keys) ? stick : keys;
}

float GetAxisRaw(std::string_view name) {
    const int i = AxisIndex(name);
    if (i < 0) return PointerAxis(name);
    if (g_blocked) return 0;
    const float stick = state().controller[static_cast<std::size_t>(i)];
    const float keys = KeyValue(kAxes[static_cast<std::size_t>(i)]);
    return std::fabs(stick) > std::fabs(keys) ? stick : keys;
}

float GetControllerAxis(std::string_view name) {
    const int i = AxisIndex(name);
    if (i < 0 || g_blocked) return 0;
    return state().controller[static_cast<std::size_t>(i)];
}

Vector2 mousePosition() { return state().mouse; }
Vector2 mouseScrollDelta() { return g_blocked ? Vector2{0, 0} : state().scroll; }
std::size_t touchCount() { return g_blocked ? 0 : state().touches.size(); }
// Does not look at the block, and at() throws for an index past the list, so callers stay below
// touchCount.
const Touch& GetTouch(std::size_t index) { return state().touches.at(index); }
float pinchDelta() { return g_blocked ? 0 : state().pinch; }

void SetBlocked(bool isBlocked) { g_blocked = isBlocked; }
bool blocked() { return g_blocked; }

void SetKey(KeyCode key, bool isDown) {
    State& s = state();
    const std::size_t k = Index(key);
    // Refuses None and repeats of the current state, so a repeated press makes no second down
    // edge.
    if (k == 0 || k >= kKeys || s.held[k] == isDown) return;
    s.held[k] = isDown;
    if (isDown && g_blocked) s.unseen[k] = true;
    (isDown ? s.pendingDown : s.pendingUp)[k] = true;
}

// Sets held at once and leaves the release to BeginFrame: the first frame after the tap sees the
// down edge, the next one the up edge.
void TapKey(KeyCode key) {
    State& s = state();
    const std::size_t k = Index(key);
    if (k == 0 || k >= kKeys) return;
    if (g_blocked) s.unseen[k] = true;
    s.pendingDown[k] = true;
    s.held[k] = true;
    s.releaseAtNextFrame[k] = true;
}

void SetMousePosition(Vector2 pixels) { state().mouse = pixels; }
void AddPointerMovement(Vector2 pixels) { state().pendingMovement = state().pendingMovement + pixels; }
void SetCursorLocked(bool locked) { state().cursorLocked = locked; }
bool cursorLocked() { return state().cursorLocked; }

void AddMouseScroll(Vector2 notches) {
    State& s = state();
    s.scrollPending = {s.scrollPending.x + notches.x, s.scrollPending.y + notches.y};
}

void SetTouch(int fingerId, Vector2 pixels) { state().touchEvents.push_back({fingerId, pixels, false}); }

void EndTouch(int fingerId) {
    State& s = state();
    // Lifted where it last was: the lift carries no move of its own.
    Vector2 at{0, 0};
    for (const Touch& t : s.touches)
        if (t.fingerId == fingerId) at = t.position;
    // Queued positions are newer than those in the list, and the last one queued wins.
    for (const State::TouchEvent& e : s.touchEvents)
        if (e.fingerId == fingerId) at = e.position;
    s.touchEvents.push_back({fingerId, at, true});
}

void SetControllerAxis(std::string_view name, float value) {
    const int i = AxisIndex(name);
    if (i < 0) return;
    // Tiny values count as released: 0.0005 becomes 0, while 1.4 is cut to 1.
    state().controller[static_cast<std::size_t>(i)] = std::fabs(value) < kDead ? 0.0f : std::clamp(value, -1.0f, 1.0f);
}

void BeginFrame(float dt) {
    State& s = state();
    // Moved over while blocked too, so scrolling done under an overlay is dropped and not
    // delivered once it closes.
    s.scroll = s.scrollPending;
    s.scrollPending = {0, 0};
    s.movement = s.pendingMovement;
    s.pendingMovement = {0, 0};
    StepTouches(s);
    for (std::size_t k = 0; k < kKeys; ++k) {
        // A tap is held for exactly one frame.
        s.down[k] = s.pendingDown[k];
        s.up[k] = s.pendingUp[k];
        s.pendingDown[k] = s.pendingUp[k] = false;
        // Waits until the down edge has passed; another tap before this frame puts the release off
        // again.
        if (s.releaseAtNextFrame[k] && !s.down[k]) {
            s.releaseAtNextFrame[k] = false;
            s.held[k] = false;
            s.up[k] = true;
        }
        // Seen again from the frame after its release edge.
        if (s.unseen[k] && !s.held[k] && !s.down[k] && !s.up[k] && !s.releaseAtNextFrame[k]) s.unseen[k] = false;
    }
    for (std::size_t i = 0; i < kAxes.size(); ++i) {
        float& v = s.ramp[i];
        const float target = KeyValue(kAxes[i]);
        if (target != 0) {
            // With v at 0.6, a target of -1 and dt 0.05, v drops to 0 and then steps to -0.15.
            if (v != 0 && (v > 0) != (target > 0)) v = 0;
            v = MoveTowards(v, target, kSensitivity * dt);
        } else {
            v = MoveTowards(v, 0, kGravity * dt);
        }
    }
}

// Forgets held keys and the cursor lock as well; a key still physically down reads as up until
// SetKey reports it down again.
void Reset() { state() = State{}; }

}  // namespace bc::Input
