#pragma once
// The app framework's dialogues as scenes copy them in: the rating request
// and the three notices of the online settings (information, privacy
// policy, update). Each is a dimmed screen with a card in the menus' look.
#include "platform/core/Template.h"

namespace bc {
class Scene;
}

namespace bc::scenes {

Template RatingDialogue();
Template InformationDialogue();
Template PrivacyDialogue();
Template UpdateDialogue();

// The rating system (the first one made in a run stays; it counts the
// launch) and the three notice checks, each on its own object of `scene`.
void AddRatingAndNotices(Scene& scene);

}  // namespace bc::scenes
