#pragma once
#include <atomic>
#include <cstddef>

namespace engine {

// A small number for each type within a family, handed out at the type's first use: a table indexed by
// it finds the type's entry without hashing its name.
template <class Family>
class TypeSlots {
public:
    template <class T>
    static std::size_t of() {
        static const std::size_t slot = next();
        return slot;
    }

private:
    static std::size_t next() {
        static std::atomic<std::size_t> count{0};
        return count.fetch_add(1, std::memory_order_relaxed);
    }
};

}  // namespace engine
