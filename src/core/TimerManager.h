#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"

namespace game {

class Timer;

// Ticks every live timer once per frame against the millisecond clock. The timer list and the paused
// ids are process-wide; the component (one, on the root object) only does the per-frame work and keeps
// the count.
class TimerManager : public engine::Component {
public:
    TimerManager();
    ~TimerManager() override;

    static TimerManager* instance() { return instance_; }

    // The per-frame tick.
    void Update() override;

    int curTimerCount() const { return curTimerCount_; }

    static void tmmPushTimer(const std::shared_ptr<Timer>& timeObj);
    static void tmmPopTimer(const std::shared_ptr<Timer>& timeObj);
    static void tmmPopTimer(std::uint32_t timerId);
    // Drops every timer; paused ids stay paused.
    static void tmmPopAll();
    static std::shared_ptr<Timer> _ttmGetTimer(std::uint32_t timerId);
    static void tmmTimerReset(std::uint32_t timerId, bool isActive);
    // Pause (false) or resume (true) by id; false when the timer already was in that state. A resumed
    // timer is due at once.
    static bool tmmTimerActiveState(std::uint32_t timerId, bool active);

private:
    static void updateCount();

    static inline std::vector<std::shared_ptr<Timer>> timerList_;
    static inline std::vector<std::uint32_t> deActiveList_;
    static inline TimerManager* instance_ = nullptr;

    int curTimerCount_ = 0;
    std::int64_t lastTickTime_ = 0;
};

}  // namespace game
