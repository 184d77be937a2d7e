#include "core/TimerManagerWheel.h"

#include <algorithm>

namespace game {
namespace {

template <class Later>
bool laterFirst(const Later& a, const Later& b) {
    return a.due > b.due;
}

}  // namespace

void TimerManagerWheel::addLater(std::int64_t due, Item item) {
    later_.push_back({due, item});
    std::push_heap(later_.begin(), later_.end(), laterFirst<Later>);
}

void TimerManagerWheel::collect(std::int64_t now, std::vector<Item>& out) {
    // Timers due on every tick come back through `ready_`: hand the list over instead of copying it.
    if (out.empty()) std::swap(out, ready_);
    out.insert(out.end(), ready_.begin(), ready_.end());
    ready_.clear();
    if (now < base_) rewind(now);
    if (now > base_) {
        const std::int64_t steps = std::min(now - base_, kSpan);
        for (std::int64_t t = base_ + 1; t <= base_ + steps; ++t) {
            std::vector<Item>& b = bucket(t);
            if (b.empty()) continue;
            out.insert(out.end(), b.begin(), b.end());
            b.clear();
        }
        base_ = now;
    }
    // The heap's front moves into reach of the buckets (or is due already after a jump of the clock).
    while (!later_.empty() && later_.front().due - base_ <= kSpan) {
        std::pop_heap(later_.begin(), later_.end(), laterFirst<Later>);
        const Later next = later_.back();
        later_.pop_back();
        if (next.due <= base_)
            out.push_back(next.item);
        else
            bucket(next.due).push_back(next.item);
    }
}

void TimerManagerWheel::rewind(std::int64_t now) {
    // Everything in the buckets is due after the old base and so after `now`: it waits in the heap and
    // comes back into the buckets by the new base.
    for (std::int64_t t = base_ + 1; t <= base_ + kSpan; ++t) {
        for (const Item& item : bucket(t)) later_.push_back({t, item});
        bucket(t).clear();
    }
    std::make_heap(later_.begin(), later_.end(), laterFirst<Later>);
    base_ = now;
}

void TimerManagerWheel::clear() {
    for (auto& b : buckets_) b.clear();
    later_.clear();
    ready_.clear();
}

}  // namespace game
