/*
 * Watches the run's count of paid videos and turns a rise into a word and a staggered flight of
 * coins. Start takes the present count as already seen; Update compares against it, and on a rise
 * Play picks the target, shows the objects and starts the tweens. After that Update moves the
 * coins each frame until wordLeft_ runs out, which ends the whole show and not just the word.
 */
#include "rewards/VideoCoinsArrival.h"

#include <cstdio>

#include "ads/AdInitializer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace bc {
namespace {

constexpr float kArc = 120;  // reference pixels the flight bows upwards at its middle

// "+10,000 coins": the amount with its thousands grouped, as the eye reads it.
std::size_t FormatWord(char* out, std::size_t room, int coins) {
    char digits[16];
    const int n = std::snprintf(digits, sizeof digits, "%d", coins < 0 ? 0 : coins);
    std::size_t at = 0;
    out[at++] = '+';
    for (int i = 0; i < n && at + 1 < room; ++i) {
        // A comma goes in where the digits left are a multiple of three: 10000 has n = 5, so it
        // falls before i = 2 and gives 10,000.
        if (i > 0 && (n - i) % 3 == 0) out[at++] = ',';
        out[at++] = digits[i];
    }
    const int tail = std::snprintf(out + at, room - at, " coins");
    return at + std::size_t(tail > 0 ? tail : 0);
}

void Show(GameObject& o, bool on) {
    if (o.activeSelf() != on) o.SetActive(on);
}

}  // namespace

void VideoCoinsArrival::Start() {
    // Payouts before this screen came up were shown where they happened.
    seenPaid_ = AdInitializer::VideoCoinsPaid;
    if (Text* word = Word.get()) Show(word->gameObject(), false);
    for (Ref<Image>& coin : Coins)
        if (Image* image = coin.get()) Show(image->gameObject(), false);
}

// Where the read-out in view sits, in this object's reference pixels from
// its centre (where the coins take off).
Vector2 VideoCoinsArrival::CounterPosition() const {
    const auto* self = gameObject().GetComponent<RectTransform>();
    if (!self) return {};
    for (const Ref<RectTransform>& counter : Counters) {
        const RectTransform* rect = counter.get();
        if (!rect || !rect->gameObject().activeInHierarchy()) continue;
        const Canvas* canvas = self->canvas();
        // Turns world distances into reference pixels: 600 apart at scale 2 is 300. Without a
        // usable scale it takes 1, which avoids dividing by zero.
        const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
        return (rect->worldRect().center() - self->worldRect().center()) / scale;
    }
    return {0, 300};  // no read-out in view: up off the middle
}

void VideoCoinsArrival::Play(int coins) {
    target_ = CounterPosition();
    if (Text* word = Word.get()) {
        char line[32];
        word->text.assign(line, FormatWord(line, sizeof line, coins));
        Show(word->gameObject(), true);
    }
    for (std::size_t i = 0; i < Coins.size() && i < kMaxCoins; ++i) {
        Image* image = Coins[i].get();
        if (!image) continue;
        // With the default times coin 7 takes off at 0.84 s and lands at 1.64 s. WordSeconds has
        // to outlast the last landing, since Update stops moving coins when the word's time is up.
        flights_[i].Start(0, 1, FlightSeconds, Ease::InOutQuad, StaggerSeconds * float(i));
        if (auto* rect = image->gameObject().GetComponent<RectTransform>()) rect->anchoredPosition = {};
        Show(image->gameObject(), true);
    }
    wordLeft_ = WordSeconds;
}

void VideoCoinsArrival::Update() {
    const int paid = AdInitializer::VideoCoinsPaid;
    if (paid != seenPaid_) {
        const int newly = paid - seenPaid_;
        // Stored before playing, so a payout starts one show; two videos counted since the last
        // look make one show of twice the coins. A count that fell is taken over without a show.
        seenPaid_ = paid;
        if (newly > 0) Play(newly * AdInitializer::kVideoCoins);
    }
    if (wordLeft_ <= 0) return;
    const float dt = Time::deltaTime();
    for (std::size_t i = 0; i < Coins.size() && i < kMaxCoins; ++i) {
        Image* image = Coins[i].get();
        if (!image || !image->gameObject().activeSelf()) continue;
        const float t = flights_[i].Advance(dt);
        if (!flights_[i].running()) {
            Show(image->gameObject(), false);  // landed in the balance
            continue;
        }
        // The straight line to the target plus a parabola that is 0 at both ends and kArc at t =
        // 0.5.
        if (auto* rect = image->gameObject().GetComponent<RectTransform>())
            rect->anchoredPosition = target_ * t + Vector2{0, kArc * 4 * t * (1 - t)};
    }
    wordLeft_ -= dt;
    if (wordLeft_ <= 0)
        if (Text* word = Word.get()) Show(word->gameObject(), false);
}

}  // namespace bc
