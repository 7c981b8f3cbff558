/*
 * Builds level-choice screens out of bare objects, seeds an in-memory preference store, and checks
 * which level is picked, what is visible and what gets stored. Preferences must be seeded before
 * the build helpers are called, because those helpers run the first frame, in which the screens
 * read them. Levels are counted from zero in calls, in sLevelNo and in the star keys, while object
 * names and the locked-level message count from one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "menus/LevelSelection.h"
#include "menus/LevelSelectionButton.h"
#include "menus/SelectionSceneButtons.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"

namespace bc {
namespace {

// A level panel of `levels` cards with locks, three preview stars, a go
// button and `pages` map pages with their page buttons.
class LevelPanelTest : public ::testing::Test {
protected:
    // The store is new for each test, so a test that seeds nothing sees a first run. It is bound
    // before any screen is built.
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        PlayerPrefs::Bind(store.get());
    }
    // PlayerPrefs holds only the raw pointer from store.get(), so it is unbound before the fixture
    // frees the store.
    void TearDown() override { PlayerPrefs::Bind(nullptr); }

    // Fills the lists before running one frame, so the panel starts with its cards, stars and
    // pages in place. The scene owns the returned component, which stays valid only as long as the
    // engine.
    LevelSelection& Build(int levels, int pages = 1) {
        GameObject& panel = engine.activeScene().CreateObject("LevelSelection");
        auto& l = panel.AddComponent<LevelSelection>();
        l.TotalLevels = levels;
        for (int i = 0; i < levels; ++i) {
            GameObject& card = panel.CreateChild("Level" + std::to_string(i + 1));
            auto& b = card.AddComponent<LevelSelectionButton>();
            b.Lock = &card.CreateChild("Lock");
            l.LevelButtons.push_back(&card);
        }
        for (int i = 0; i < 3; ++i) l.stars.push_back(&panel.CreateChild("Star" + std::to_string(i + 1)));
        l.NextButton = &panel.CreateChild("Go");
        for (int i = 0; i < pages; ++i) l.Maps.push_back(&panel.CreateChild("Page" + std::to_string(i)));
        l.prevMapBtn = &panel.CreateChild("Prev");
        l.NextMapBtn = &panel.CreateChild("Next");
        engine.Frame(1.0f / 60);
        return l;
    }
    // An empty reference counts as not shown, so a removed object and a hidden one read the same.
    static bool Shown(const Ref<GameObject>& o) { return o && o->activeSelf(); }
    static std::vector<bool> StarsShown(const LevelSelection& l) {
        std::vector<bool> out;
        for (const auto& s : l.stars) out.push_back(Shown(s));
        return out;
    }

    // Declared before the engine so that it is destroyed after it: members go in reverse order,
    // and the scene's components never outlive the store.
    std::unique_ptr<PreferenceStore> store = PreferenceStore::InMemory();
    Engine engine;
};

TEST_F(LevelPanelTest, FirstRunUnlocksOnlyTheFirstLevelAndPublishesTheCount) {
    LevelSelection& l = Build(12);
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockedLevelsCount"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalLevels"), 12);
    EXPECT_EQ(Log::CountContaining("Getting Total Levels 12"), 1u);
    EXPECT_FALSE(l.LevelButtons[0]->GetComponent<LevelSelectionButton>()->locked());
    for (int i = 1; i < 12; ++i)
        EXPECT_TRUE(l.LevelButtons[std::size_t(i)]->GetComponent<LevelSelectionButton>()->locked());
    EXPECT_TRUE(Shown(l.NextButton));
}

TEST_F(LevelPanelTest, PickingALockedLevelHidesGoKeepsThePickAndShowsItsStars) {
    // A count of 3 opens indices 0, 1 and 2, so picking 1 works and picking 5 meets a lock.
    PlayerPrefs::SetInt("UnlockedLevelsCount", 3);
    PlayerPrefs::SetInt("StarsOfLevel1", 2);
    PlayerPrefs::SetInt("StarsOfLevel5", 9);  // corrupt: shows at most three
    LevelSelection& l = Build(12);
    l.LevelDidSelected(1);
    EXPECT_EQ(l.sLevelNo, 1);
    EXPECT_EQ(StarsShown(l), (std::vector<bool>{true, true, false}));
    // A locked card still updates the stars, and the stored 9 lights just the three that exist.
    // The pick stays at 1.
    l.LevelDidSelected(5);
    EXPECT_EQ(l.sLevelNo, 1) << "a locked level is not picked";
    EXPECT_FALSE(Shown(l.NextButton));
    EXPECT_EQ(StarsShown(l), (std::vector<bool>{true, true, true}));
    l.LevelDidSelected(40);  // no such card: nothing changes
    EXPECT_EQ(l.sLevelNo, 1);
    // Called directly although the button is hidden. It stores the last valid pick, 1, and not the
    // locked 5.
    l.NextButtonPressed();
    EXPECT_EQ(PlayerPrefs::GetInt("SelectedLevel"), 1);
}

TEST_F(LevelPanelTest, OpensOnTheStoredLevelWhileItIsPlayable) {
    PlayerPrefs::SetInt("UnlockedLevelsCount", 4);
    // Four unlocked levels are indices 0 to 3, so the stored 2 can be picked again on opening.
    PlayerPrefs::SetInt("SelectedLevel", 2);
    EXPECT_EQ(Build(12).sLevelNo, 2);
}

TEST_F(LevelPanelTest, MapPageButtonsDisappearWhenPressedOnTheLastOrFirstPage) {
    LevelSelection& l = Build(4, 2);
    // With two pages the first press moves from 0 to 1 and leaves the button visible. Only the
    // second press, which finds no further page, hides it.
    l.NextMap();
    EXPECT_EQ(l.currentMap, 1);
    EXPECT_TRUE(Shown(l.Maps[1]));
    EXPECT_FALSE(Shown(l.Maps[0]));
    EXPECT_TRUE(Shown(l.NextMapBtn));
    l.NextMap();
    EXPECT_EQ(l.currentMap, 1);
    EXPECT_FALSE(Shown(l.NextMapBtn));
    // The first press returns to page 0 and the second hides the previous button. By then the next
    // button, hidden above, is back.
    l.PrevMap();
    l.PrevMap();
    EXPECT_EQ(l.currentMap, 0);
    EXPECT_FALSE(Shown(l.prevMapBtn));
    EXPECT_TRUE(Shown(l.NextMapBtn));
}

// The stand-alone screen: two layouts of `buttons` level buttons each.
class SelectionSceneTest : public LevelPanelTest {
protected:
    // Leaves LevelButtons empty on purpose: the screen itself must collect the buttons of the
    // layout it chooses during the frame at the end.
    SelectionSceneButtons& BuildScreen(int buttons) {
        GameObject& root = engine.activeScene().CreateObject("Screen");
        auto& s = root.AddComponent<SelectionSceneButtons>();
        for (int layout = 0; layout < 2; ++layout) {
            GameObject& parent = root.CreateChild("Layout" + std::to_string(layout));
            for (int i = 0; i < buttons; ++i) {
                GameObject& b = parent.CreateChild("Level" + std::to_string(i + 1));
                b.AddComponent<LevelSelectionButton>().Lock = &b.CreateChild("Lock");
            }
            s.LevelButtonStyleParents.push_back(&parent);
        }
        engine.Frame(1.0f / 60);
        return s;
    }
};

TEST_F(SelectionSceneTest, ShowsTheConfiguredLayoutAndRefusesLockedLevels) {
    PlayerPrefs::SetInt("TotalLevels", 6);
    PlayerPrefs::SetInt("UnlockedLevelsCount", 2);
    SelectionSceneButtons& s = BuildScreen(6);
    EXPECT_FALSE(s.NotUsed);
    EXPECT_EQ(s.LevelButtonsParent.get(), s.LevelButtonStyleParents[0].get());
    EXPECT_FALSE(s.LevelButtonStyleParents[1]->activeSelf());
    ASSERT_EQ(s.LevelButtons.size(), 6u);
    EXPECT_FALSE(s.LevelButtons[1]->GetComponent<LevelSelectionButton>()->locked());
    EXPECT_TRUE(s.LevelButtons[2]->GetComponent<LevelSelectionButton>()->locked());
    s.LevelDidSelected(1);
    // Index 4 lies beyond the two unlocked levels, so the pick stays at 1 and the log names the
    // level as 5.
    s.LevelDidSelected(4);
    EXPECT_EQ(s.sLevelNo, 1);
    EXPECT_EQ(Log::CountContaining("Level 5 is locked"), 1u);
}

TEST_F(SelectionSceneTest, WithoutAStoredLevelCountTheLayoutsButtonsAreTheLevels) {
    SelectionSceneButtons& s = BuildScreen(5);  // "TotalLevels" absent: a fresh install
    // Ten buttons exist across both layouts, but only the five of the layout in use are counted.
    EXPECT_EQ(s.TotalLevels, 5);
    EXPECT_EQ(s.LevelButtons.size(), 5u);
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockedLevelsCount"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalLevels"), 0) << "the screen reads the count and never writes it";
}

TEST_F(SelectionSceneTest, AScreenWithoutLayoutsDoesNothing) {
    GameObject& root = engine.activeScene().CreateObject("Screen");
    auto& s = root.AddComponent<SelectionSceneButtons>();
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(s.NotUsed);
    // HasKey is needed here because GetInt reads 0 for an absent key and could not show that
    // nothing was written.
    EXPECT_FALSE(PlayerPrefs::HasKey("UnlockedLevelsCount"));
}

}  // namespace
}  // namespace bc
