#pragma once
// Resumable routines on C++20 coroutines. A routine returns Coroutine and
// waits with co_await on WaitForSeconds (scaled game time), NextFrame,
// WaitUntil, an AsyncOperation, or another Coroutine. A component starts it
// with StartCoroutine; the engine resumes it once per frame after Update.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/AsyncOperation.h"

namespace bc {

using CoroutineId = std::uint64_t;

struct CoroutineWait {
    enum class Kind : std::uint8_t { None, NextFrame, ScaledTime, UnscaledTime, Condition, Operation };
    Kind kind = Kind::None;
    double until = 0;  // seconds, on the clock of `kind`
    std::uint64_t frame = 0;  // frame on which the wait began
    std::function<bool()> condition;
    const AsyncOperation* operation = nullptr;

    bool Ready() const;
};

// Awaitables hold only trivially destructible data: this compiler may
// destroy the temporary of a co_await expression twice, so anything owning
// is moved into the promise at once (await_transform).

// Waits until the condition (a lambda) holds; tested once per frame.
template <class F>
struct WaitUntil {
    F condition;
};
template <class F>
WaitUntil(F) -> WaitUntil<F>;

// Waits until an operation (scene load, download) is done. Not owning: keep
// the operation alive (a local of the routine) while waiting.
struct WaitFor {
    const AsyncOperation* operation;
    WaitFor(const AsyncOperation* op) : operation(op) {}
    WaitFor(const AsyncOperation& op) : operation(&op) {}
    template <class T>
    WaitFor(const std::shared_ptr<T>& op) : operation(op.get()) {}
};

struct SuspendForWait {
    bool ready;
    bool await_ready() const { return ready; }
    void await_suspend(std::coroutine_handle<>) const {}
    void await_resume() const {}
};

class Coroutine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        CoroutineWait wait;
        promise_type* root = this;
        promise_type* leaf = this;  // meaningful on the root: the routine now waiting
        std::coroutine_handle<promise_type> continuation;  // the routine that awaits this one
        Handle self() { return Handle::from_promise(*this); }

        Coroutine get_return_object() { return Coroutine(self()); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Final {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(Handle h) noexcept {
                    promise_type& p = h.promise();
                    if (!p.continuation) return std::noop_coroutine();
                    p.root->leaf = &p.continuation.promise();
                    return p.continuation;
                }
                void await_resume() noexcept {}
            };
            return Final{};
        }
        void return_void() {}
        void unhandled_exception();

        template <class A>
        A&& await_transform(A&& awaitable) {
            return std::forward<A>(awaitable);
        }
        template <class F>
        SuspendForWait await_transform(WaitUntil<F>&& w) {
            if (w.condition()) return {true};
            BeginConditionWait(std::function<bool()>(std::move(w.condition)));
            return {false};
        }
        SuspendForWait await_transform(WaitFor&& wait);
        void BeginConditionWait(std::function<bool()> condition);

        Handle child;  // a routine this one awaits, owned until it finishes
        promise_type() = default;
        promise_type(const promise_type&) = delete;
        ~promise_type() {
            if (child) child.destroy();
        }
    };

    Coroutine() = default;
    explicit Coroutine(Handle h) : handle_(h) {}
    Coroutine(Coroutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Coroutine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it inside the caller until it finishes.
    auto operator co_await() && {
        struct Awaiter {
            Handle child;
            Handle parent;
            bool await_ready() const { return !child; }
            std::coroutine_handle<> await_suspend(Handle p) {
                parent = p;
                p.promise().child = child;
                promise_type& c = child.promise();
                c.continuation = p;
                c.root = p.promise().root;
                c.root->leaf = &c;
                return child;
            }
            void await_resume() {
                if (!parent) return;
                parent.promise().child = {};
                child.destroy();
            }
        };
        return Awaiter{release(), {}};
    }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Waits for a number of seconds of scaled game time.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const {}
};

// Waits for seconds of real (unscaled) time.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const {}
};

// Waits until the next frame.
struct NextFrame {
    bool await_ready() const { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const {}
};

}  // namespace bc
