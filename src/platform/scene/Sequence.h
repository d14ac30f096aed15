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
// A sequence may also co_await another Sequence, which then runs to its end first.
// Timed waits resume in the frame phase after the frame hooks, in the first later frame whose game
// time has reached the end of the wait; end-of-frame waits resume after the late-frame hooks.
#include <coroutine>
#include <exception>
#include <utility>

namespace isles {

class Sequence {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto c = h.promise().continuation;
                return c ? c : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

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

    // Awaiting a nested sequence runs it first.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
        h_.promise().continuation = parent;
        return h_;
    }
    void await_resume() const noexcept {}

    Handle release() { return std::exchange(h_, {}); }

private:
    Handle h_;
};

enum class WaitKind { None, Seconds, EndOfFrame, NextFrame };

// What the innermost running coroutine asked to wait for; read by the scheduler after each resume.
struct WaitRequest {
    std::coroutine_handle<> handle;
    WaitKind kind = WaitKind::None;
    float seconds = 0;
};
WaitRequest& currentWaitRequest();

struct WaitAwaiter {
    WaitKind kind;
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const noexcept { currentWaitRequest() = {h, kind, seconds}; }
    void await_resume() const noexcept {}
};

// Waits `seconds` of game time (scaled by the time scale).
inline WaitAwaiter wait(float seconds) { return {WaitKind::Seconds, seconds}; }
// Waits until the end of the current frame.
inline WaitAwaiter endOfFrame() { return {WaitKind::EndOfFrame, 0}; }
// Waits until the sequence phase of the next frame.
inline WaitAwaiter nextFrame() { return {WaitKind::NextFrame, 0}; }

} // namespace isles
