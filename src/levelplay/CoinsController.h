#pragma once
// The garage's coin balance label; refreshed at start and whenever the
// garage spends coins.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace bc {

class CoinsController : public Component {
public:
    Ref<Text> CoinsText;
    Ref<GameObject> NoCoinsWarning;  // shown by the garage when coins run short

    void Start() override { CoinsUpdate(); }
    void CoinsUpdate();
};

}  // namespace bc
