#pragma once
// The start-up scene's one job: after its animation has played, load the
// menu directly (not through the loading scene). Nothing is stored.
#include <string>

#include "platform/core/Component.h"

namespace bc {

class QORNStartLoading : public Component {
public:
    static constexpr float kGraceSeconds = 0.2f;  // after the animation, before the switch

    std::string SceneToLoad = "MainMenu";
    float AnimationTime = 1.0f;  // seconds

    BC_MESSAGES(QORNStartLoading, {"StartLoading", &QORNStartLoading::StartLoading})

    void Start() override;
    void StartLoading();
};

}  // namespace bc
