/*
 * Throws a set of images upwards and lets them fall while an amount counts up, then destroys its
 * own object. Play sets the sprite and draws a random launch for each piece; until it is called,
 * Update does nothing. Update works out each position from the start point and the total elapsed
 * time instead of adding steps, so the paths do not depend on the frame rate.
 */
#include "rewards/RewardShower.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace bc {
namespace {
constexpr float kGravity = -1500;  // reference pixels per second squared
}

void RewardShower::Play(RewardType type, int amount) {
    amount_ = amount;
    const auto& sprite = type == RewardType::Coins ? CoinsSprite : DiamondsSprite;
    flights_.clear();
    for (Ref<Image>& piece : Pieces) {
        Flight f;
        if (Image* image = piece.get()) {
            image->sprite = sprite;
            if (auto* rect = image->gameObject().GetComponent<RectTransform>()) f.start = rect->anchoredPosition;
        }
        // From 27 to 153 degrees, so each piece leaves upwards, to the left or right, before
        // gravity turns it.
        const float angle = Random::Range(0.15f, 0.85f) * 3.1415927f;
        const float speed = Random::Range(450.0f, 900.0f);
        f.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        f.spin = Random::Range(0.6f, 1.4f);
        // Stored even when the piece is empty, so that an index means the same piece in Pieces and
        // flights_.
        flights_.push_back(f);
    }
    elapsed_ = 0;
    playing_ = true;
}

void RewardShower::Update() {
    if (!playing_) return;
    elapsed_ += Time::deltaTime();
    const float t = elapsed_;
    // Stays at 1 for the first third of Duration, then falls evenly to 0 at the end; halfway it is
    // 1.5 - 0.75 = 0.75.
    const float fade = std::clamp(1.5f - 1.5f * t / Duration, 0.0f, 1.0f);
    for (std::size_t i = 0; i < Pieces.size() && i < flights_.size(); ++i) {
        Image* image = Pieces[i].get();
        if (!image) continue;
        const Flight& f = flights_[i];
        if (auto* rect = image->gameObject().GetComponent<RectTransform>()) {
            rect->anchoredPosition = {f.start.x + f.velocity.x * t,
                                      f.start.y + f.velocity.y * t + 0.5f * kGravity * t * t};
        }
        // The width swings between 0.35 and full size, so a piece never narrows to nothing.
        const float squash = std::fabs(std::cos(t * 9.0f * f.spin));  // a coin turning over as it flies
        image->transform().SetLocalScale({0.35f + 0.65f * squash, 1, 1});
        image->color.a = fade;
    }
    if (Text* text = AmountText.get()) {
        const float k = std::min(1.0f, t / (Duration * 0.5f));
        // Counts fast at first and slows towards the total, which it reaches at half of Duration.
        // For 1000 at a quarter of Duration, k is 0.5 and the text shows 750.
        const int shown = static_cast<int>(std::lround(amount_ * (1 - (1 - k) * (1 - k))));
        if (shown != shown_) {
            shown_ = shown;
            char buf[16];
            const int n = std::snprintf(buf, sizeof buf, "+%d", shown);
            text->text.assign(buf, static_cast<std::size_t>(std::max(n, 0)));
        }
        // The fade starts at half of Duration, just as the count reaches its total, so the final
        // amount is seen at full strength first.
        text->color.a = std::clamp(2.0f - 2.0f * t / Duration, 0.0f, 1.0f);
    }
    if (t >= Duration) {
        playing_ = false;
        GameObject::Destroy(gameObject());
    }
}

}  // namespace bc
