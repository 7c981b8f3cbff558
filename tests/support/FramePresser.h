#pragma once
// Presses a button from inside a frame, as a pointer would: a press that
// changes scene between frames would switch at once, under the button's feet.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"

namespace bc::test {

struct FramePresser : Component {
    std::string path;  // pressed in the next Update, then cleared
    bool pressed = false;
    void Update() override {
        if (path.empty()) return;
        GameObject* o = Engine::Current().activeScene().Find(path);
        Button* b = o ? o->GetComponent<Button>() : nullptr;
        pressed = b && b->Press();
        path.clear();
    }
};

}  // namespace bc::test
