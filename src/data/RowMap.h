#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "base/Errors.h"

namespace game {

// Rows of a table by key, in the order in which their keys first came; storing under a key that is
// already held replaces the row in place. Tolerant lookups give null, strict ones raise KeyNotFoundError.
template <class T>
class RowMap {
public:
    using Entry = std::pair<std::string, std::shared_ptr<T>>;

    explicit RowMap(std::string name = "table") : name_(std::move(name)) {}

    void put(std::string key, std::shared_ptr<T> row) {
        auto [it, inserted] = index_.try_emplace(key, entries_.size());
        if (!inserted) {
            entries_[it->second].second = std::move(row);
            return;
        }
        entries_.emplace_back(std::move(key), std::move(row));
    }

    bool contains(std::string_view key) const { return index_.find(key) != index_.end(); }

    std::shared_ptr<T> find(std::string_view key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : entries_[it->second].second;
    }

    T& at(std::string_view key) const {
        auto it = index_.find(key);
        if (it == index_.end()) throw KeyNotFoundError(fmt::format("{} has no entry '{}'", name_, key));
        return *entries_[it->second].second;
    }

    std::shared_ptr<T> shared(std::string_view key) const {
        at(key);
        return find(key);
    }

    // One field of the row under `key`, or nullopt when there is none.
    template <class M>
    std::optional<M> findField(std::string_view key, M T::*field) const {
        auto row = find(key);
        return row ? std::optional<M>((*row).*field) : std::nullopt;
    }

    // One field of the row under `key` (KeyNotFoundError when absent), or nullopt when no key is given.
    template <class M>
    std::optional<M> fieldOrNone(std::optional<std::string_view> key, M T::*field) const {
        if (!key) return std::nullopt;
        return at(*key).*field;
    }

    std::vector<std::shared_ptr<T>> values() const {
        std::vector<std::shared_ptr<T>> out;
        out.reserve(entries_.size());
        for (const auto& e : entries_) out.push_back(e.second);
        return out;
    }

    void clear() {
        entries_.clear();
        index_.clear();
    }
    void reserve(std::size_t n) {
        entries_.reserve(n);
        index_.reserve(n);
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    const std::string& name() const { return name_; }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::string name_;
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index_;
};

}  // namespace game
