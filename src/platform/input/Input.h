#pragma once
// The engine's input as game code reads it: keys (held, pressed this frame,
// released this frame), the named axes "Horizontal" and "Vertical" with the
// usual gravity and sensitivity ramps, the pointer and touches. The window
// and the automation driver feed it; the engine module steps it each frame.
#include <cstddef>
#include <string_view>

#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

namespace bc {

struct Touch {
    int fingerId = 0;
    Vector2 position;  // pixels, origin bottom left
    enum class Phase { Began, Moved, Stationary, Ended } phase = Phase::Began;
};

namespace Input {

bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
// -1 to 1, ramped ("Horizontal", "Vertical"); 0 for unknown names.
float GetAxis(std::string_view name);
// -1, 0 or 1 (keys) or the raw stick value, unramped.
float GetAxisRaw(std::string_view name);
Vector2 mousePosition();
std::size_t touchCount();
const Touch& GetTouch(std::size_t index);

// Feeding, by the window and the automation driver.
void SetKey(KeyCode key, bool down);
// Presses and releases within one frame: seen as down this frame.
void TapKey(KeyCode key);
void SetMousePosition(Vector2 pixels);
// A game controller's stick or trigger on a named axis (-1 to 1); 0 releases.
void SetControllerAxis(std::string_view name, float value);
// Steps the ramps by `dt` unscaled seconds and moves this frame's edges.
void BeginFrame(float dt);
void Reset();

}  // namespace Input
}  // namespace bc
