/*
 * Turns a press or drag at a screen x into a value in the slider's range and mirrors that value in
 * the anchors of the fill and handle. Pointer input ends in SetValue, which moves the visuals
 * before it notifies.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"

namespace bc {

float Slider::normalizedValue() const {
    // Works for a reversed range too: from 10 down to 0, a value of 4 gives (4 - 10) / (0 - 10) =
    // 0.6.
    return maxValue != minValue ? Mathf::Clamp01((value - minValue) / (maxValue - minValue)) : 0.0f;
}

void Slider::SetValue(float v) {
    // The bounds are put in order first, since minValue may lie above maxValue.
    float next = Mathf::Clamp(v, Mathf::Min(minValue, maxValue), Mathf::Max(minValue, maxValue));
    if (wholeNumbers) next = std::round(next);
    if (next == value) return;
    value = next;
    UpdateVisuals();
    onValueChanged.Invoke(value);
}

float Slider::ValueAtScreenX(float x) const {
    const auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) return value;
    const Rect r = rt->worldRect();
    const float t = r.width > 0 ? Mathf::Clamp01((x - r.x) / r.width) : 0.0f;
    return Mathf::Lerp(minValue, maxValue, t);
}

void Slider::SetFromPointer(Vector2 p) {
    if (IsInteractable()) SetValue(ValueAtScreenX(p.x));
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) { SetFromPointer(e.position); }

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin = {0, fill->anchorMin.y};
        fill->anchorMax = {t, fill->anchorMax.y};
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->anchorMin = {t, handle->anchorMin.y};
        handle->anchorMax = {t, handle->anchorMax.y};
    }
}

}  // namespace bc
