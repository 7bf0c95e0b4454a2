// Work that spans frames, written as a coroutine and owned by a component (`Component::Start`).
// Pass a routine its arguments by value, and hold objects across a wait by `Ref`.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace quarn {

struct RoutineTask;

/// What a routine waits for; made by the functions below.
struct Wait {
    enum class Kind { Frame, FrameEnd, Seconds, RealSeconds, Task };

    Kind kind = Kind::Frame;
    float seconds = 0;
    std::weak_ptr<RoutineTask> task;

    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const {}
};

Wait NextFrame();
Wait EndOfFrame();
/// Game time: shorter under fast-forward, endless while paused. Lasts at least one frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);

/// A started routine. Awaiting it waits until the routine has ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task(std::move(task)) {}

    bool IsRunning() const;
    void Stop() const;
    Wait operator co_await() const;

private:
    std::weak_ptr<RoutineTask> task;
};

/// Does nothing until it is started, or awaited by another routine, which runs it as a part of itself.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr fault;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        auto final_suspend() const noexcept {
            struct BackToCaller : std::suspend_always {
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
                    return self.promise().caller;
                }
            };
            return BackToCaller{};
        }
        void return_void() const {}
        void unhandled_exception() { fault = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : body(std::exchange(other.body, {})) {}
    ~Routine() {
        if (body)
            body.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        body.promise().caller = caller;
        return body;
    }
    void await_resume() const {
        if (body.promise().fault)
            std::rethrow_exception(body.promise().fault);
    }

private:
    friend class RoutineRunner;
    explicit Routine(std::coroutine_handle<promise_type> body) : body(body) {}

    std::coroutine_handle<promise_type> body;
};

}  // namespace quarn
