#pragma once
// Named scheduled calls of component operations (once after a delay, or
// repeating at an interval), in scaled game time.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Messages.h"
#include "platform/core/Object.h"

namespace bc {

class Component;

class Scheduler {
public:
    // intervalSeconds <= 0 schedules a single call.
    void Schedule(Component& target, std::string_view name, double dueTime, double intervalSeconds);
    void Cancel(const Component& target, std::string_view name);
    void CancelAll(const Component& target);
    bool IsScheduled(const Component& target, std::string_view name) const;
    bool IsScheduled(const Component& target) const;

    // Runs every call due at `now`, earliest first; repeating calls catch up.
    void RunDue(double now);
    std::size_t size() const { return calls_.size(); }

private:
    struct Call {
        Component* target;
        std::shared_ptr<ObjectLife> life;
        std::string name;
        const MessageTable::Entry* entry;
        double due;
        double interval;
        bool cancelled;
    };
    std::vector<Call> calls_;
    bool running_ = false;
};

}  // namespace bc
