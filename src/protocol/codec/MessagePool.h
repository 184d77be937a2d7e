#pragma once
#include <cstddef>
#include <memory>

namespace game::protocol {

// Blocks for message objects, kept per thread for reuse. Decoding a payload makes one object per
// message in it and dropping the payload frees them all again, so a block freed by one decode is handed
// to the next; the heap is asked only when a thread has none of the size at hand. Each thread keeps a
// bounded number of blocks of each size; larger blocks come straight from the heap.
namespace pool {
void* take(std::size_t bytes);
void give(void* block, std::size_t bytes) noexcept;
}  // namespace pool

template <class T>
struct PoolAllocator {
    using value_type = T;
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "pooled blocks have the heap's alignment");

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(pool::take(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { pool::give(block, n * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

// A new message object in a pooled block, its members as the class initialises them.
template <class T>
std::shared_ptr<T> makePooled() {
    return std::allocate_shared_for_overwrite<T>(PoolAllocator<T>{});
}

}  // namespace game::protocol
