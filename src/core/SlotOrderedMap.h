#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace game {

// A map that iterates in insertion order, where a new key takes the slot of the key removed last (while
// one is free) and otherwise goes last: the order of cards laid out in fixed slots.
template <class K, class V>
class SlotOrderedMap {
public:
    using Entry = std::pair<K, V>;

    std::size_t size() const { return index_.size(); }
    bool empty() const { return index_.empty(); }
    bool contains(const K& key) const { return index_.contains(key); }
    const V* find(const K& key) const {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &slots_[it->second]->second;
    }
    // Sets the value of a key held, or inserts it.
    void set(const K& key, V value) {
        if (const auto it = index_.find(key); it != index_.end()) {
            slots_[it->second]->second = std::move(value);
            return;
        }
        std::size_t slot = slots_.size();
        if (!freed_.empty()) {
            slot = freed_.back();
            freed_.pop_back();
        } else {
            slots_.emplace_back();
        }
        slots_[slot].emplace(key, std::move(value));
        index_[key] = slot;
    }
    bool erase(const K& key) {
        const auto it = index_.find(key);
        if (it == index_.end()) return false;
        slots_[it->second].reset();
        freed_.push_back(it->second);
        index_.erase(it);
        return true;
    }
    void clear() {
        slots_.clear();
        freed_.clear();
        index_.clear();
    }
    // The entries in slot order.
    std::vector<Entry> entries() const {
        std::vector<Entry> out;
        for (const auto& slot : slots_)
            if (slot) out.push_back(*slot);
        return out;
    }

private:
    std::vector<std::optional<Entry>> slots_;
    std::vector<std::size_t> freed_;
    std::map<K, std::size_t> index_;
};

}  // namespace game
