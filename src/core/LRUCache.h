#pragma once
#include <initializer_list>
#include <list>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Callback.h"

namespace game {

// A least-recently-used cache. Readers share the lock; writers and uses (a hit moves its key to the
// front) take it alone. The eviction callback runs under the write lock, so it must not call back into
// the cache.
template <class TKey, class TValue>
class LRUCache {
public:
    static constexpr int DEFAULT_CAPACITY = 255;

    LRUCache() : LRUCache(DEFAULT_CAPACITY) {}
    explicit LRUCache(int capacity) : _capacity(capacity < 1 ? DEFAULT_CAPACITY : capacity) {}
    LRUCache(int capacity, Callback<TValue> callback) : LRUCache(capacity) {
        _removeCallback = std::move(callback);
    }

    // Stores the value and makes the key the most recent; evicts the least recent one when over capacity.
    void Set(const TKey& key, TValue value) {
        std::unique_lock lock(_locker);
        auto it = _dictionary.find(key);
        if (it != _dictionary.end()) {
            it->second.value = std::move(value);
            _linkedList.splice(_linkedList.begin(), _linkedList, it->second.position);
        } else {
            _linkedList.push_front(key);
            _dictionary.emplace(key, Entry{std::move(value), _linkedList.begin()});
        }
        if (static_cast<int>(_linkedList.size()) > _capacity) evictLeastRecent();
    }

    // A hit counts as a use.
    bool TryGet(const TKey& key, TValue& value) {
        std::unique_lock lock(_locker);
        auto it = _dictionary.find(key);
        if (it == _dictionary.end()) {
            value = TValue();
            return false;
        }
        _linkedList.splice(_linkedList.begin(), _linkedList, it->second.position);
        value = it->second.value;
        return true;
    }

    bool ContainsKey(const TKey& key) const {
        std::shared_lock lock(_locker);
        return _dictionary.contains(key);
    }

    // Takes the keys out in order; each removed value goes to the callback. Absent keys are skipped.
    template <class Keys>
    void Remove(const Keys& keys) {
        std::unique_lock lock(_locker);
        for (const auto& key : keys) {
            auto it = _dictionary.find(key);
            if (it == _dictionary.end()) continue;
            TValue value = std::move(it->second.value);
            _linkedList.erase(it->second.position);
            _dictionary.erase(it);
            if (_removeCallback) _removeCallback(std::move(value));
        }
    }
    void Remove(std::initializer_list<TKey> keys) { Remove<std::initializer_list<TKey>>(keys); }

    // The values of the present keys in the order given; not a use.
    template <class Keys>
    std::vector<TValue> GetValues(const Keys& keys) const {
        std::shared_lock lock(_locker);
        std::vector<TValue> values;
        for (const auto& key : keys) {
            auto it = _dictionary.find(key);
            if (it != _dictionary.end()) values.push_back(it->second.value);
        }
        return values;
    }
    std::vector<TValue> GetValues(std::initializer_list<TKey> keys) const {
        return GetValues<std::initializer_list<TKey>>(keys);
    }

    std::vector<TValue> GetAllValues() const { return Values(); }

    int Count() const {
        std::shared_lock lock(_locker);
        return static_cast<int>(_dictionary.size());
    }

    int Capacity() const {
        std::shared_lock lock(_locker);
        return _capacity;
    }

    // A value below 1 is ignored; a lower capacity evicts the least recent entries at once.
    void Capacity(int capacity) {
        std::unique_lock lock(_locker);
        if (capacity < 1 || capacity == _capacity) return;
        _capacity = capacity;
        while (static_cast<int>(_dictionary.size()) > _capacity) evictLeastRecent();
    }

    std::vector<TKey> Keys() const {
        std::shared_lock lock(_locker);
        std::vector<TKey> keys;
        keys.reserve(_dictionary.size());
        for (const auto& [key, entry] : _dictionary) keys.push_back(key);
        return keys;
    }

    std::vector<TValue> Values() const {
        std::shared_lock lock(_locker);
        std::vector<TValue> values;
        values.reserve(_dictionary.size());
        for (const auto& [key, entry] : _dictionary) values.push_back(entry.value);
        return values;
    }

private:
    struct Entry {
        TValue value;
        typename std::list<TKey>::iterator position;
    };

    void evictLeastRecent() {
        auto it = _dictionary.find(_linkedList.back());
        TValue value = std::move(it->second.value);
        _dictionary.erase(it);
        _linkedList.pop_back();
        if (_removeCallback) _removeCallback(std::move(value));
    }

    int _capacity;
    mutable std::shared_mutex _locker;
    std::unordered_map<TKey, Entry> _dictionary;
    std::list<TKey> _linkedList;  // most recent first
    Callback<TValue> _removeCallback;
};

}  // namespace game
