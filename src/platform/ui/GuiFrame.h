#pragma once
// The window opens and closes the immediate-mode GUI frame around OnGUI.
namespace bc::GuiFrame {

void Begin();
void End();

}  // namespace bc::GuiFrame
