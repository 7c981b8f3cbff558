#pragma once
// A list of actions set in the scene and run together (button presses,
// contact relays).
#include <functional>
#include <utility>
#include <vector>

namespace bc {

template <class... Args>
class Event {
public:
    using Action = std::function<void(Args...)>;

    void AddListener(Action action) { actions_.push_back(std::move(action)); }
    void RemoveAllListeners() { actions_.clear(); }
    std::size_t listenerCount() const { return actions_.size(); }

    // Runs a copy-free snapshot by index, so an action may add listeners.
    void Invoke(Args... args) const {
        for (std::size_t i = 0; i < actions_.size(); ++i) actions_[i](args...);
    }

private:
    std::vector<Action> actions_;
};

}  // namespace bc
