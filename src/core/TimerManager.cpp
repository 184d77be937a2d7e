#include "core/TimerManager.h"

#include <algorithm>

#include "core/HelperConversions.h"
#include "core/Timer.h"

namespace game {
namespace {

template <class List>
auto findId(List& list, std::uint32_t timerId) {
    return std::find_if(list.begin(), list.end(), [timerId](const auto& t) { return t->timerId == timerId; });
}

}  // namespace

TimerManager::TimerManager() {
    instance_ = this;
}

TimerManager::~TimerManager() {
    if (instance_ == this) instance_ = nullptr;
}

void TimerManager::updateCount() {
    if (instance_) instance_->curTimerCount_ = static_cast<int>(timerList_.size());
}

void TimerManager::Update() {
    const std::int64_t now = HelperConversions::hlpGetMilliseconds();
    if (now == lastTickTime_) return;
    lastTickTime_ = now;

    // By index, with the length read afresh: timers added by callbacks are visited in this tick, and a
    // removal shifts the rest down so the one after it waits for the next tick.
    for (std::size_t i = 0; i < timerList_.size(); ++i) {
        Timer& timer = *timerList_[i];
        if (!deActiveList_.empty() &&
            std::find(deActiveList_.begin(), deActiveList_.end(), timer.timerId) != deActiveList_.end()) {
            continue;
        }
        timer.timUpdate(now);
    }
}

void TimerManager::tmmPushTimer(const std::shared_ptr<Timer>& timeObj) {
    timerList_.push_back(timeObj);
    updateCount();
}

void TimerManager::tmmPopTimer(const std::shared_ptr<Timer>& timeObj) {
    auto it = std::find(timerList_.begin(), timerList_.end(), timeObj);
    if (it != timerList_.end()) timerList_.erase(it);
    updateCount();
}

void TimerManager::tmmPopTimer(std::uint32_t timerId) {
    auto it = findId(timerList_, timerId);
    if (it == timerList_.end()) return;
    timerList_.erase(it);
    updateCount();
}

void TimerManager::tmmPopAll() {
    // The walk of a running tick may still be inside one of these timers; it keeps itself alive.
    timerList_.clear();
}

std::shared_ptr<Timer> TimerManager::_ttmGetTimer(std::uint32_t timerId) {
    auto it = findId(timerList_, timerId);
    return it == timerList_.end() ? nullptr : *it;
}

void TimerManager::tmmTimerReset(std::uint32_t timerId, bool isActive) {
    if (auto timer = _ttmGetTimer(timerId)) timer->timReset(isActive);
}

bool TimerManager::tmmTimerActiveState(std::uint32_t timerId, bool active) {
    auto paused = std::find(deActiveList_.begin(), deActiveList_.end(), timerId);
    if (paused != deActiveList_.end()) {
        if (!active) return false;
        if (auto timer = _ttmGetTimer(timerId)) timer->triggerTime_ = HelperConversions::hlpGetMilliseconds();
        deActiveList_.erase(paused);
        return true;
    }
    if (active) return false;
    deActiveList_.push_back(timerId);
    return true;
}

}  // namespace game
