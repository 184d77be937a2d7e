#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class Clock;
class Component;

// The state of one started routine, shared with its handles.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
    enum class Wait {
        Running,
        NextFrame,
        EndOfFrame,
        FixedStep,
        GameTime,
        RealTime,
        Until,
        While,
        Operation,
        Child
    };

    Routine::Handle handle;
    RoutineScheduler* scheduler = nullptr;
    Component* owner = nullptr;  // routines stop before their owner goes away
    Wait wait = Wait::Running;
    std::int64_t frame = 0;  // frame in which it suspended
    std::uint64_t tick = 0;  // phase run in which it suspended
    double until = 0;
    std::function<bool()> condition;
    const AsyncOperation* operation = nullptr;
    std::shared_ptr<AsyncOperation> heldOperation;
    std::weak_ptr<RoutineState> child;
    std::vector<std::weak_ptr<RoutineState>> waiters;
    bool running = false;
    bool stopRequested = false;
    bool done = false;
};

// Runs routines at their points of the frame: after the updates (next frame, delays, conditions,
// operations), after each fixed step, and at the end of the frame.
class RoutineScheduler {
public:
    enum class Phase { Frame, FixedStep, EndOfFrame };

    explicit RoutineScheduler(Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait.
    RoutineHandle start(Component* owner, Routine routine);
    void stop(const RoutineHandle& routine);
    void stopAll(const Component* owner);
    void run(Phase phase);
    std::size_t count() const;

    Clock& clock() const { return clock_; }
    // Records the wait of a suspending routine (called by the awaitables).
    void suspend(RoutineState& state, RoutineState::Wait wait);

private:
    bool ready(RoutineState& state, Phase phase);
    void resume(const std::shared_ptr<RoutineState>& state);
    void finish(const std::shared_ptr<RoutineState>& state, bool resumeWaiters);

    Clock& clock_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::uint64_t tick_ = 0;
};

}  // namespace engine
