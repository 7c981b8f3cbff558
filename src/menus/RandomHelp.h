#pragma once
// Rotating tip text: every `DelayPerText` seconds of game time the tip fades
// out, and a second later fades back in with another one, each tip once per
// round in random order. A single tip stands (or, with
// `DontAnimateIfSingleObject` off, fades out and back in as itself); with no
// tips the text stays empty.
#include <string>
#include <vector>

#include "menus/HDK_UIFade.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace bc {

class RandomHelp : public Component {
public:
    static constexpr float kFadeInAfter = 1.0f;  // seconds between fading out and in

    std::vector<std::string> texts;
    std::vector<bool> Checked;  // one per text, set at start
    bool FreeBit = false;
    float DelayPerText = 5;  // seconds
    Ref<Text> Display;  // looked up on this object at start
    Ref<HDK_UIFade> Fade;  // looked up on this object at start
    int HelpIndex = -1;  // the tip shown now
    bool DontAnimateIfSingleObject = true;

    BC_MESSAGES(RandomHelp, {"ChangeText", &RandomHelp::ChangeText}, {"FadeTextIn", &RandomHelp::FadeTextIn},
                {"SetText", &RandomHelp::SetText})

    void Start() override;
    void ChangeText();
    void FadeTextIn();
    void SetText();
    int GetRandomIndex();
    bool AllDone() const;
};

}  // namespace bc
