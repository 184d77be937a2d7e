#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/AsyncOperation.h"

namespace engine {

class Component;
class RoutineScheduler;
struct RoutineState;

// What a routine waits for; `co_await` one of these inside an `engine::Routine`.
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
struct WaitForSeconds {
    double seconds;
};
struct WaitForSecondsRealtime {
    double seconds;
};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

class Routine;

// A started routine: stops it, tells whether it finished, and can be awaited by another routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool isDone() const;
    explicit operator bool() const { return !state_.expired(); }
    const std::weak_ptr<RoutineState>& state() const { return state_; }

private:
    std::weak_ptr<RoutineState> state_;
};

// The return type of a routine: a C++ coroutine started on a component with StartCoroutine.
class Routine {
public:
    struct Await {
        bool ready;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;  // set by the scheduler before the routine first runs
        std::exception_ptr exception;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        Await await_transform(NextFrame);
        Await await_transform(std::nullptr_t) { return await_transform(NextFrame{}); }
        Await await_transform(WaitForEndOfFrame);
        Await await_transform(WaitForFixedUpdate);
        Await await_transform(WaitForSeconds wait);
        Await await_transform(WaitForSecondsRealtime wait);
        Await await_transform(WaitUntil wait);
        Await await_transform(WaitWhile wait);
        // The caller keeps the operation alive while the routine waits; the shared form keeps it itself.
        Await await_transform(const AsyncOperation& operation);
        Await await_transform(std::shared_ptr<AsyncOperation> operation);
        Await await_transform(const RoutineHandle& routine);
        // Starts the nested routine on the same component and waits until it finishes.
        Await await_transform(Routine routine);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

}  // namespace engine
