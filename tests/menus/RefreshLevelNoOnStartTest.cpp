/*
 * Runs the label component for one frame against an in-memory preference store and checks that its
 * text is the prefix followed by the stored number, with nothing added to that number.
 */
#include "menus/RefreshLevelNoOnStart.h"

#include <gtest/gtest.h>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/EngineTest.h"

namespace bc {
namespace {

// The label reads the stored level as it stands, 0-based, when it starts.
TEST(RefreshLevelNoOnStartTest, ShowsThePrefixAndTheStoredLevelAsStored) {
    struct Case {
        int stored;
        const char* prefix;
        const char* shown;
    };
    for (const Case c : {Case{0, "Level ", "Level 0"}, Case{7, "Level ", "Level 7"}, Case{3, "Stage ", "Stage 3"}}) {
        test::ResetEngineStatics();
        auto store = PreferenceStore::InMemory();
        PlayerPrefs::Bind(store.get());
        PlayerPrefs::SetInt("SelectedLevel", c.stored);
        {
            // The engine has a block of its own so that it and its objects are destroyed before
            // the store is unbound below.
            Engine engine;
            GameObject& o = engine.activeScene().CreateObject("LevelNo");
            Text& text = o.AddComponent<Text>();
            o.AddComponent<RefreshLevelNoOnStart>().LevelPrefix = c.prefix;
            engine.Frame(1.0f / 60);
            EXPECT_EQ(text.text, c.shown);
        }
        PlayerPrefs::Bind(nullptr);
    }
}

}  // namespace
}  // namespace bc
