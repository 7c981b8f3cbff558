#pragma once
// The rating dialogue: rate (the store page), not now, and remind me later.
// The game runs at a tenth of its speed while it is up; however it goes,
// the game is back at full speed.
#include "ads/RatingDialogueType.h"
#include "platform/core/Component.h"

namespace bc {

class RatingDialogueHandler : public Component {
public:
    static constexpr float kShownTimeScale = 0.1f;

    RatingDialogueType Type = RatingDialogueType::None;  // set by the rating system after it made the dialogue

    BC_MESSAGES(RatingDialogueHandler, {"RateButtonPressed", &RatingDialogueHandler::RateButtonPressed},
                {"NotNowButtonPressed", &RatingDialogueHandler::NotNowButtonPressed},
                {"RemindMeLatterButtonPressed", &RatingDialogueHandler::RemindMeLatterButtonPressed},
                {"DoneRating", &RatingDialogueHandler::DoneRating})

    void Awake() override;
    void OnDestroy() override;

    void RateButtonPressed();
    void NotNowButtonPressed();
    void RemindMeLatterButtonPressed();
    void DoneRating();

private:
    // The rule that brought the dialogue up goes back to its first limit.
    void ClearReminder();
    bool done_ = false;
};

}  // namespace bc
