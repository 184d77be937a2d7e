/*
 * Serves Lua's memory requests from page-sized spans or malloc, with a block's address alone
 * deciding who takes it back. A span is active while its class takes blocks from it, full once
 * replaced, partial when a block of a full span returns, pooled when a partial one empties, and
 * trimmed when its page is given up. Partial, pooled and trimmed spans sit in a list through the
 * same two links, so `where` and list membership have to change together. The span records live in
 * a mapping of their own, which lets trim drop a page without losing its state.
 */
#include "lua/LuaAllocator.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#define GAME_LUA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GAME_LUA_ASAN 1
#endif
#endif

#if defined(GAME_LUA_ASAN)
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
#define GAME_LUA_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define GAME_LUA_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define GAME_LUA_POISON(p, n) ((void)(p), (void)(n))
#define GAME_LUA_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace game {
namespace {

// Blocks per span for each class: 256 of 16 bytes, 85 of 48 bytes with 16 bytes left over, 8 of
// 512 bytes. The 256 is why a byte would be too small.
constexpr auto kCapacity = [] {
    std::array<std::uint16_t, LuaAllocator::kClasses> out{};
    for (std::size_t c = 0; c < out.size(); ++c)
        out[c] = static_cast<std::uint16_t>(LuaAllocator::kSpan / LuaAllocator::blockSize(c));
    return out;
}();

#if defined(GAME_LUA_ASAN)
// The leak checker does not look into mappings of our own: the spans cut so far are shown to it in
// steps of this size, so a malloc block that only a small Lua block points to is not taken for a leak.
constexpr std::size_t kRootStep = std::size_t{1} << 20;
#endif

void* reserve(std::size_t bytes) {
    void* p =
        mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    return p == MAP_FAILED ? nullptr : p;
}

}  // namespace

void LuaAllocator::List::push(Span* s) noexcept {
    s->prev = nullptr;
    s->next = head;
    if (head) head->prev = s;
    head = s;
}

void LuaAllocator::List::remove(Span* s) noexcept {
    if (s->prev)
        s->prev->next = s->next;
    else
        head = s->next;
    if (s->next) s->next->prev = s->prev;
    s->prev = s->next = nullptr;
}

LuaAllocator::Span* LuaAllocator::List::pop() noexcept {
    Span* s = head;
    if (s) remove(s);
    return s;
}

LuaAllocator::LuaAllocator(std::size_t bytes) {
    bytes -= bytes % kSpan;
    // Without a region all the pointers stay null, so owns is false for every block and nextSpan
    // finds no room to cut. A reserve of 10000 bytes becomes 8192, two spans; one below 4096 ends
    // here.
    if (bytes == 0) return;
    metaBytes_ = bytes / kSpan * sizeof(Span);
    void* region = reserve(bytes);
    void* meta = region ? reserve(metaBytes_) : nullptr;
    if (!meta) {  // everything from malloc
        if (region) munmap(region, bytes);
        metaBytes_ = 0;
        return;
    }
    base_ = static_cast<char*>(region);
    limit_ = base_ + bytes;
    cut_ = base_;
    rooted_ = base_;
    spans_ = static_cast<Span*>(meta);  // zeroed pages: every span empty
}

// The Lua state has to be closed first: small blocks vanish with the region, while blocks that
// came from malloc are not tracked here and would remain.
LuaAllocator::~LuaAllocator() {
    if (!base_) return;
#if defined(GAME_LUA_ASAN)
    // Lifted before unmapping, so that a later mapping at these addresses does not start out
    // poisoned.
    GAME_LUA_UNPOISON(base_, spanBytes());
    // Repeats the steps nextSpan registered, since the leak checker drops a region only when its
    // start and size match.
    for (char* p = base_; p < rooted_; p += std::min(kRootStep, static_cast<std::size_t>(rooted_ - p)))
        __lsan_unregister_root_region(p, std::min(kRootStep, static_cast<std::size_t>(rooted_ - p)));
#endif
    munmap(base_, static_cast<std::size_t>(limit_ - base_));
    munmap(spans_, metaBytes_);
}

void* LuaAllocator::alloc(void* ud, void* ptr, std::size_t osize, std::size_t nsize) noexcept {
    auto* self = static_cast<LuaAllocator*>(ud);
    if (nsize == 0) {
        if (ptr) self->release(ptr, osize);
        return nullptr;
    }
    if (!ptr) return self->allocate(nsize);
    return self->reallocate(ptr, osize, nsize);
}

void* LuaAllocator::allocate(std::size_t size) noexcept {
    // A small request falls through to malloc when no span can be had. A block of 512 bytes or
    // less may therefore belong to either side, which is why release asks for the address and not
    // the size.
    if (size <= kMaxSmall)
        if (void* block = allocateSmall(size)) return block;
    return std::malloc(size);
}

void LuaAllocator::release(void* ptr, std::size_t size) noexcept {
    if (owns(ptr))
        releaseSmall(ptr, size);
    else
        std::free(ptr);
}

void* LuaAllocator::reallocate(void* ptr, std::size_t osize, std::size_t nsize) noexcept {
    const bool owned = owns(ptr);
    // Growing from 20 to 30 bytes stays in the 32-byte class and keeps the block; growing to 40
    // needs the 48-byte class and moves it. The span's class is compared, not that of `osize`,
    // because a block kept after a failed shrink is larger than its size suggests.
    if (owned && nsize <= kMaxSmall && classOf(nsize) == spanOf(ptr).sizeClass) {
        // Poisoning the whole block before opening `nsize` bytes also closes the tail that a
        // shrink gives up.
        GAME_LUA_POISON(ptr, blockSize(classOf(nsize)));
        GAME_LUA_UNPOISON(ptr, nsize);
        return ptr;
    }
    // Only a block that is malloc's and stays large is left to realloc; a malloc block shrinking
    // to a small size tries to move into a span.
    if (!owned && nsize > kMaxSmall) return std::realloc(ptr, nsize);
    void* moved = allocate(nsize);
    // A block that cannot move stays where it is when it shrinks: its span, or malloc, still knows it.
    if (!moved) return nsize <= osize ? ptr : nullptr;
    std::memcpy(moved, ptr, std::min(osize, nsize));
    release(ptr, osize);
    return moved;
}

void* LuaAllocator::allocateSmall(std::size_t size) noexcept {
    const std::size_t sizeClass = classOf(size);
    Class& c = classes_[sizeClass];
    Span* s = c.active;
    // The active span is exhausted when it has no freed block and all of its blocks have been cut.
    if (!s || (!s->free && s->cut == kCapacity[sizeClass])) {
        // Has to be marked before it is replaced: the next release then sees a full span and puts
        // it on the partial list, where it can be found again.
        if (s) s->where = kFull;
        s = c.active = nextSpan(sizeClass);
        // The class is left without an active span, so the next request searches again and can use
        // blocks freed meanwhile.
        if (!s) return nullptr;
        s->where = kActive;
    }
    ++s->used;
    // Freed blocks are taken before new ones are cut, the latest freed first.
    if (FreeBlock* head = s->free) {
        GAME_LUA_UNPOISON(head, sizeof(FreeBlock));
        s->free = head->next;
        GAME_LUA_UNPOISON(head, size);
        return head;
    }
    // With `cut` at 3 in the 48-byte class the block starts 144 bytes into the page. Offsets are
    // multiples of 16 from a page start, which gives the promised alignment.
    char* block = pageOf(*s) + std::size_t{s->cut++} * blockSize(sizeClass);
    GAME_LUA_UNPOISON(block, size);
    return block;
}

void LuaAllocator::releaseSmall(void* ptr, std::size_t) noexcept {
    // The span, not the size, names the class: a block kept where it was on a failed shrink goes home.
    Span& s = spanOf(ptr);
    auto* block = static_cast<FreeBlock*>(ptr);
    GAME_LUA_UNPOISON(block, sizeof(FreeBlock));
    block->next = s.free;
    s.free = block;
    GAME_LUA_POISON(block, blockSize(s.sizeClass));  // the link is unpoisoned again just before it is read
    --s.used;
    // The active span stays with its class even when its last block returns, so it is neither
    // pooled nor trimmed.
    if (s.where == kActive) return;
    Class& c = classes_[s.sizeClass];
    if (s.where == kFull) {
        s.where = kPartial;
        c.partial.push(&s);
    }
    // The span must leave the partial list before it enters the pool, as both lists use its `prev`
    // and `next`.
    if (s.used == 0) {
        c.partial.remove(&s);
        s.where = kPooled;
        pooled_.push(&s);
    }
}

LuaAllocator::Span* LuaAllocator::nextSpan(std::size_t sizeClass) noexcept {
    // The cheapest source comes first: a partial span of the class, then an empty one that still
    // holds its page, then a trimmed one, and only then new address space.
    if (Span* s = classes_[sizeClass].partial.pop()) return s;  // with its free blocks
    Span* s = pooled_.pop();
    if (!s && (s = trimmedSpans_.pop())) --trimmed_;
    if (!s) {
        if (static_cast<std::size_t>(limit_ - cut_) < kSpan) return nullptr;
        s = &spanOf(cut_);
        // The whole page starts poisoned, so only bytes handed out later can be read.
        GAME_LUA_POISON(cut_, kSpan);
        cut_ += kSpan;
#if defined(GAME_LUA_ASAN)
        while (rooted_ < cut_) {
            const std::size_t step = std::min(kRootStep, static_cast<std::size_t>(limit_ - rooted_));
            __lsan_register_root_region(rooted_, step);
            rooted_ += step;
        }
#endif
    }
    // The old free list was threaded for the span's former class or lay in a page since given
    // back, so it is dropped and cutting starts again at the page's beginning.
    s->free = nullptr;
    s->used = 0;
    s->cut = 0;
    s->sizeClass = static_cast<std::uint8_t>(sizeClass);
    return s;
}

void LuaAllocator::trim() noexcept {
    // In address order, so neighbouring spans go back to the system in one call.
    const std::size_t count = spanBytes() / kSpan;
    for (std::size_t i = 0; i < count;) {
        if (spans_[i].where != kPooled) {
            ++i;
            continue;
        }
        const std::size_t first = i;
        for (; i < count && spans_[i].where == kPooled; ++i) {
            pooled_.remove(&spans_[i]);
            spans_[i].where = kTrimmed;
            trimmedSpans_.push(&spans_[i]);
            ++trimmed_;
        }
        // The addresses stay mapped and read as zero when next touched. If spans 3 to 5 are pooled
        // and 6 is not, this is one call for 12288 bytes.
        madvise(base_ + first * kSpan, (i - first) * kSpan, MADV_DONTNEED);
    }
}

}  // namespace game
