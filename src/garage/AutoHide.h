#pragma once
// Switches its object off a while after it was switched on (the garage's
// not-enough-coins warning), on scaled game time.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace bc {

class AutoHide : public Component {
public:
    float seconds = 2;

    BC_MESSAGES(AutoHide, {"Hide", &AutoHide::Hide})

    void OnEnable() override {
        CancelInvoke("Hide");
        Invoke("Hide", seconds);
    }
    void Hide() { gameObject().SetActive(false); }
};

}  // namespace bc
