#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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

    // `name` (used in errors) is a literal: every table builds several maps, and a copied name would
    // cost each of them an allocation.
    explicit RowMap(std::string_view name = "table") : name_(name) {}

    void put(std::string key, std::shared_ptr<T> row) {
        if (2 * (entries_.size() + 1) > slots_.size()) rehash(2 * (entries_.size() + 1));
        const std::size_t hash = hashOf(key);
        Slot& slot = slots_[probe(key, hash)];
        if (slot.entry != 0) {
            entries_[slot.entry - 1].second = std::move(row);
            return;
        }
        entries_.emplace_back(std::move(key), std::move(row));
        slot = {static_cast<std::uint32_t>(entries_.size()), static_cast<std::uint32_t>(hash)};
    }

    bool contains(std::string_view key) const { return entryOf(key) != nullptr; }

    std::shared_ptr<T> find(std::string_view key) const {
        const Entry* e = entryOf(key);
        return e ? e->second : nullptr;
    }

    T& at(std::string_view key) const {
        const Entry* e = entryOf(key);
        if (!e) throw KeyNotFoundError(fmt::format("{} has no entry '{}'", name_, key));
        return *e->second;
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
        slots_.clear();
    }
    void reserve(std::size_t n) {
        entries_.reserve(n);
        if (2 * n > slots_.size()) rehash(2 * n);
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    std::string_view name() const { return name_; }

private:
    // The index: open addressing over a power-of-two table kept at most half full. A slot holds the
    // entry's position plus one (0: empty) and the low bits of its key's hash, so that a probe compares
    // keys only where those bits agree.
    struct Slot {
        std::uint32_t entry = 0;
        std::uint32_t hash = 0;
    };

    // Row keys are short: whole words are mixed in, the last one overlapping the one before, so that a
    // key costs a multiply or two and no loop over its characters.
    static std::size_t hashOf(std::string_view key) {
        const char* p = key.data();
        const std::size_t n = key.size();
        std::uint64_t h = n * 0x9E3779B97F4A7C15ull;
        if (n >= 8) {
            for (std::size_t i = 0; i + 8 < n; i += 8) h = mix(h ^ load<std::uint64_t>(p + i));
            h = mix(h ^ load<std::uint64_t>(p + n - 8));
        } else if (n >= 4) {
            h = mix(h ^ (load<std::uint32_t>(p) | static_cast<std::uint64_t>(load<std::uint32_t>(p + n - 4))
                                                      << 32));
        } else if (n > 0) {
            // 1 to 3 characters: the first, the middle and the last one cover them all.
            h = mix(h ^ (static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[n / 2]) << 8 |
                         static_cast<unsigned char>(p[n - 1]) << 16));
        }
        return static_cast<std::size_t>(h);
    }
    template <class W>
    static W load(const char* p) {
        W w;
        std::memcpy(&w, p, sizeof w);
        return w;
    }
    // Both halves of the full product: every bit of `x` reaches the low bits the index uses.
    static std::uint64_t mix(std::uint64_t x) {
        const unsigned __int128 product =
            static_cast<unsigned __int128>(x ^ 0xA0761D6478BD642Full) * 0xE7037ED1A0B428DBull;
        return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
    }

    // The slot that holds `key`, or the empty slot where it would go.
    std::size_t probe(std::string_view key, std::size_t hash) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (slot.entry == 0) return i;
            if (slot.hash == static_cast<std::uint32_t>(hash) && entries_[slot.entry - 1].first == key)
                return i;
        }
    }

    const Entry* entryOf(std::string_view key) const {
        if (slots_.empty()) return nullptr;
        const Slot& slot = slots_[probe(key, hashOf(key))];
        return slot.entry == 0 ? nullptr : &entries_[slot.entry - 1];
    }

    void rehash(std::size_t atLeast) {
        std::size_t size = 16;
        while (size < atLeast) size *= 2;
        slots_.assign(size, Slot{});
        for (std::size_t e = 0; e < entries_.size(); ++e) {
            const std::size_t hash = hashOf(entries_[e].first);
            slots_[probe(entries_[e].first, hash)] = {static_cast<std::uint32_t>(e + 1),
                                                      static_cast<std::uint32_t>(hash)};
        }
    }

    std::string_view name_;
    std::vector<Entry> entries_;
    std::vector<Slot> slots_;
};

}  // namespace game
