#pragma once
// Delayed sequences: C++20 coroutines hosted by a component, resumed on the game clock.
//
//     Sequence Check() {
//         co_await endOfFrame();
//         ...
//         co_await wait(0.5f);     // game seconds
//     }
//     startSequence(Check());
//
// A sequence may also co_await another Sequence, which then runs to its end first. Control passes
// between a sequence and the one it awaits through the scheduler, never from one coroutine straight
// into another, so no build needs tail calls for it.
// Timed waits resume in the frame phase after the frame hooks, in the first later frame whose game
// time has reached the end of the wait; end-of-frame waits resume after the late-frame hooks.
#include "platform/scene/Coroutine.h"
#include <exception>
#include <utility>

namespace isles {

class Sequence {
public:
    struct promise_type {
        coro::coroutine_handle<> continuation;

        Sequence get_return_object() { return Sequence(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        // An awaited sequence that ended asks the scheduler to resume the one awaiting it.
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(coro::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : h_(h) {}
    Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Sequence() {
        if (h_) h_.destroy();
    }

    // Awaiting a nested sequence runs it first: the scheduler resumes it at once.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    void await_suspend(coro::coroutine_handle<> parent) noexcept;
    void await_resume() const noexcept {}

    Handle release() { return std::exchange(h_, {}); }

private:
    Handle h_;
};

// Immediate: resume `handle` at once, within the same step (a nested sequence starts or ends).
enum class WaitKind { None, Seconds, EndOfFrame, NextFrame, Immediate };

// What the innermost running coroutine asked to wait for; read by the scheduler after each resume.
struct WaitRequest {
    coro::coroutine_handle<> handle;
    WaitKind kind = WaitKind::None;
    float seconds = 0;
};
WaitRequest& currentWaitRequest();

struct WaitAwaiter {
    WaitKind kind;
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<> h) const noexcept { currentWaitRequest() = {h, kind, seconds}; }
    void await_resume() const noexcept {}
};

inline void Sequence::promise_type::FinalAwaiter::await_suspend(coro::coroutine_handle<promise_type> h) noexcept {
    if (auto c = h.promise().continuation) currentWaitRequest() = {c, WaitKind::Immediate, 0};
}

inline void Sequence::await_suspend(coro::coroutine_handle<> parent) noexcept {
    h_.promise().continuation = parent;
    currentWaitRequest() = {h_, WaitKind::Immediate, 0};
}

// Waits `seconds` of game time (scaled by the time scale).
inline WaitAwaiter wait(float seconds) { return {WaitKind::Seconds, seconds}; }
// Waits until the end of the current frame.
inline WaitAwaiter endOfFrame() { return {WaitKind::EndOfFrame, 0}; }
// Waits until the sequence phase of the next frame.
inline WaitAwaiter nextFrame() { return {WaitKind::NextFrame, 0}; }

} // namespace isles
