#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace game {

// The Lua state's memory. Blocks of up to kMaxSmall bytes come from size classes kGranule bytes apart,
// cut from spans of one page each in a region of address space reserved for the state alone; larger
// blocks, and every block once the region is used up, come from malloc. The scripts' short-lived small
// objects (strings, tables, closures, up-values) then churn in pages of their own instead of cutting
// the process heap's small bins into pieces.
//
// Each span keeps its own free blocks and count of blocks in use. A span whose blocks are all free goes
// to a pool any class takes its next span from; `trim` hands the pages of the pooled spans back to the
// system (the state's owner calls it after a full collection), so the region's resident size follows
// what the scripts hold rather than the highest it ever was.
//
// One thread at a time, as the state itself. Under the address sanitizer a block's bytes past its size
// and every free block are poisoned, so a read after Lua freed a block is still reported.
class LuaAllocator {
public:
    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kMaxSmall = 512;
    static constexpr std::size_t kClasses = kMaxSmall / kGranule;
    static constexpr std::size_t kSpan = 4096;
    static constexpr std::size_t kDefaultReserve = std::size_t{128} << 20;

    // `reserve` bytes of address space (rounded down to whole spans); pages take memory only once used.
    explicit LuaAllocator(std::size_t reserve = kDefaultReserve);
    ~LuaAllocator();
    LuaAllocator(const LuaAllocator&) = delete;
    LuaAllocator& operator=(const LuaAllocator&) = delete;

    // The state's allocation function (lua_Alloc) with the allocator as `ud`: `osize` is the block's
    // size when `ptr` is set (and the kind of object otherwise), a zero `nsize` frees.
    static void* alloc(void* ud, void* ptr, std::size_t osize, std::size_t nsize) noexcept;

    // A block of `size` (> 0) bytes, aligned to kGranule; null when no memory is left.
    void* allocate(std::size_t size) noexcept;
    // Frees a block of this allocator, or of malloc, given the size it was last given.
    void release(void* ptr, std::size_t size) noexcept;
    // Lua's realloc: the block moved or resized to `nsize` (> 0) bytes, its first bytes kept; null and
    // the old block untouched when there is no memory, and never null when the block shrinks.
    void* reallocate(void* ptr, std::size_t osize, std::size_t nsize) noexcept;
    // Gives the pages of the spans with no block in use back to the system; they are reused after.
    void trim() noexcept;

    // Whether the block lies in this allocator's spans (otherwise it is malloc's).
    bool owns(const void* ptr) const noexcept {
        const auto* p = static_cast<const char*>(ptr);
        return p >= base_ && p < cut_;
    }
    // The bytes cut into spans so far: the high-water mark of the small blocks' pages.
    std::size_t spanBytes() const noexcept { return static_cast<std::size_t>(cut_ - base_); }
    // The bytes of the spans that hold pages now: those cut less those trimmed and not taken again.
    std::size_t residentBytes() const noexcept { return spanBytes() - trimmed_ * kSpan; }
    // The size class of a small block of `size` bytes, and the block size of a class.
    static constexpr std::size_t classOf(std::size_t size) noexcept { return (size - 1) / kGranule; }
    static constexpr std::size_t blockSize(std::size_t sizeClass) noexcept {
        return (sizeClass + 1) * kGranule;
    }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    // A span's state, kept apart from its page so a trimmed page holds nothing of it.
    struct Span {
        FreeBlock* free = nullptr;  // blocks freed and not yet taken again
        Span* prev = nullptr;       // in its class's list of spans with room, or in the pool
        Span* next = nullptr;
        std::uint16_t used = 0;  // blocks in use
        std::uint16_t cut = 0;   // blocks handed out at least once since the span took its class
        std::uint8_t sizeClass = 0;
        std::uint8_t where = 0;  // a Where
    };
    enum Where : std::uint8_t { kFull, kActive, kPartial, kPooled, kTrimmed };
    struct List {
        Span* head = nullptr;
        void push(Span* s) noexcept;
        void remove(Span* s) noexcept;
        Span* pop() noexcept;
    };
    struct Class {
        Span* active = nullptr;  // the span blocks are taken from
        List partial;            // the class's other spans with room
    };

    void* allocateSmall(std::size_t size) noexcept;
    void releaseSmall(void* ptr, std::size_t size) noexcept;
    Span* nextSpan(std::size_t sizeClass) noexcept;
    Span& spanOf(const void* ptr) noexcept {
        return spans_[static_cast<std::size_t>(static_cast<const char*>(ptr) - base_) / kSpan];
    }
    char* pageOf(const Span& s) const noexcept {
        return base_ + static_cast<std::size_t>(&s - spans_) * kSpan;
    }

    char* base_ = nullptr;
    char* limit_ = nullptr;   // the end of the reserved region
    char* cut_ = nullptr;     // the end of the spans cut so far
    char* rooted_ = nullptr;  // the end of the part the leak checker scans
    Span* spans_ = nullptr;   // one per span of the region
    std::size_t metaBytes_ = 0;
    List pooled_;        // spans with no block in use, their pages still held
    List trimmedSpans_;  // spans with no block in use, their pages given back
    std::size_t trimmed_ = 0;
    std::array<Class, kClasses> classes_{};
};

}  // namespace game
