/*
 * Plays one level with the autopilot for at most 7200 frames of 1/60 s, two minutes of game time,
 * and returns the ghost file found on disk afterwards. The engine's scope closes before the writes
 * are finished and the preferences unbound.
 */
#include "support/GhostOfLevelOne.h"

#include <memory>
#include <system_error>

#include "ghosts/GhostLibrary.h"
#include "levelplay/Autopilot.h"
#include "levelplay/GameplayController.h"
#include "platform/core/BackgroundWrites.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "scenes/AllScenes.h"

namespace bc::bench {

std::filesystem::path RecordGhostOfLevelOne(const std::filesystem::path& dataDir) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    DataFolder::SetOverride(dataDir);
    const std::filesystem::path file = GhostLibrary::PathOf(0, 0);
    // A ghost left by an earlier run would pass the file test at the end even if this run never
    // finished.
    std::filesystem::remove(file, ec);
    auto store = PreferenceStore::InMemory();
    PlayerPrefs::Bind(store.get());
    PlayerPrefs::SetInt("StarsOfLevel11", 1);  // the first level's tutorial is over
    PlayerPrefs::SetInt("SelectedLevel", 0);
    scenes::RegisterAll();
    {
        Engine engine;
        engine.LoadScene("Gameplay");
        engine.Frame(1.0f / 60);
        if (auto* gp = engine.activeScene().FindObjectOfType<GameplayController>()) gp->Ok_Objective();
        Autopilot::Of(engine.activeScene()).Engage(true);
        for (int frame = 0; frame < 120 * 60; ++frame) {
            engine.Frame(1.0f / 60);
            const GameObject* done = engine.Find("GameCompleteScreen");
            if (done && done->activeInHierarchy()) break;
        }
    }
    BackgroundWrites::Finish();
    // `store` dies on return, so PlayerPrefs must let go of it first or it would keep a dangling
    // pointer.
    PlayerPrefs::Bind(nullptr);
    return std::filesystem::is_regular_file(file, ec) ? file : std::filesystem::path();
}

}  // namespace bc::bench
