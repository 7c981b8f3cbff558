/*
 * Keeps the chosen option and the open list's state, and works out where its rows lie. A click
 * toggles the list, PickAt turns a press into a choice, and SetValue is where a choice is checked,
 * stored and announced. One shared reference names the open dropdown, so showing one hides
 * another.
 */
#include "platform/ui/Dropdown.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace bc {
namespace {
Ref<Dropdown> g_open;
}

Dropdown* Dropdown::openDropdown() {
    Dropdown* d = g_open.get();
    return d && d->expanded_ && d->isActiveAndEnabled() ? d : nullptr;
}

// Choosing the current value again notifies nobody. The value and caption change before the event,
// so listeners see the new choice.
void Dropdown::SetValue(int v) {
    if (options.empty()) {
        if (v != 0) Log::Warning("Dropdown: no options to choose " + std::to_string(v) + " from");
        v = 0;
    } else if (v < 0 || v >= int(options.size())) {
        Log::Warning("Dropdown: choice " + std::to_string(v) + " is outside 0.." + std::to_string(options.size() - 1) +
                     "; clamped");
        v = v < 0 ? 0 : int(options.size()) - 1;
    }
    if (v == value) return;
    value = v;
    UpdateVisuals();
    onValueChanged.Invoke(value);
}

void Dropdown::UpdateVisuals() {
    if (Text* t = captionText.get()) {
        const std::string& caption =
            value >= 0 && value < int(options.size()) ? options[std::size_t(value)] : std::string();
        if (t->text != caption) t->text = caption;
    }
}

void Dropdown::Show() {
    if (Dropdown* other = openDropdown(); other && other != this) other->Hide();
    expanded_ = true;
    g_open = this;
}

void Dropdown::Hide() {
    expanded_ = false;
    if (g_open.get() == this) g_open.reset();
}

// Rows stack downwards from the control's lower edge. With that edge at y = 500 and rows 60 high
// after scaling, row 0 covers 440 to 500 and row 1 covers 380 to 440.
Rect Dropdown::ItemRect(int index) const {
    const auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) return {};
    const Rect r = rt->worldRect();
    const Canvas* cv = rt->canvas();
    const float h = itemHeight * (cv ? cv->scaleFactor() : 1.0f);
    return {r.x, r.y - h * float(index + 1), r.width, h};
}

bool Dropdown::PickAt(Vector2 p) {
    for (int i = 0; i < int(options.size()); ++i)
        if (ItemRect(i).Contains(p)) {
            // Closed first, so the listeners SetValue calls find the list already shut.
            Hide();
            SetValue(i);
            return true;
        }
    Hide();
    return false;
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    if (expanded_) Hide();
    else Show();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

}  // namespace bc
