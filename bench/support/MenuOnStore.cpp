/*
 * Binds an in-memory preference store first, so that preparation and the menu scene both work on
 * it.
 */
#include "support/MenuOnStore.h"

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/AllScenes.h"

namespace bc::bench {

MenuOnStore::MenuOnStore(Drawn drawn, const std::function<void()>& prepare) {
    Log::SetEcho(false);
    store_ = PreferenceStore::InMemory();
    PlayerPrefs::Bind(store_.get());
    if (prepare) prepare();
    scenes::RegisterAll();
    if (drawn == Drawn::Windowed) {
        window_ = GameWindow::Open({1280, 720, false, !std::getenv("DISPLAY"), "bench"});
        // Leaves engine_ null, which is what ok() reports; the destructor tests for this
        // half-built state.
        if (!window_) return;
    }
    engine_ = std::make_unique<Engine>();
    if (window_) engine_->AddModule(*window_);
    engine_->LoadScene("MainMenu");
}

MenuOnStore::~MenuOnStore() {
    if (engine_ && window_) engine_->RemoveModule(*window_);
    engine_.reset();
    window_.reset();
    // Unbound here because store_ is destroyed right after this body.
    PlayerPrefs::Bind(nullptr);
}

}  // namespace bc::bench
