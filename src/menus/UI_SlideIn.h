#pragma once
// A panel that slides in from off screen and eases to where the scene put
// it, covering a fixed share of the remaining way each frame. Closing slides
// it out: up past the top for panels that come in vertically, back out of
// its side for the others. Its resting place is kept apart from where it is
// heading, so a closed panel opens to the same place again.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/RectTransform.h"

namespace bc {

enum class SlideType { FromBottom = 0, FromTop = 1, FromLeft = 2, FromRight = 3 };

class UI_SlideIn : public Component {
public:
    static constexpr float kClosedHeight = 1.25f;  // screen heights (or widths) out, when closed

    SlideType slideType = SlideType::FromBottom;
    Ref<RectTransform> rectObject;  // this object's rectangle, found when created
    Vector2 anchoredPosition;  // where it is heading: its rest while open
    Vector2 startingPosition;  // where it is now
    float smooth = 0.25f;
    Vector2 tempPosition;  // not used

    BC_MESSAGES(UI_SlideIn, {"OpenWindow", &UI_SlideIn::OpenWindow}, {"CloseWindow", &UI_SlideIn::CloseWindow})

    void Awake() override;
    void Update() override;
    void OpenWindow();
    void CloseWindow();

    Vector2 restPosition() const { return rest_; }
    bool vertical() const { return slideType == SlideType::FromBottom || slideType == SlideType::FromTop; }

private:
    // The screen in the canvas's reference pixels, the units of anchored positions.
    Vector2 ScreenSize() const;
    Vector2 rest_;
};

}  // namespace bc
