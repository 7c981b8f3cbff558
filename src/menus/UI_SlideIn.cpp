/*
 * Slides a panel by keeping a current position and a target, and easing the first toward the
 * second every frame. OpenWindow sets both, so the panel jumps to its start off screen;
 * CloseWindow sets only the target, so it leaves from wherever it is. Awake must come before
 * either, as it records the resting place they build on.
 */
#include "menus/UI_SlideIn.h"

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Canvas.h"

namespace bc {

void UI_SlideIn::Awake() {
    rectObject = gameObject().GetComponent<RectTransform>();
    if (RectTransform* rect = rectObject.get()) rest_ = rect->anchoredPosition;
    // With position and target equal, a panel nobody opens stays at its rest.
    anchoredPosition = startingPosition = rest_;
}

Vector2 UI_SlideIn::ScreenSize() const {
    const float w = float(Screen::width()), h = float(Screen::height());
    const RectTransform* rect = rectObject.get();
    const Canvas* canvas = rect ? rect->canvas() : nullptr;
    // A 1920 pixel wide screen at scale 2 is 960 units wide; without a canvas, pixels serve as
    // units.
    const float scale = canvas ? canvas->ScaleFor(w, h) : 1.0f;
    return scale > 0 ? Vector2{w / scale, h / scale} : Vector2{w, h};
}

void UI_SlideIn::OpenWindow() {
    const Vector2 screen = ScreenSize();
    anchoredPosition = rest_;
    startingPosition = rest_;
    switch (slideType) {
        case SlideType::FromBottom:
            // With a screen height of 600 and a rest of 40, the panel starts at -640 and rises to
            // 40.
            startingPosition.y = -(screen.y + rest_.y);
            break;
        case SlideType::FromTop:
            startingPosition.y = screen.y + rest_.y;
            break;
        case SlideType::FromLeft:
            startingPosition.x = -(screen.x + rest_.x);
            break;
        case SlideType::FromRight:
            startingPosition.x = screen.x + rest_.x;
            break;
    }
    if (RectTransform* rect = rectObject.get()) rect->anchoredPosition = startingPosition;
}

void UI_SlideIn::CloseWindow() {
    const Vector2 screen = ScreenSize();
    anchoredPosition = rest_;
    switch (slideType) {
        case SlideType::FromBottom:
        case SlideType::FromTop:
            // For a height of 600 the target is 750, whatever the rest position is.
            anchoredPosition.y = kClosedHeight * screen.y;
            break;
        case SlideType::FromLeft:
            anchoredPosition.x = -kClosedHeight * screen.x;
            break;
        case SlideType::FromRight:
            anchoredPosition.x = kClosedHeight * screen.x;
            break;
    }
}

// Only the slide's own axis is eased; the other keeps its value. SmoothStep bends the share, so a
// `smooth` of 0.25 covers about 0.156 of the remaining way, and the speed follows the frame rate.
void UI_SlideIn::Update() {
    // A share of the remaining way per frame, as the menus always slid.
    if (vertical()) startingPosition.y = Mathf::SmoothStep(startingPosition.y, anchoredPosition.y, smooth);
    else startingPosition.x = Mathf::SmoothStep(startingPosition.x, anchoredPosition.x, smooth);
    if (RectTransform* rect = rectObject.get()) rect->anchoredPosition = startingPosition;
}

}  // namespace bc
