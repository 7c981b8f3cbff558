#pragma once
// A gift card that turns over when picked: it narrows to an edge showing
// its back, then widens again showing its face with the gift it paid.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/kits/Tween.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/RandomCardGiftGenerator.h"

namespace bc {

class CardTurn : public Component {
public:
    Ref<RandomCardGiftGenerator> Generator;
    Ref<GameObject> Back;
    Ref<GameObject> Face;
    Ref<Image> FaceIcon;
    Ref<Text> FaceAmount;
    std::shared_ptr<Texture> CoinsSprite;
    std::shared_ptr<Texture> DiamondsSprite;
    float HalfTurnSeconds = 0.22f;

    BC_MESSAGES(CardTurn, {"TurnOver", &CardTurn::TurnOver})

    void TurnOver();
    void Update() override;
    bool turned() const { return stage_ == Stage::Done; }

private:
    void ShowFace();
    enum class Stage { Idle, Closing, Opening, Done };
    Stage stage_ = Stage::Idle;
    Tween width_;
};

}  // namespace bc
