#pragma once
// Base of the interactive controls: tints its target graphic by state and
// honours interactable flags (its own and any CanvasGroup above).
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"

namespace bc {

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;
    // Reached by the keyboard's and gamepad's focus (FocusNavigator); false
    // for controls only a pointer should reach (a level's drive controls).
    bool navigable = true;
    // The screen's main action: the focus starts here.
    bool mainAction = false;
    ColorBlock colors;
    // The graphic tinted by state; null = the Graphic on this object.
    Ref<Graphic> targetGraphic;

    bool IsInteractable() const;
    bool hovered() const { return hovered_; }
    bool pressed() const { return pressed_; }
    // Tint for the current state (disabled, pressed, hovered, normal).
    Color CurrentTint() const;
    Graphic* target() const;

    void OnPointerEnter(const PointerEventData&) override { hovered_ = true; }
    void OnPointerExit(const PointerEventData&) override { hovered_ = false; }
    void OnPointerDown(const PointerEventData&) override { pressed_ = IsInteractable(); }
    void OnPointerUp(const PointerEventData&) override { pressed_ = false; }
    void OnDisable() override { hovered_ = pressed_ = false; }

private:
    bool hovered_ = false;
    bool pressed_ = false;
};

// Whether every CanvasGroup at or above `object` allows interaction.
bool GroupsAllowInteraction(const GameObject& object);

}  // namespace bc
