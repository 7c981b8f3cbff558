#pragma once
// Menus by keyboard and gamepad. One control on screen has the focus: the
// arrows, Tab (Shift+Tab back), the pad's d-pad and left stick move it,
// Return, Space and the pad's A press it, and left and right move a focused
// slider. It starts on the screen's main action (Selectable::mainAction),
// else on the first control in reading order. A control counts while it can
// be pressed and a pointer at its centre would reach it, so a dialogue's dim
// keeps the focus on the dialogue. A ring shows round it once a key or a pad
// is used, until the mouse moves. The back key stays the scenes' own.
#include "platform/ui/Rect.h"

namespace bc {

class Selectable;

namespace FocusNavigator {

// Once a frame, after the input's step and before the scene's.
void Step();
Selectable* focused();
bool ringShown();
// The ring round the focused control, in screen pixels; false when none shows.
bool RingRect(Rect& out);
void Reset();

}  // namespace FocusNavigator
}  // namespace bc
