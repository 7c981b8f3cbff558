#pragma once
// Shows the update request of the online settings over the menu once the
// advertising layer raises it.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace bc {

class UpdateDialogueShowTest : public Component {
public:
    Template UpdateDialogue;
    Ref<GameObject> UpdateDialogueInstance;

    void Update() override;
};

}  // namespace bc
