/*
 * Picks the opening page from the screen's current level once, in Start. After that the two button
 * messages step from the stored page, and each change goes through ShowPage, which updates cards,
 * buttons and label together.
 */
#include "scenes/LevelPages.h"

#include <string>

#include "platform/core/ExecutionOrder.h"

namespace bc::scenes {
namespace {
// After the level screens, which build and lock their cards at start.
const bool g_startsAfterTheScreens = [] {
    ExecutionOrder::Set<LevelPages>(10);
    return true;
}();

void Show(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.get()) g->SetActive(on);
}
}  // namespace

void LevelPages::Start() {
    const int level = pick.Level();
    ShowPage(level > 0 && perPage > 0 ? level / perPage : 0);
}

int LevelPages::Pages() const {
    const std::vector<Ref<GameObject>>* cards = pick.Cards();
    const int count = cards ? static_cast<int>(cards->size()) : 0;
    // Rounds up: 13 cards at 12 a page give (13 + 11) / 12 = 2. Never below 1, so the clamp in
    // ShowPage always has a page 0 to land on.
    return perPage > 0 && count > 0 ? (count + perPage - 1) / perPage : 1;
}

void LevelPages::ShowPage(int p) {
    const int pages = Pages();
    page = p < 0 ? 0 : p >= pages ? pages - 1 : p;
    if (const std::vector<Ref<GameObject>>* cards = pick.Cards())
        for (std::size_t i = 0; i < cards->size(); ++i)
            Show((*cards)[i], perPage <= 0 || static_cast<int>(i) / perPage == page);
    Show(Controls, pages > 1);
    Show(PrevPageButton, page > 0);
    Show(NextPageButton, page < pages - 1);
    if (Text* t = PageText.get()) t->text = "Page " + std::to_string(page + 1) + " / " + std::to_string(pages);
}

void LevelPages::NextPage() { ShowPage(page + 1); }
void LevelPages::PrevPage() { ShowPage(page - 1); }

}  // namespace bc::scenes
