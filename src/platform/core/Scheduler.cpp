/*
 * Keeps delayed and repeating calls in one unsorted list, with the operation already looked up in
 * the target's message table. Cancelling only marks a call; RunDue repeatedly picks the earliest
 * one due, runs it, and erases the marked ones at the end.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace bc {

void Scheduler::Schedule(Component& target, std::string_view name, double dueTime, double intervalSeconds) {
    const MessageTable* table = target.messages();
    const MessageTable::Entry* entry = table ? table->Find(name) : nullptr;
    if (!entry) {
        Log::Warning("Cannot schedule " + std::string(name) + ": " + typeid(target).name() +
                     " has no operation by that name");
        return;
    }
    calls_.push_back({&target, target.life(), std::string(name), entry, dueTime, intervalSeconds, false});
}

void Scheduler::Cancel(const Component& target, std::string_view name) {
    for (Call& c : calls_)
        if (c.target == &target && c.name == name) c.cancelled = true;
}

void Scheduler::CancelAll(const Component& target) {
    for (Call& c : calls_)
        if (c.target == &target) c.cancelled = true;
}

bool Scheduler::IsScheduled(const Component& target, std::string_view name) const {
    for (const Call& c : calls_)
        if (!c.cancelled && c.target == &target && c.name == name && c.life->object) return true;
    return false;
}

bool Scheduler::IsScheduled(const Component& target) const {
    for (const Call& c : calls_)
        if (!c.cancelled && c.target == &target && c.life->object) return true;
    return false;
}

void Scheduler::RunDue(double now) {
    // An operation that calls back into here returns at once; the outer loop picks up whatever is
    // due.
    if (running_) return;
    running_ = true;
    // Bounded so a zero-length repeat cannot hang the frame.
    for (int guard = 0; guard < 100000; ++guard) {
        std::size_t best = calls_.size();
        for (std::size_t i = 0; i < calls_.size(); ++i) {
            const Call& c = calls_[i];
            if (c.cancelled || c.due > now) continue;
            // The life record is asked before the target is touched, as the target may have been
            // destroyed since scheduling.
            if (!c.life->object) {
                calls_[i].cancelled = true;
                continue;
            }
            // The strict comparison lets calls due at the same time run in the order they were
            // scheduled.
            if (best == calls_.size() || c.due < calls_[best].due) best = i;
        }
        if (best == calls_.size()) break;
        Call& call = calls_[best];
        Component* target = call.target;
        const MessageTable::Entry* entry = call.entry;
        // Counts on from the due time, not from now, so repeats do not drift: due 1.0, interval
        // 0.5 and now 2.2 runs for 1.0, 1.5 and 2.0, leaving 2.5.
        if (call.interval > 0) call.due += call.interval;
        else call.cancelled = true;
        // The call may schedule more calls (growing calls_), so `call` is not
        // used after this point.
        MessageTable::Run(*entry, *target);
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
    running_ = false;
}

}  // namespace bc
