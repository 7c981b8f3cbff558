#pragma once
// The update request: the text of the online settings, a button to the
// store page where the update is, and not now.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace bc {

class UpdateDialogueHandler : public Component {
public:
    Ref<Text> UpdateText;

    BC_MESSAGES(UpdateDialogueHandler, {"Done", &UpdateDialogueHandler::Done},
                {"NotNowButtonPressed", &UpdateDialogueHandler::NotNowButtonPressed},
                {"UpdateButtonPress", &UpdateDialogueHandler::UpdateButtonPress})

    void Awake() override;
    void Done();
    void NotNowButtonPressed();
    void UpdateButtonPress();
};

}  // namespace bc
