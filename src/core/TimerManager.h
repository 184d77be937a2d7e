#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/TimerManagerWheel.h"
#include "engine/Component.h"

namespace game {

class Timer;

// Ticks the live timers once per frame against the millisecond clock. The timer list and the paused
// ids are process-wide; the component (one, on the root object) only does the per-frame work and keeps
// the count. A wheel of due times hands each tick only the timers that are due (and the logging ones,
// which report every check); the tick visits them in list order, as a walk of the whole list would.
// Due times change through the tick itself and through this class's calls.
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
    using Item = TimerManagerWheel::Item;
    struct Slot {
        std::shared_ptr<Timer> timer;  // null while the slot is free
        std::uint64_t seq = 0;         // order of the pushes: the list's order
        std::uint32_t gen = 0;         // moves on when the slot is filed anew, parked or freed
    };
    struct Walk;

    static void updateCount();
    // Files the slot's timer by its due time (and stales what was filed before).
    static void schedule(std::uint32_t slot);
    static void removeAt(std::size_t listIndex);
    static std::size_t indexOf(std::uint32_t timerId);
    static bool paused(std::uint32_t timerId);
    static bool live(const Item& item) { return slots_[item.slot].gen == item.gen; }
    // Visits the due items of one tick in list order.
    static void walk(std::int64_t now);
    static void skipAfterRemovals(Walk& w);

    static inline std::vector<Slot> slots_;
    static inline std::vector<std::uint32_t> freeSlots_;
    static inline std::vector<std::uint32_t> timerList_;  // slots in push order
    static inline std::uint64_t lastSeq_ = 0;
    static inline TimerManagerWheel wheel_;
    static inline std::vector<Item> due_;  // the tick's items
    static inline Walk* walk_ = nullptr;   // the tick in progress
    static inline std::vector<std::uint32_t> deActiveList_;
    static inline TimerManager* instance_ = nullptr;

    int curTimerCount_ = 0;
    std::int64_t lastTickTime_ = 0;
};

}  // namespace game
