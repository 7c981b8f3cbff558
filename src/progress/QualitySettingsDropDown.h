#pragma once
// A drop-down of the renderer's quality levels, one entry per level: the
// choice is stored under "QualityLevel" and switched at once.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Dropdown.h"

namespace bc {

class QualitySettingsDropDown : public Component {
public:
    static constexpr int kDefaultLevel = 1;

    Ref<Dropdown> Quality;  // the drop-down on this object, found at start

    BC_MESSAGES(QualitySettingsDropDown, {"SetInitialValue", &QualitySettingsDropDown::SetInitialValue},
                {"SetValue", &QualitySettingsDropDown::SetValue},
                {"ResetToDefault", &QualitySettingsDropDown::ResetToDefault})

    void Start() override;
    void SetInitialValue();
    void SetValue();
    void ResetToDefault();
};

}  // namespace bc
