#include "app/HeadlessDemo.h"

#include <ostream>

#include "app/GameRuntime.h"
#include "levelplay/Autopilot.h"
#include "levelplay/GameplayController.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Text.h"

namespace bc {
namespace {
bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }

std::string TextOf(Engine& engine, const char* name) {
    const GameObject* o = engine.Find(name);
    const Text* t = o ? o->GetComponent<Text>() : nullptr;
    return t ? t->text : std::string();
}
}  // namespace

int RunHeadlessDemo(GameRuntime& runtime, std::ostream& out) {
    // The demo plays on a store of its own, so a player's progress is not
    // touched by it.
    auto demoStore = PreferenceStore::InMemory();
    PlayerPrefs::Bind(demoStore.get());
    PlayerPrefs::SetInt("SelectedLevel", 0);
    PlayerPrefs::SetInt("TotalLevels", 12);
    PlayerPrefs::SetInt("UnlockedLevelsCount", 1);
    // Driven as a returning player's replay: for a first-time player the
    // driving tutorial holds the clock until each control has been tried,
    // which the autopilot never does, and the drive would go untimed.
    PlayerPrefs::SetInt("StarsOfLevel0", 1);

    Engine& engine = runtime.engine();
    const float dt = runtime.options().frameDt;
    int exitCode = 1;
    if (engine.LoadScene("Gameplay")) {
        for (int i = 0; i < 2; ++i) runtime.Frame(dt);
        if (auto* gp = engine.activeScene().FindObjectOfType<GameplayController>()) gp->Ok_Objective();
        Autopilot::Of(engine.activeScene()).Engage(true);
        // Looked up once: the level's screens live as long as its scene.
        const GameObject* complete = engine.Find("GameCompleteScreen");
        const GameObject* fail = engine.Find("GameFailScreen");
        const int maxFrames = static_cast<int>(300.0f / dt);
        for (int i = 0; i < maxFrames; ++i) {
            runtime.Frame(dt);
            if (Shown(complete) || Shown(fail)) break;
        }
        if (Shown(complete)) {
            out << "backcountry headless demo: the autopilot finished level 1 with "
                << PlayerPrefs::GetInt("StarsOfLevel0") << " stars. " << TextOf(engine, "LevelCompletePanel/Time")
                << ", " << TextOf(engine, "LevelCompletePanel/Cones") << ", "
                << TextOf(engine, "LevelCompletePanel/Coins") << '\n';
            exitCode = 0;
        } else {
            out << "backcountry headless demo: level 1 was not finished ("
                << (Shown(fail) ? "time ran out" : "still driving") << ")\n";
        }
    }
    engine.LoadScene("MainMenu");  // the level goes while the demo store is still bound
    PlayerPrefs::Bind(&runtime.prefs());
    return exitCode;
}

}  // namespace bc
