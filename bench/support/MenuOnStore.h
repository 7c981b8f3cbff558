#pragma once
// "MainMenu" built for a bench on a preference store of its own: the store
// bound and prepared, every scene registered, and (for the frame benches) a
// 1280 x 720 window drawing it. Everything goes again in reverse order when
// the bench's scope ends.
#include <functional>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/window/GameWindow.h"

namespace bc::bench {

class MenuOnStore {
public:
    enum class Drawn { Headless, Windowed };

    // `prepare` writes what the store should hold before the menu is built.
    MenuOnStore(Drawn drawn, const std::function<void()>& prepare);
    ~MenuOnStore();
    MenuOnStore(const MenuOnStore&) = delete;
    MenuOnStore& operator=(const MenuOnStore&) = delete;

    // False when a window was asked for and none could be opened.
    bool ok() const { return engine_ != nullptr; }
    Engine& engine() { return *engine_; }

private:
    std::unique_ptr<PreferenceStore> store_;
    std::unique_ptr<GameWindow> window_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace bc::bench
