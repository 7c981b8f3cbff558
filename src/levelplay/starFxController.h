#pragma once
// The star display of the level-complete panel: reveals `ea` stars one by
// one, `delay` seconds apart, the first after `delay` seconds. The reveal
// starts when the display first becomes active and reads `ea` whenever a
// star is due, so the scoring sets it in the same step that shows the panel.
// Until the reveal ends no dialogue or full-screen ad comes up over it.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bc {

class starFxController : public Component {
public:
    std::vector<Ref<GameObject>> starFX;  // the three stars
    int ea = 0;  // stars to show
    int currentEa = 0;  // stars shown so far
    float delay = 0.5f;  // seconds between stars
    float currentDelay = 0;  // seconds to the next star
    bool isEnd = false;
    int idStar = 0;

    // The display created last.
    static inline Ref<starFxController> myStarFxController;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    // Hides the stars and starts the reveal again.
    void Reset();
};

}  // namespace bc
