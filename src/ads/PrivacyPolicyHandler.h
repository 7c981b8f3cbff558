#pragma once
// The privacy-policy notice: its text from the online settings, a button
// that opens the policy in the browser, and one that closes the notice.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace bc {

class PrivacyPolicyHandler : public Component {
public:
    Ref<bc::Text> Text;

    BC_MESSAGES(PrivacyPolicyHandler, {"Done", &PrivacyPolicyHandler::Done},
                {"PrivacyButtonPress", &PrivacyPolicyHandler::PrivacyButtonPress})

    void Awake() override;
    void Done();
    void PrivacyButtonPress();
};

}  // namespace bc
