#pragma once
// Publishes the interface theme: every frame it writes the four colours of
// its block into the store, where any applier in any scene reads them.
#include <string_view>

#include "garage/UI_ColorBlock.h"
#include "platform/core/Component.h"

namespace bc {

class UI_ColorSelector : public Component {
public:
    UI_ColorBlock SelectedColorBlock;

    // Also at creation, so appliers made before it in the scene never draw a
    // frame of the unpublished (transparent) theme.
    void Awake() override { Update(); }
    void Update() override;
    static void SetColorWithPrefix(std::string_view prefix, Color color);
};

}  // namespace bc
