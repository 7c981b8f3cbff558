#pragma once
// A choice from a list: a click opens the list below the control (drawn on
// top of all canvases), a click on an entry picks it. captionText shows the
// choice. Writing `value` directly does not notify; SetValue does.
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace bc {

class Dropdown : public Selectable {
public:
    std::vector<std::string> options;
    int value = 0;
    Event<int> onValueChanged;
    Ref<Text> captionText;
    float itemHeight = 40;  // reference pixels

    // Out-of-range choices are logged and clamped.
    void SetValue(int v);
    bool expanded() const { return expanded_; }
    void Show();
    void Hide();
    // The open list's rows in screen pixels (row i = options[i]).
    Rect ItemRect(int index) const;
    // A press while the list is open: picks the row under it (true), or
    // closes the list when it missed (false).
    bool PickAt(Vector2 screenPoint);

    void OnPointerClick(const PointerEventData&) override;
    void LateUpdate() override { UpdateVisuals(); }
    void UpdateVisuals();
    void OnDisable() override;

    static Dropdown* openDropdown();

private:
    bool expanded_ = false;
};

}  // namespace bc
