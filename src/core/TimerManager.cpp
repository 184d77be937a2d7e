#include "core/TimerManager.h"

#include <algorithm>
#include <limits>

#include "core/HelperConversions.h"
#include "core/Timer.h"

namespace game {
namespace {

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

bool bySeq(const TimerManagerWheel::Item& a, const TimerManagerWheel::Item& b) {
    return a.seq < b.seq;
}
bool laterSeqFirst(const TimerManagerWheel::Item& a, const TimerManagerWheel::Item& b) {
    return a.seq > b.seq;
}

}  // namespace

// One tick's walk. It stands for a walk of the whole list by index: `boundary` is the last place the
// index has passed, so a removal at or before the visited timer passes over as many timers after it.
struct TimerManager::Walk {
    std::int64_t now = 0;
    std::uint64_t cursor = 0;       // the timer being visited
    std::uint64_t boundary = 0;     // timers up to here are not visited again in this tick
    std::size_t removedBehind = 0;  // removals at or before the cursor during the visit
    std::size_t next = 0;           // the next of `due_`
    std::vector<Item> late;         // due during the tick ahead of the walk; a min-heap by place
};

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
    if (walk_) return;  // a tick from inside a callback: the outer tick goes on with the list

    due_.clear();
    wheel_.collect(now, due_);
    if (due_.empty()) return;
    if (!std::is_sorted(due_.begin(), due_.end(), bySeq)) std::sort(due_.begin(), due_.end(), bySeq);
    walk(now);
}

void TimerManager::walk(std::int64_t now) {
    Walk w;
    w.now = now;
    walk_ = &w;
    try {
        for (;;) {
            Item item;
            if (!w.late.empty() && (w.next == due_.size() || w.late.front().seq < due_[w.next].seq)) {
                std::pop_heap(w.late.begin(), w.late.end(), laterSeqFirst);
                item = w.late.back();
                w.late.pop_back();
            } else if (w.next < due_.size()) {
                item = due_[w.next++];
            } else {
                break;
            }
            if (!live(item)) continue;
            if (item.seq <= w.boundary) {  // passed over in this tick: due at the next
                wheel_.addReady(item);
                continue;
            }
            Timer& timer = *slots_[item.slot].timer;
            if (!deActiveList_.empty() && paused(timer.timerId)) {
                ++slots_[item.slot].gen;  // parked until a resume files it again
                continue;
            }
            w.cursor = item.seq;
            w.removedBehind = 0;
            try {
                timer.timUpdate(now);
            } catch (...) {
                if (live(item)) schedule(item.slot);
                throw;
            }
            if (live(item)) schedule(item.slot);
            w.boundary = w.cursor;
            if (w.removedBehind > 0) skipAfterRemovals(w);
        }
    } catch (...) {
        // The timers after the failing one wait for the next tick.
        walk_ = nullptr;
        for (std::size_t i = w.next; i < due_.size(); ++i)
            if (live(due_[i])) wheel_.addReady(due_[i]);
        for (const Item& item : w.late)
            if (live(item)) wheel_.addReady(item);
        throw;
    }
    walk_ = nullptr;
}

void TimerManager::skipAfterRemovals(Walk& w) {
    const auto after =
        std::upper_bound(timerList_.begin(), timerList_.end(), w.cursor,
                         [](std::uint64_t seq, std::uint32_t slot) { return seq < slots_[slot].seq; });
    const std::size_t last = static_cast<std::size_t>(after - timerList_.begin()) + w.removedBehind - 1;
    w.boundary =
        last < timerList_.size() ? slots_[timerList_[last]].seq : std::numeric_limits<std::uint64_t>::max();
}

void TimerManager::schedule(std::uint32_t slot) {
    Slot& s = slots_[slot];
    const Timer& timer = *s.timer;
    const std::int64_t due = timer.triggerTime_;
    const Item item{s.seq, slot, ++s.gen};
    const bool everyTick = timer.isLog_;  // reports every check, due or not
    if (walk_ && (everyTick || due <= walk_->now)) {
        if (item.seq > walk_->cursor) {
            walk_->late.push_back(item);
            std::push_heap(walk_->late.begin(), walk_->late.end(), laterSeqFirst);
        } else {
            wheel_.addReady(item);
        }
    } else if (everyTick) {
        wheel_.addReady(item);
    } else {
        wheel_.add(due, item);
    }
}

bool TimerManager::paused(std::uint32_t timerId) {
    return std::find(deActiveList_.begin(), deActiveList_.end(), timerId) != deActiveList_.end();
}

std::size_t TimerManager::indexOf(std::uint32_t timerId) {
    for (std::size_t i = 0; i < timerList_.size(); ++i)
        if (slots_[timerList_[i]].timer->timerId == timerId) return i;
    return kNone;
}

void TimerManager::removeAt(std::size_t listIndex) {
    const std::uint32_t slot = timerList_[listIndex];
    Slot& s = slots_[slot];
    if (walk_ && s.seq <= walk_->cursor) ++walk_->removedBehind;
    s.timer.reset();
    ++s.gen;
    freeSlots_.push_back(slot);
    timerList_.erase(timerList_.begin() + static_cast<std::ptrdiff_t>(listIndex));
}

void TimerManager::tmmPushTimer(const std::shared_ptr<Timer>& timeObj) {
    std::uint32_t slot = 0;
    if (freeSlots_.empty()) {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    slots_[slot].timer = timeObj;
    slots_[slot].seq = ++lastSeq_;
    timerList_.push_back(slot);
    schedule(slot);
    updateCount();
}

void TimerManager::tmmPopTimer(const std::shared_ptr<Timer>& timeObj) {
    auto it = std::find_if(timerList_.begin(), timerList_.end(),
                           [&timeObj](std::uint32_t slot) { return slots_[slot].timer == timeObj; });
    if (it != timerList_.end()) removeAt(static_cast<std::size_t>(it - timerList_.begin()));
    updateCount();
}

void TimerManager::tmmPopTimer(std::uint32_t timerId) {
    const std::size_t i = indexOf(timerId);
    if (i == kNone) return;
    removeAt(i);
    updateCount();
}

void TimerManager::tmmPopAll() {
    // The walk of a running tick may still be inside one of these timers; it keeps itself alive.
    while (!timerList_.empty()) removeAt(timerList_.size() - 1);
    wheel_.clear();
}

std::shared_ptr<Timer> TimerManager::_ttmGetTimer(std::uint32_t timerId) {
    const std::size_t i = indexOf(timerId);
    return i == kNone ? nullptr : slots_[timerList_[i]].timer;
}

void TimerManager::tmmTimerReset(std::uint32_t timerId, bool isActive) {
    const std::size_t i = indexOf(timerId);
    if (i == kNone) return;
    slots_[timerList_[i]].timer->timReset(isActive);
    if (!isActive) schedule(timerList_[i]);
}

bool TimerManager::tmmTimerActiveState(std::uint32_t timerId, bool active) {
    auto paused = std::find(deActiveList_.begin(), deActiveList_.end(), timerId);
    if (paused != deActiveList_.end()) {
        if (!active) return false;
        if (const std::size_t i = indexOf(timerId); i != kNone) {
            slots_[timerList_[i]].timer->triggerTime_ = HelperConversions::hlpGetMilliseconds();
            schedule(timerList_[i]);
        }
        deActiveList_.erase(paused);
        return true;
    }
    if (active) return false;
    deActiveList_.push_back(timerId);
    return true;
}

}  // namespace game
