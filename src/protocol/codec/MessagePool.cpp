#include "protocol/codec/MessagePool.h"

#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define GAME_POOL_POISON(block, bytes) ASAN_POISON_MEMORY_REGION(block, bytes)
#define GAME_POOL_UNPOISON(block, bytes) ASAN_UNPOISON_MEMORY_REGION(block, bytes)
#else
#define GAME_POOL_POISON(block, bytes) ((void)(block), (void)(bytes))
#define GAME_POOL_UNPOISON(block, bytes) ((void)(block), (void)(bytes))
#endif

namespace game::protocol::pool {

namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 512;  // larger blocks are not kept
constexpr std::size_t kClasses = kLargest / kGrain + 1;
constexpr std::uint16_t kKept = 256;  // blocks of one size a thread keeps at most

struct FreeBlock {
    FreeBlock* next;
};

struct Lists {
    FreeBlock* head[kClasses] = {};
    std::uint16_t count[kClasses] = {};
    ~Lists();
};

// Read after the lists are gone too (a message freed by a later thread-exit step goes to the heap).
thread_local bool listsGone = false;
thread_local Lists lists;

Lists::~Lists() {
    listsGone = true;
    for (std::size_t c = 0; c < kClasses; ++c) {
        while (FreeBlock* block = head[c]) {
            GAME_POOL_UNPOISON(block, c * kGrain);
            head[c] = block->next;
            ::operator delete(block);
        }
    }
}

std::size_t classOf(std::size_t bytes) {
    return (bytes + kGrain - 1) / kGrain;
}

}  // namespace

void* take(std::size_t bytes) {
    if (bytes > kLargest || listsGone) return ::operator new(bytes);
    const std::size_t c = classOf(bytes);
    Lists& l = lists;
    if (FreeBlock* block = l.head[c]) {
        GAME_POOL_UNPOISON(block, c * kGrain);
        l.head[c] = block->next;
        --l.count[c];
        return block;
    }
    // Every block of a class has the class's full size, whichever request of it came first.
    return ::operator new(c* kGrain);
}

void give(void* block, std::size_t bytes) noexcept {
    if (bytes > kLargest || listsGone) return ::operator delete(block);
    const std::size_t c = classOf(bytes);
    Lists& l = lists;
    if (l.count[c] >= kKept) return ::operator delete(block);
    auto* free = static_cast<FreeBlock*>(block);
    free->next = l.head[c];
    l.head[c] = free;
    ++l.count[c];
    GAME_POOL_POISON(block, c * kGrain);
}

}  // namespace game::protocol::pool
