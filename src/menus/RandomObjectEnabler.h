#pragma once
// Rotating objects, one shown at a time: every `DelayPerObject` seconds of
// game time the fader fades out, and 1.5 seconds later fades back in on
// another object, each once per round in random order. A single object
// stands (or, with `DontAnimateIfSingleObject` off, fades out and back in as
// itself); with none nothing is shown.
#include <vector>

#include "menus/HDK_UIFade.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bc {

class RandomObjectEnabler : public Component {
public:
    static constexpr float kFadeInAfter = 1.5f;  // seconds between fading out and in

    std::vector<Ref<GameObject>> Objects;  // unset entries take their turn but show nothing
    float DelayPerObject = 5;  // seconds
    Ref<HDK_UIFade> Fade;  // looked up on this object at start
    std::vector<bool> Checked;  // one per object, set at start
    bool FreeBit = false;
    int LastObjectIndex = -1;  // the object shown now
    bool DontAnimateIfSingleObject = true;

    BC_MESSAGES(RandomObjectEnabler, {"ChangeObject", &RandomObjectEnabler::ChangeObject},
                {"FadeObjectIn", &RandomObjectEnabler::FadeObjectIn}, {"SetObject", &RandomObjectEnabler::SetObject})

    void Start() override;
    void ChangeObject();
    void FadeObjectIn();
    void SetObject();
    int GetRandomIndex();
    bool AllDone() const;
};

}  // namespace bc
