#pragma once
// Turns its object from where it stood towards the angles of a TweenArgs, in
// its parent's frame, on scaled game time; ping-pong swings it back and forth.
#include "platform/core/Component.h"
#include "platform/kits/Tween.h"
#include "platform/kits/TweenArgs.h"
#include "platform/math/Quaternion.h"

namespace bc {

class GameObject;

class RotateTween : public Component {
public:
    // Starts (or restarts) the turn on `target`, adding the component when it has none.
    static RotateTween& RotateTo(GameObject& target, const TweenArgs& args);

    bool running() const { return progress_.running(); }
    void Update() override;

private:
    Tween progress_;
    Quaternion from_, to_;
};

}  // namespace bc
