#pragma once
// Shows the coin and diamond balances; reads the store every frame, so a
// change made anywhere shows on the next frame.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace bc {

class CoinsDiamondsDisplayCount : public Component {
public:
    Ref<Text> CoinsCountDisplay;
    Ref<Text> DiamondsCountDisplay;

    void Update() override;
};

}  // namespace bc
