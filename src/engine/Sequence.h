// Timed sequences as C++20 coroutines: a component method returning Sequence may co_await the waits below.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace eng {

enum class WaitKind { None, ScaledSeconds, RealSeconds, Frame, Until };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    std::function<bool()> condition;
};

class Sequence {
public:
    struct promise_type {
        WaitRequest wait;
        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : h_(h) {}
    Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Sequence() { reset(); }

    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return !h_ || h_.done(); }
    void resume() { h_.resume(); }
    WaitRequest& wait() { return h_.promise().wait; }
    const WaitRequest& wait() const { return h_.promise().wait; }
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }

private:
    Handle h_;
};

// A note on writing sequences: this compiler (GCC 12) destroys temporaries of a co_await expression twice when
// they have destructors. Keep such values (strings, shared pointers, lambdas that copy them) in named locals
// before the co_await; the waits below are built so that they never hold one themselves.
namespace detail {
struct TimedWait {
    WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const { h.promise().wait = WaitRequest{kind, seconds, {}}; }
    void await_resume() const noexcept {}
};

template <class F>
struct ConditionWait {
    F condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const {
        h.promise().wait = WaitRequest{WaitKind::Until, 0, std::function<bool()>(condition)};
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Wait this many seconds of scaled time; 0 resumes on the next frame.
inline detail::TimedWait waitSeconds(double s) { return {WaitKind::ScaledSeconds, s}; }
// Wait this many seconds of real time (runs while the game is paused).
inline detail::TimedWait waitRealSeconds(double s) { return {WaitKind::RealSeconds, s}; }
// Wait for the next frame.
inline detail::TimedWait nextFrame() { return {WaitKind::Frame, 0}; }
// Wait until the condition holds, checked once a frame from the next frame on. The condition captures by
// reference (the sequence's locals live as long as it waits), so that nothing in it has a destructor.
template <class F>
detail::ConditionWait<std::decay_t<F>> waitUntil(F&& condition) {
    static_assert(std::is_trivially_destructible_v<std::decay_t<F>>,
                  "capture by reference in a waitUntil condition: see the note above");
    return {std::forward<F>(condition)};
}

}  // namespace eng
