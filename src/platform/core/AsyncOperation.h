#pragma once
// Something that finishes over several frames (a scene load, a download),
// which a coroutine can wait for.

namespace bc {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool isDone() const = 0;
    // 0 to 1.
    virtual float progress() const { return isDone() ? 1.0f : 0.0f; }
};

}  // namespace bc
