/*
 * Shows the first earned stars and hides the rest: with 2 earned, indexes 0 and 1 show.
 */
#include "menus/LevelCardStars.h"

#include "menus/LevelProgress.h"
#include "menus/MainMenuManager.h"

namespace bc {

void LevelCardStars::Start() {
    const int earned = LevelProgress::StarsOf(Level);
    for (std::size_t i = 0; i < Stars.size(); ++i) SetShown(Stars[i], static_cast<int>(i) < earned);
}

}  // namespace bc
