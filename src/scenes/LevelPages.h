#pragma once
// Shows a level screen's cards a page at a time, so any number of courses
// fits: the cards of the page on show are on, the others off; the previous
// and next page buttons show only where there is a page that way, and the
// label reads "Page 1 / 2". The builder places card i in slot i % perPage.
// Opens on the page of the screen's pick, after the screen has started.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "scenes/LevelPickFrame.h"

namespace bc::scenes {

class LevelPages : public Component {
public:
    LevelPick pick;  // whose cards are paged (its cards, once it has started)
    int perPage = 12;
    Ref<GameObject> PrevPageButton, NextPageButton, Controls;  // Controls: hidden with a single page
    Ref<Text> PageText;
    int page = 0;

    BC_MESSAGES(LevelPages, {"NextPage", &LevelPages::NextPage}, {"PrevPage", &LevelPages::PrevPage})

    void Start() override;
    int Pages() const;
    void ShowPage(int p);
    void NextPage();
    void PrevPage();
};

}  // namespace bc::scenes
