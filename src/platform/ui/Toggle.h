#pragma once
// An on/off switch: a click flips it; `graphic` (the check mark) shows when
// on. Writing `isOn` directly does not notify; SetIsOn does, as a click does.
#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace bc {

class Toggle : public Selectable {
public:
    bool isOn = false;
    Event<bool> onValueChanged;
    Ref<Graphic> graphic;

    void SetIsOn(bool on);
    void OnPointerClick(const PointerEventData&) override;
    void LateUpdate() override { UpdateVisuals(); }
    void UpdateVisuals();
};

}  // namespace bc
