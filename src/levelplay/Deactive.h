#pragma once
// Lets scene events switch an object off ("Deactivate").
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace bc {

class Deactive : public Component {
public:
    BC_MESSAGES(Deactive, {"Deactivate", &Deactive::Deactivate})

    void Deactivate() { gameObject().SetActive(false); }
};

}  // namespace bc
