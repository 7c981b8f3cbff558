#pragma once
// The information notice: the heading and text of the online settings and
// one button to close it.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace bc {

class InformationDialogueHandler : public Component {
public:
    Ref<bc::Text> Text;
    Ref<bc::Text> Heading;

    BC_MESSAGES(InformationDialogueHandler, {"DoneInformation", &InformationDialogueHandler::DoneInformation})

    void Awake() override;
    void DoneInformation();
};

}  // namespace bc
