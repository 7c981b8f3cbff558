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
// -1 to 1, ramped ("Horizontal", "Vertical"); the pointer's movement this
// frame ("Mouse X", "Mouse Y": a tenth per pixel, up is positive) and the
// scroll wheel ("Mouse ScrollWheel": a tenth per notch, away is positive);
// 0 for unknown names.
float GetAxis(std::string_view name);
// -1, 0 or 1 (keys) or the raw stick value, unramped.
float GetAxisRaw(std::string_view name);
// A game controller's own value on a named axis ("Horizontal", "Vertical"),
// without the keys: 0 with no controller, for unknown names and while input
// is blocked.
float GetControllerAxis(std::string_view name);
Vector2 mousePosition();
// The scroll wheel's turn this frame, in notches (y positive away from the
// player, x positive right); 0 when it did not turn.
Vector2 mouseScrollDelta();
// Touches down this frame, in the order they went down; one that ended is
// still listed (phase Ended) for the frame it ended in.
std::size_t touchCount();
const Touch& GetTouch(std::size_t index);
// How much the first two touches spread apart this frame, in pixels
// (negative when they pinch together); 0 unless both were down last frame too.
float pinchDelta();

// Feeding, by the window and the automation driver.
void SetKey(KeyCode key, bool down);
// Presses and releases within one frame: seen as down this frame.
void TapKey(KeyCode key);
void SetMousePosition(Vector2 pixels);
// Adds a turn of the wheel, seen by the next frame.
void AddMouseScroll(Vector2 notches);
// Pointer movement, counted into the next frame.
void AddPointerMovement(Vector2 pixels);
// While locked the window keeps the pointer inside and hidden, and still
// reports its movement.
void SetCursorLocked(bool locked);
bool cursorLocked();
// A finger down or moved, and a finger lifted; seen by the next frame.
void SetTouch(int fingerId, Vector2 pixels);
void EndTouch(int fingerId);
// A game controller's stick or trigger on a named axis (-1 to 1); 0 releases.
void SetControllerAxis(std::string_view name, float value);
// While a full-screen overlay (an advertisement) has the screen, the game
// beneath reads no input: keys, mouse buttons, axes (the virtual ones of the
// on-screen controls too), scrolling and touches read as at rest. A key
// pressed meanwhile stays unseen until it is released, so the press that
// closes the overlay does not reach the game either. The UI's pointer
// presses are not affected: the overlay, on top, takes them itself.
void SetBlocked(bool blocked);
bool blocked();
// Steps the ramps by `dt` unscaled seconds and moves this frame's edges.
void BeginFrame(float dt);
void Reset();

}  // namespace Input
}  // namespace bc
