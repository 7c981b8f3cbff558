/*
 * Draws immediate-mode controls through ImGui, giving each its own small window. GuiFrame::Begin
 * and End switch drawing on and off; in between, a control calls Open, submits one ImGui item and
 * calls Close. When Open refuses, the control returns its input, or false for a button, and must
 * not call Close. The changed flag outlives the frame until ResetChanged clears it.
 */
#include "platform/ui/Gui.h"

#include <imgui.h>

#include <cstdio>
#include <string>

#include "platform/input/Input.h"
#include "platform/ui/DrawnTexts.h"
#include "platform/ui/GuiFrame.h"

namespace bc {
namespace {

bool g_active = false;
bool g_changed = false;
// Restarts at 0 each frame, so a control is recognised by its place in the call order; adding or
// skipping one shifts the names of those after it.
int g_id = 0;
std::string g_text;  // reused: ImGui wants terminated strings

// Every caption a control draws passes here.
const char* Terminated(std::string_view s) {
    DrawnTexts::Note(s);
    g_text.assign(s.data(), s.size());
    return g_text.c_str();
}

constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav |
    ImGuiWindowFlags_NoBringToFrontOnFocus;

// Each control is its own undecorated window at its rect. None is drawn
// (nor pressed) while a full-screen advertisement has the screen.
bool Open(Rect r, bool background) {
    if (!g_active || Input::blocked()) return false;
    char name[24];
    std::snprintf(name, sizeof name, "##gui%d", g_id++);
    ImGui::SetNextWindowPos({r.x, r.y});
    ImGui::SetNextWindowSize({r.width, r.height});
    // Close pops exactly two style variables, so keep the count there in step with the pushes
    // here.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {background ? 6.0f : 0.0f, background ? 4.0f : 0.0f});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, {1, 1});
    ImGui::Begin(name, nullptr, kFlags | (background ? 0 : ImGuiWindowFlags_NoBackground));
    return true;
}

void Close() {
    // ImGui wants End after each Begin, whatever Begin returned.
    ImGui::End();
    ImGui::PopStyleVar(2);
}

}  // namespace

namespace GuiFrame {
void Begin() {
    g_active = true;
    g_id = 0;
}
void End() { g_active = false; }
}  // namespace GuiFrame

namespace GUI {

bool active() { return g_active; }
bool changed() { return g_changed; }
void ResetChanged() { g_changed = false; }

void Box(Rect r, std::string_view text) {
    if (!Open(r, true)) return;
    const char* t = Terminated(text);
    const ImVec2 size = ImGui::CalcTextSize(t);
    // Centres the caption across the box, 4 pixels below its top.
    ImGui::SetCursorPos({(r.width - size.x) * 0.5f, 4});
    ImGui::TextUnformatted(t);
    Close();
}

void Label(Rect r, std::string_view text) {
    if (!Open(r, false)) return;
    ImGui::PushTextWrapPos(r.width);
    ImGui::TextUnformatted(Terminated(text));
    ImGui::PopTextWrapPos();
    Close();
}

bool Button(Rect r, std::string_view text) {
    if (!Open(r, false)) return false;
    const bool pressed = ImGui::Button(Terminated(text), {r.width, r.height});
    Close();
    return pressed;
}

float HorizontalSlider(Rect r, float value, float min, float max) {
    if (!Open(r, false)) return value;
    float v = value;
    ImGui::SetNextItemWidth(r.width);
    // The empty format hides the number ImGui would otherwise print on the slider.
    if (ImGui::SliderFloat("##slider", &v, min, max, "")) g_changed = true;
    Close();
    return v;
}

bool Toggle(Rect r, bool value, std::string_view text) {
    if (!Open(r, false)) return value;
    bool v = value;
    if (ImGui::Checkbox(Terminated(text), &v)) g_changed = true;
    Close();
    return v;
}

}  // namespace GUI
}  // namespace bc
