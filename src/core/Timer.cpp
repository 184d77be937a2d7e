/*
 * Creates timers already registered with the manager, and on each check decides whether one is
 * due, runs its callback and retires it after its last counted firing.
 */
#include "core/Timer.h"

#include <fmt/format.h>

#include "core/HelperConversions.h"
#include "core/Logger.h"
#include "core/TimerManager.h"

namespace game {

Timer::Timer(Key, std::int64_t delayTime, CallbackRetBool func, int loops, bool isLog)
    : loopTimes(loops),
      timerId(++g_timerId),
      finishedCallback_(std::move(func)),
      triggerTime_(HelperConversions::hlpGetMilliseconds() + delayTime),
      delayTime_(delayTime),
      isLog_(isLog) {}

std::shared_ptr<Timer> Timer::create(std::int64_t delayTime, CallbackRetBool func, int loopTimes,
                                     bool isLog) {
    // Shared ownership is required, since timUpdate calls shared_from_this.
    auto timer = std::make_shared<Timer>(Key{}, delayTime, std::move(func), loopTimes, isLog);
    TimerManager::tmmPushTimer(timer);
    return timer;
}

void Timer::timReset(bool isActive) {
    if (isActive) {
        curTime_ = triggerTime_;
    } else {
        triggerTime_ = HelperConversions::hlpGetMilliseconds();
    }
}

void Timer::timUpdate(std::int64_t curTickTime) {
    if (!isValid) return;
    if (isLog_) {
        Logger::Log(fmt::format("delay time = {} curTickTime = {} triggerTime_ = {}", delayTime_, curTickTime,
                                triggerTime_),
                    "white");
    }
    if (curTickTime < triggerTime_) return;

    // The callback may drop this timer from the list; keep it alive until the check is done.
    auto self = shared_from_this();
    // Set before the callback, so a timReset(false) made inside it is kept. It counts from the
    // present clock: with a delay of 100, a timer due at 1000 but fired at 1030 is next due at
    // 1130.
    triggerTime_ = HelperConversions::hlpGetMilliseconds() + delayTime_;
    // A false result leaves the count alone, and the timer tries again after another delay.
    if (finishedCallback_ && !finishedCallback_()) return;

    ++hasLoopTimes;
    if (loopTimes >= 1 && hasLoopTimes >= loopTimes) {
        isValid = false;
        TimerManager::tmmPopTimer(self);
    }
}

}  // namespace game
