#pragma once
// Turns pointer presses, moves and releases (mouse and fingers) into UI
// events: enter/exit on hover, down/up on the pressed handler, click when
// released over the handler that took the press.
#include "platform/math/Vector2.h"

namespace bc {

class GameObject;

namespace EventSystem {

inline constexpr int kMousePointer = -1;

// Screen pixels, origin bottom left.
void PointerDown(int pointerId, Vector2 position);
void PointerMove(int pointerId, Vector2 position);
void PointerUp(int pointerId, Vector2 position);
// Whether the pointer is over a UI element (the game ignores such taps).
bool IsPointerOverGameObject(int pointerId = kMousePointer);
GameObject* currentHover(int pointerId = kMousePointer);
// Forgets all pointers (scene switch).
void Reset();

}  // namespace EventSystem
}  // namespace bc
