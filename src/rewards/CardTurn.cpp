/*
 * Turns a card over by narrowing its horizontal scale from 1 to 0, swapping back for face, then
 * widening it to 1. TurnOver starts the turn and Update drives it frame by frame through Closing
 * and Opening to Done. No stage leads back to Idle, so a card turns once.
 */
#include "rewards/CardTurn.h"

#include <string>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace bc {

void CardTurn::TurnOver() {
    if (stage_ != Stage::Idle) return;
    stage_ = Stage::Closing;
    width_.Start(1, 0, HalfTurnSeconds, Ease::InQuad);
}

void CardTurn::ShowFace() {
    if (GameObject* back = Back.get()) back->SetActive(false);
    if (GameObject* face = Face.get()) face->SetActive(true);
    const RandomCardGiftGenerator* g = Generator.get();
    // A gift of amount 0 is shown like no gift: a dash and no icon.
    const bool paid = g && g->gave() && g->lastGift().amount != 0;
    if (Text* amount = FaceAmount.get()) amount->text = paid ? std::to_string(g->lastGift().amount) : "-";
    if (Image* icon = FaceIcon.get()) {
        icon->sprite = paid && g->lastGift().type == RewardType::Diamonds ? DiamondsSprite : CoinsSprite;
        icon->SetEnabled(paid);
    }
}

void CardTurn::Update() {
    if (stage_ == Stage::Idle || stage_ == Stage::Done) return;
    const float k = width_.Advance(Time::deltaTime());
    const Vector3 s = transform().localScale();
    transform().SetLocalScale({k, s.y, s.z});
    // The stage changes only once the tween has ended, so the swap happens after the closing width
    // is applied.
    if (width_.running()) return;
    if (stage_ == Stage::Closing) {
        ShowFace();
        stage_ = Stage::Opening;
        width_.Start(0, 1, HalfTurnSeconds, Ease::OutBack);
    } else {
        stage_ = Stage::Done;
    }
}

}  // namespace bc
