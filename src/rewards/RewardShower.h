#pragma once
// The burst played over the menu when a reward is paid: coins (or
// diamonds) spray up from the middle and fall away while the amount counts
// up beside them; then the effect removes itself.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/RewardType.h"

namespace bc {

class RewardShower : public Component {
public:
    std::vector<Ref<Image>> Pieces;  // the flying coins
    Ref<Text> AmountText;  // "+N", counted up
    std::shared_ptr<Texture> CoinsSprite;
    std::shared_ptr<Texture> DiamondsSprite;
    float Duration = 1.8f;  // seconds of game time

    // Starts the burst for `amount` of `type`.
    void Play(RewardType type, int amount);
    void Update() override;

private:
    struct Flight {
        Vector2 start, velocity;
        float spin = 0;
    };
    std::vector<Flight> flights_;
    float elapsed_ = 0;
    int amount_ = 0;
    int shown_ = -1;
    bool playing_ = false;
};

}  // namespace bc
