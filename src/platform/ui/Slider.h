#pragma once
// A horizontal value slider: press or drag along it to set the value. The
// optional fill and handle rectangles follow the value. Writing `value`
// directly does not notify; SetValue does, as a drag does.
#include "platform/core/Event.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace bc {

class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    Event<float> onValueChanged;
    Ref<RectTransform> fillRect;  // anchors stretched from 0 to the value
    Ref<RectTransform> handleRect;  // anchored at the value

    // Clamped (and rounded with wholeNumbers); fires onValueChanged on change.
    void SetValue(float v);
    float normalizedValue() const;
    // The value a pointer at this screen x would pick.
    float ValueAtScreenX(float x) const;

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void LateUpdate() override { UpdateVisuals(); }
    void UpdateVisuals();

private:
    void SetFromPointer(Vector2 p);
};

}  // namespace bc
