#pragma once
// Immediate-mode GUI for debug panels and quick menus, drawn over
// everything. Call only from OnGUI. Rects are screen pixels, origin top left.
// Without a window, and while a full-screen advertisement has the screen
// (Input::blocked), the calls draw nothing and return their inputs.
#include <string_view>

#include "platform/ui/Rect.h"

namespace bc::GUI {

void Box(Rect r, std::string_view text);
void Label(Rect r, std::string_view text);
bool Button(Rect r, std::string_view text);
float HorizontalSlider(Rect r, float value, float min, float max);
bool Toggle(Rect r, bool value, std::string_view text);
// Whether a control changed a value since ResetChanged.
bool changed();
void ResetChanged();
// True between the window's BeginGui and EndGui.
bool active();

}  // namespace bc::GUI
