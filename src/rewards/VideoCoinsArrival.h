#pragma once
// What the player sees when a watched rewarded video pays: back on the
// screen they left, the word "+10,000 coins" and a few coins flying from
// the middle of the screen to the balance read-out in view, then gone. It
// watches the run's count of paid videos, so a payout is shown once, on the
// screen that is up when the video ends.
#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/kits/Tween.h"
#include "platform/math/Vector2.h"

namespace bc {

class Image;
class RectTransform;
class Text;

class VideoCoinsArrival : public Component {
public:
    // The balance read-outs of the screen; the coins fly to the one in view.
    std::vector<Ref<RectTransform>> Counters;
    Ref<Text> Word;  // "+10,000 coins", hidden between payouts
    std::vector<Ref<Image>> Coins;  // the flying coins, hidden between payouts
    float FlightSeconds = 0.8f;  // one coin's flight, game time
    float StaggerSeconds = 0.12f;  // between one coin's take-off and the next
    float WordSeconds = 2.5f;  // how long the word stays up

    void Start() override;
    void Update() override;

    bool playing() const { return wordLeft_ > 0; }

private:
    void Play(int coins);
    Vector2 CounterPosition() const;

    static constexpr std::size_t kMaxCoins = 8;
    std::array<Tween, kMaxCoins> flights_{};
    Vector2 target_;
    float wordLeft_ = 0;
    int seenPaid_ = 0;
};

}  // namespace bc
