#pragma once
#include <cstdint>
#include <memory>

#include "core/Callback.h"

namespace game {

class TimerManager;

// A millisecond timer ticked by `TimerManager`. It fires when the clock reaches its trigger time; a
// firing counts when the callback returns true (or there is none), and after `loopTimes` counted firings
// the timer leaves the manager's list. `loopTimes` of 0 or less never ends it.
class Timer : public std::enable_shared_from_this<Timer> {
public:
    // Makes the timer and registers it with the manager at once; read `timerId` to address it later.
    static std::shared_ptr<Timer> create(std::int64_t delayTime, CallbackRetBool func, int loopTimes,
                                         bool isLog = false);

    // false: due at the next tick. true: only notes the trigger time; the schedule stays.
    void timReset(bool isActive);
    // One check against the tick's clock value.
    void timUpdate(std::int64_t curTickTime);

    static inline std::uint32_t g_timerId = 0;  // the last id issued

    bool isValid = true;
    int loopTimes = 0;
    int hasLoopTimes = 0;
    std::uint32_t timerId = 0;

    std::int64_t triggerTime() const { return triggerTime_; }
    std::int64_t delayTime() const { return delayTime_; }

private:
    struct Key {};

public:
    Timer(Key, std::int64_t delayTime, CallbackRetBool func, int loopTimes, bool isLog);

private:
    friend class TimerManager;

    CallbackRetBool finishedCallback_;
    std::int64_t curTime_ = 0;
    std::int64_t triggerTime_ = 0;
    std::int64_t delayTime_ = 0;
    bool isLog_ = false;
};

}  // namespace game
