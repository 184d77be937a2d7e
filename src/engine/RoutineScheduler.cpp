/*
 * Drives coroutines from one wait to the next. An awaitable records its wait through suspend(),
 * control falls back to resume(), and run() later asks ready() whether that wait is over; finish()
 * destroys the frame of a routine that ended and can wake its waiters. The tick counter and the
 * frame number stored at suspension keep run() from resuming a routine whose wait began in the
 * same phase run. Stopping a routine while it executes only sets a flag, which resume() acts on
 * once the coroutine has given control back.
 */
#include "engine/RoutineScheduler.h"

#include <exception>
#include <string>

#include "engine/Clock.h"
#include "engine/Debug.h"

namespace engine {
namespace {

// Frame times are sums of deltas; a delay that lands on a frame boundary must not slip a frame.
constexpr double kTimeTolerance = 1e-9;

// A wait that is already over, unless the routine was stopped while it ran: then it suspends, and the
// scheduler ends it there instead of letting it run on (its owner may be gone).
Routine::Await passOrStop(const RoutineState& state) {
    return {!state.stopRequested};
}

}  // namespace

bool RoutineHandle::isDone() const {
    // run() drops finished routines from the list, so an expired state counts as done, and so does
    // a default handle.
    auto s = state_.lock();
    return !s || s->done;
}

using Wait = RoutineState::Wait;

Routine::Await Routine::promise_type::await_transform(NextFrame) {
    state->scheduler->suspend(*state, Wait::NextFrame);
    return {false};
}
Routine::Await Routine::promise_type::await_transform(WaitForEndOfFrame) {
    state->scheduler->suspend(*state, Wait::EndOfFrame);
    return {false};
}
Routine::Await Routine::promise_type::await_transform(WaitForFixedUpdate) {
    state->scheduler->suspend(*state, Wait::FixedStep);
    return {false};
}
Routine::Await Routine::promise_type::await_transform(WaitForSeconds wait) {
    state->scheduler->suspend(*state, Wait::GameTime);
    // Zero or negative seconds still suspend, because ready() also asks for a later frame number.
    state->until = state->scheduler->clock().time() + wait.seconds;
    return {false};
}
Routine::Await Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
    state->scheduler->suspend(*state, Wait::RealTime);
    state->until = state->scheduler->clock().realtimeSinceStartup() + wait.seconds;
    return {false};
}
Routine::Await Routine::promise_type::await_transform(WaitUntil wait) {
    // A condition that already holds costs no suspension: the routine goes on within the same
    // resume.
    if (wait.condition()) return passOrStop(*state);
    state->scheduler->suspend(*state, Wait::Until);
    // Stored after suspend(), which clears the condition, operation and child of the previous
    // wait.
    state->condition = std::move(wait.condition);
    return {false};
}
Routine::Await Routine::promise_type::await_transform(WaitWhile wait) {
    if (!wait.condition()) return passOrStop(*state);
    state->scheduler->suspend(*state, Wait::While);
    state->condition = std::move(wait.condition);
    return {false};
}
Routine::Await Routine::promise_type::await_transform(const AsyncOperation& operation) {
    if (operation.isDone()) return passOrStop(*state);
    state->scheduler->suspend(*state, Wait::Operation);
    state->operation = &operation;
    return {false};
}
Routine::Await Routine::promise_type::await_transform(std::shared_ptr<AsyncOperation> operation) {
    if (!operation || operation->isDone()) return passOrStop(*state);
    state->scheduler->suspend(*state, Wait::Operation);
    state->operation = operation.get();
    state->heldOperation = std::move(operation);
    return {false};
}
Routine::Await Routine::promise_type::await_transform(const RoutineHandle& routine) {
    auto child = routine.state().lock();
    if (!child || child->done) return passOrStop(*state);
    state->scheduler->suspend(*state, Wait::Child);
    state->child = child;
    // Parent and child link to each other weakly, so neither keeps the other alive; the child's
    // finish() walks this list.
    child->waiters.push_back(state->weak_from_this());
    return {false};
}
Routine::Await Routine::promise_type::await_transform(Routine routine) {
    // The nested routine runs to its first wait inside start(), so it may already be done and the
    // wait below then passes at once. Stopping the outer routine later does not stop the nested
    // one.
    auto handle = state->scheduler->start(state->owner, std::move(routine));
    return await_transform(handle);
}

RoutineScheduler::~RoutineScheduler() {
    // finish() clears the handle of an ended routine, so its frame is not destroyed a second time
    // here.
    for (auto& s : routines_)
        if (s->handle) s->handle.destroy();
}

void RoutineScheduler::suspend(RoutineState& state, RoutineState::Wait wait) {
    state.wait = wait;
    state.frame = clock_.frameCount();
    state.tick = tick_;
    state.condition = nullptr;
    state.operation = nullptr;
    state.heldOperation.reset();
    state.child.reset();
}

RoutineHandle RoutineScheduler::start(Component* owner, Routine routine) {
    auto handle = routine.release();
    // A Routine that was moved from holds no coroutine; the empty handle returned for it reads as
    // done.
    if (!handle) return {};
    auto state = std::make_shared<RoutineState>();
    state->handle = handle;
    state->scheduler = this;
    state->owner = owner;
    // Must precede the first resume, because await_transform reaches the scheduler through this
    // pointer.
    handle.promise().state = state.get();
    routines_.push_back(state);
    resume(state);
    return RoutineHandle(state);
}

void RoutineScheduler::resume(const std::shared_ptr<RoutineState>& state) {
    state->wait = Wait::Running;
    // While this is set, stop() and stopAll() leave the frame alone: destroying a coroutine that
    // is not suspended is undefined.
    state->running = true;
    state->handle.resume();
    state->running = false;
    // Logged before finish(), which destroys the promise holding the exception. A failure counts
    // as an end, so waiters go on.
    if (state->handle.promise().exception) {
        try {
            std::rethrow_exception(state->handle.promise().exception);
        } catch (const std::exception& e) {
            Debug::write(LogType::Exception, std::string("Routine failed: ") + e.what());
        } catch (...) {
            Debug::write(LogType::Exception, "Routine failed with an unknown exception");
        }
        finish(state, true);
    } else if (state->handle.done()) {
        finish(state, true);
    } else if (state->stopRequested) {
        finish(state, false);
    }
}

void RoutineScheduler::finish(const std::shared_ptr<RoutineState>& state, bool resumeWaiters) {
    if (state->done) return;
    // Set before the frame is destroyed, so a local's destructor that stops this routine again
    // finds it done.
    state->done = true;
    state->handle.destroy();
    state->handle = {};
    auto waiters = std::move(state->waiters);
    if (!resumeWaiters) return;  // stopped: waiters notice on their next check
    for (auto& w : waiters) {
        auto waiter = w.lock();
        // The waiter may have been stopped or have moved on to another wait since it registered;
        // otherwise it resumes at once, without waiting for the next run.
        if (waiter && !waiter->done && !waiter->running && waiter->wait == Wait::Child &&
            waiter->child.lock() == state)
            resume(waiter);
    }
}

void RoutineScheduler::stop(const RoutineHandle& routine) {
    auto state = routine.state().lock();
    if (!state || state->done) return;
    if (state->running)
        state->stopRequested = true;
    else
        finish(state, false);
}

void RoutineScheduler::stopAll(const Component* owner) {
    // The index and the copied pointer stay valid if finish() destroys a local that starts a
    // routine and grows the list.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        auto state = routines_[i];
        if (state->owner == owner && !state->done) {
            if (state->running)
                state->stopRequested = true;
            else
                finish(state, false);
        }
    }
}

bool RoutineScheduler::ready(RoutineState& s, Phase phase) {
    // A tick of 7 in run 7 means the wait began in this run; run 8 is the first to consider it.
    if (s.tick >= tick_) return false;  // suspended during this very phase run
    switch (phase) {
        case Phase::FixedStep:
            return s.wait == Wait::FixedStep;
        case Phase::EndOfFrame:
            return s.wait == Wait::EndOfFrame;
        case Phase::Frame:
            break;
    }
    // A NextFrame wait begun in a fixed step of frame 10 is refused by frame 10's Frame phase and
    // resumes in frame 11.
    const bool laterFrame = clock_.frameCount() > s.frame;
    switch (s.wait) {
        case Wait::NextFrame:
            return laterFrame;
        case Wait::GameTime:
            // A delay until 2.5 ends at a summed time of 2.4999999999, which the tolerance lifts
            // to 2.5000000009.
            return laterFrame && clock_.time() + kTimeTolerance >= s.until;
        case Wait::RealTime:
            return laterFrame && clock_.realtimeSinceStartup() + kTimeTolerance >= s.until;
        case Wait::Until:
            return s.condition();
        case Wait::While:
            return !s.condition();
        case Wait::Operation:
            return s.operation->isDone();
        case Wait::Child: {
            auto child = s.child.lock();
            return !child || child->done;
        }
        default:
            return false;
    }
}

void RoutineScheduler::run(Phase phase) {
    ++tick_;
    // Routines started during this run lie beyond n; start() has already given them their first
    // step.
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto state = routines_[i];
        if (state->done || state->running) continue;
        bool go = false;
        try {
            go = ready(*state, phase);
        } catch (const std::exception& e) {
            Debug::write(LogType::Exception, std::string("Routine condition failed: ") + e.what());
            finish(state, true);
            continue;
        } catch (...) {
            Debug::write(LogType::Exception, "Routine condition failed");
            finish(state, true);
            continue;
        }
        if (go) resume(state);
    }
    // Erased after the loop, so the indices above hold while routines end.
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
}

std::size_t RoutineScheduler::count() const {
    std::size_t n = 0;
    for (auto& s : routines_)
        if (!s->done) ++n;
    return n;
}

}  // namespace engine
