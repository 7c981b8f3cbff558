#pragma once
// A list of actions set in the scene and run together (button presses,
// contact relays). An action may carry the name of the operation it runs
// ("MainMenuManager.SettingsButtonPressed"), so tools can list what a
// control does.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bc {

template <class... Args>
class Event {
public:
    using Action = std::function<void(Args...)>;

    void AddListener(Action action, std::string name = {}) {
        actions_.push_back(std::move(action));
        names_.push_back(std::move(name));
    }
    void RemoveAllListeners() {
        actions_.clear();
        names_.clear();
    }
    std::size_t listenerCount() const { return actions_.size(); }
    // The name given with the action, or empty.
    const std::string& listenerName(std::size_t index) const { return names_[index]; }

    // Runs a copy-free snapshot by index, so an action may add listeners.
    void Invoke(Args... args) const {
        for (std::size_t i = 0; i < actions_.size(); ++i) actions_[i](args...);
    }

private:
    std::vector<Action> actions_;
    std::vector<std::string> names_;
};

}  // namespace bc
