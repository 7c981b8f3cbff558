#pragma once
// Shows the information notice of the online settings over the scene once
// the advertising layer raises it.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace bc {

class InformationDialogueCheck : public Component {
public:
    Template InformationDialogue;
    Ref<GameObject> InformationDialogueInstance;

    void Update() override;
};

}  // namespace bc
