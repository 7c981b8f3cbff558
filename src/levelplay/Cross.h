#pragma once
// On a cone: the mark shown over it once it has been knocked.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bc {

class Cross : public Component {
public:
    Ref<GameObject> CrossObj;

    void Start() override {
        if (GameObject* mark = CrossObj.get()) mark->SetActive(false);
    }
};

}  // namespace bc
