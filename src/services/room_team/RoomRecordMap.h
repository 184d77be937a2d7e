/*
 * A small insertion-ordered map over a vector: look-ups and changes scan the entries for an equal
 * key, so K needs nothing but operator==.
 */
#pragma once
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace game {

// Records by id in the order they were first stored; a room holds a few dozen, so a list serves.
template <class K, class V>
class RoomRecordMap {
public:
    using Entry = std::pair<K, std::shared_ptr<V>>;

    // Null means either no entry or an entry stored with a null record; contains tells the two
    // apart.
    std::shared_ptr<V> get(const K& id) const {
        const auto it = find(id);
        return it == entries_.end() ? nullptr : it->second;
    }
    bool contains(const K& id) const { return find(id) != entries_.end(); }
    // Replacing keeps the entry's place: after storing 7, 9 and 7 again the order is still 7, 9.
    // An id erased and stored again goes to the end.
    void set(const K& id, std::shared_ptr<V> value) {
        auto it =
            std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == id; });
        if (it == entries_.end())
            entries_.emplace_back(id, std::move(value));
        else
            it->second = std::move(value);
    }
    bool erase(const K& id) {
        const auto it = find(id);
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }
    // A copy, so a caller can erase entries while walking it.
    std::vector<K> ids() const {
        std::vector<K> out;
        for (const auto& e : entries_) out.push_back(e.first);
        return out;
    }
    const std::vector<Entry>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    void clear() { entries_.clear(); }

private:
    typename std::vector<Entry>::const_iterator find(const K& id) const {
        return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == id; });
    }
    std::vector<Entry> entries_;
};

}  // namespace game
