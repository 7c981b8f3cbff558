#pragma once
// A small label that shows the selected level's number when it starts:
// `LevelPrefix` and "SelectedLevel" as stored (0-based: the first level
// reads "Level 0").
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace bc {

class RefreshLevelNoOnStart : public Component {
public:
    std::string LevelPrefix = "Level ";
    Ref<Text> Label;  // the text on this object, found at start

    void Start() override;
};

}  // namespace bc
