#pragma once
// Shows the privacy-policy notice of the online settings over the scene
// once the advertising layer raises it.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace bc {

class PrivacyPolicyCheck : public Component {
public:
    Template PrivacyDialogue;
    Ref<GameObject> PrivacyDialogueInstance;

    void Update() override;
};

}  // namespace bc
