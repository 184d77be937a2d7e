#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace game {

// The due times of `TimerManager`'s timers: a bucket per millisecond for the next few seconds, a heap
// for the later ones and a list of those due already, so taking what is due costs in proportion to it,
// however many timers wait.
class TimerManagerWheel {
public:
    // Small enough to travel in registers.
    struct Item {
        std::uint64_t seq = 0;   // the timer's place in the manager's list
        std::uint32_t slot = 0;  // the manager's record of the timer
        std::uint32_t gen = 0;   // the record's generation when filed; an older one is stale
    };

    // Files an item by its due time; one not after the last collected time comes with the next collect.
    void add(std::int64_t due, Item item) {
        if (due <= base_)
            ready_.push_back(item);
        else if (due - base_ <= kSpan)
            bucket(due).push_back(item);
        else
            addLater(due, item);
    }
    // Comes with the next collect, whatever its due time.
    void addReady(Item item) { ready_.push_back(item); }
    // Appends to `out` every item due at `now`. A clock that went back files everything anew.
    void collect(std::int64_t now, std::vector<Item>& out);
    void clear();

private:
    static constexpr std::int64_t kSpan = 4096;  // milliseconds held in buckets; a power of two
    struct Later {
        std::int64_t due;
        Item item;
    };

    std::vector<Item>& bucket(std::int64_t due) {
        return buckets_[static_cast<std::uint64_t>(due) & static_cast<std::uint64_t>(kSpan - 1)];
    }
    void addLater(std::int64_t due, Item item);
    void rewind(std::int64_t now);

    std::array<std::vector<Item>, kSpan> buckets_;  // due in (base_, base_ + kSpan], one due time each
    std::vector<Later> later_;                      // a min-heap by due time, beyond the buckets
    std::vector<Item> ready_;                       // due at or before base_
    std::int64_t base_ = 0;                         // the last collected time
};

}  // namespace game
