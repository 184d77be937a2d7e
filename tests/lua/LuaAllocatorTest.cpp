/*
 * Checks the pooled Lua allocator by writing byte patterns into its blocks and reading them back
 * after other blocks were made, moved or freed. Small sizes come from spans in a region the
 * allocator owns, and larger ones, or those that find no span left, come from malloc; owns tells
 * the two apart. The byte counters show when spans are reused or trimmed. The last tests run a
 * real Lua state on it and, in address sanitizer builds, look at the poisoning of its blocks.
 */
#include "lua/LuaAllocator.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define TEST_LUA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test sits in a condition of its own, since a preprocessor without __has_feature
// could not parse the call if both were joined in one line.
#define TEST_LUA_ASAN 1
#endif
#endif
#if defined(TEST_LUA_ASAN)
#include <sanitizer/asan_interface.h>
#endif

namespace game {
namespace {

using A = LuaAllocator;

// Writes a run of bytes counting up from the seed and wrapping at 256: seed 250 gives 250 to 255,
// then 0. Shifted or overwritten bytes thus show up in holds, which must get the same seed.
void fill(void* p, std::size_t n, unsigned char seed) {
    auto* b = static_cast<unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<unsigned char>(seed + i);
}

bool holds(const void* p, std::size_t n, unsigned char seed) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i)
        if (b[i] != static_cast<unsigned char>(seed + i)) return false;
    return true;
}

TEST(LuaAllocatorTest, EverySizeGetsAnAlignedBlockOfItsOwn) {
    A a;
    struct Block {
        void* p;
        std::size_t n;
    };
    std::vector<Block> blocks;
    // The sizes run past kMaxSmall on purpose, so both the pooled blocks and the malloc ones are
    // covered.
    for (std::size_t n = 1; n <= A::kMaxSmall + 64; ++n) {
        void* p = A::alloc(&a, nullptr, 4, n);  // a fresh block: osize is the object's kind
        ASSERT_NE(p, nullptr) << n;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % A::kGranule, 0u) << n;
        EXPECT_EQ(a.owns(p), n <= A::kMaxSmall) << n;
        fill(p, n, static_cast<unsigned char>(n));
        blocks.push_back({p, n});
    }
    // The patterns are read only after the last block was filled, with all blocks still live, so
    // two overlapping blocks would show here.
    for (const auto& b : blocks) EXPECT_TRUE(holds(b.p, b.n, static_cast<unsigned char>(b.n))) << b.n;
    // A new size of 0 is Lua's way to free a block, and the answer must be null.
    for (const auto& b : blocks) EXPECT_EQ(A::alloc(&a, b.p, b.n, 0), nullptr);
}

TEST(LuaAllocatorTest, FreedBlocksAreReusedAndTheSpansStopGrowing) {
    A a;
    void* first = a.allocate(40);
    a.release(first, 40);
    EXPECT_EQ(a.allocate(33), first);  // the same class of 48 bytes
    // The size passed is the one of the latest request, 33, not the 40 the block first served.
    a.release(first, 33);

    std::vector<void*> live;
    std::size_t afterFirst = 0;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 5000; ++i) live.push_back(a.allocate(24 + (i % 7) * 48));
        for (std::size_t i = 0; i < live.size(); ++i) a.release(live[i], 24 + (i % 7) * 48);
        live.clear();
        // The first round sets the mark. The later rounds ask for the same sizes after everything
        // was released, so they must fit in the spans already taken.
        if (round == 0) afterFirst = a.spanBytes();
        EXPECT_EQ(a.spanBytes(), afterFirst) << round;
    }
    EXPECT_GT(a.spanBytes(), 0u);
}

// Spans whose blocks are all free serve any class next, and a trim gives their pages back until then.
TEST(LuaAllocatorTest, EmptySpansServeOtherClassesAndTrimGivesTheirPagesBack) {
    A a;
    std::vector<void*> small;
    for (int i = 0; i < 2000; ++i) small.push_back(a.allocate(32));
    const std::size_t spans = a.spanBytes();
    EXPECT_GE(spans, 2000 * 32u);
    for (void* p : small) a.release(p, 32);
    // Releasing alone gives no pages back: the resident count stays at the full span size until
    // trim is called.
    EXPECT_EQ(a.residentBytes(), spans);
    a.trim();
    EXPECT_EQ(a.residentBytes(), A::kSpan);  // the class's current span stays

    std::vector<void*> large;
    for (std::size_t i = 0; i < spans / A::kSpan * 8; ++i) {
        large.push_back(a.allocate(A::kMaxSmall));
        fill(large.back(), A::kMaxSmall, static_cast<unsigned char>(i));
    }
    EXPECT_EQ(a.spanBytes(), spans + A::kSpan);  // the trimmed spans taken again, one more for the rest
    EXPECT_EQ(a.residentBytes(), a.spanBytes());
    for (std::size_t i = 0; i < large.size(); ++i) {
        EXPECT_TRUE(holds(large[i], A::kMaxSmall, static_cast<unsigned char>(i))) << i;
        a.release(large[i], A::kMaxSmall);
    }
}

TEST(LuaAllocatorTest, ReallocKeepsTheBytesAcrossClassesAndIntoMalloc) {
    A a;
    const struct {
        std::size_t from, to;
        bool inPlace;
    } cases[] = {
        {20, 30, true},  // the same class
        {30, 20, true},
        {20, 200, false},                // a larger class
        {200, 20, false},                // a smaller one
        {100, A::kMaxSmall + 1, false},  // into malloc
        {A::kMaxSmall + 1, 100, false},  // back out of it
        {1000, 5000, false},             // malloc to malloc
        {5000, 1000, false},
    };
    // Only the shorter of the two lengths can survive a move: 20 to 200 and 200 to 20 both compare
    // 20 bytes. The second fill then writes the block to its full new length before it is released
    // under that size.
    for (const auto& c : cases) {
        void* p = a.allocate(c.from);
        fill(p, c.from, 7);
        void* q = A::alloc(&a, p, c.from, c.to);
        ASSERT_NE(q, nullptr);
        if (c.inPlace) {
            EXPECT_EQ(q, p) << c.from << "->" << c.to;
        }
        EXPECT_EQ(a.owns(q), c.to <= A::kMaxSmall) << c.from << "->" << c.to;
        EXPECT_TRUE(holds(q, std::min(c.from, c.to), 7)) << c.from << "->" << c.to;
        fill(q, c.to, 9);
        a.release(q, c.to);
    }
}

TEST(LuaAllocatorTest, AFullRegionFallsBackToMalloc) {
    A a(A::kSpan);  // one span: the first class that asks takes it
    void* small = a.allocate(16);
    EXPECT_TRUE(a.owns(small));
    void* other = a.allocate(300);  // another class: no span is left for it
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(a.owns(other));
    // Growing from 16 to 64 changes the class, and the only span belongs to the 16-byte one, so
    // the block moves out to malloc. Its release passes a small size all the same, so the address
    // has to decide where it goes back.
    void* grown = a.reallocate(small, 16, 64);
    EXPECT_FALSE(a.owns(grown));
    a.release(grown, 64);
    a.release(other, 300);
    EXPECT_EQ(a.spanBytes(), A::kSpan);

    A none(0);  // no region at all
    void* p = none.allocate(8);
    EXPECT_FALSE(none.owns(p));
    none.release(p, 8);
}

// A script's memory count is the sizes Lua asked for, whoever serves them: the same work reads the same
// on the allocator as on the library's own.
TEST(LuaAllocatorTest, TheStatesMemoryCountStaysRight) {
    const char* script = R"(
        local t = {}
        for i = 1, 20000 do t[i] = { i, tostring(i) .. "x", function() return i end } end
        for i = 1, 20000, 2 do t[i] = nil end
        collectgarbage("collect")
        return collectgarbage("count")
    )";
    auto run = [&](lua_State* L) {
        luaL_openlibs(L);
        EXPECT_EQ(luaL_dostring(L, script), LUA_OK) << lua_tostring(L, -1);
        // The count is read before the state is closed, as closing frees the stack that holds it.
        const double kb = lua_tonumber(L, -1);
        lua_close(L);
        return kb;
    };
    const double plain = run(luaL_newstate());
    A a;
    lua_State* L = luaL_newstate();
    // The state was created with the library's own allocator, so blocks from before this switch
    // also reach the new one to be resized or freed. The allocator is declared before the state
    // and outlives it, because run closes the state.
    lua_setallocf(L, A::alloc, &a);
    const double pooled = run(L);
    EXPECT_GT(pooled, 500.0);
    EXPECT_NEAR(pooled, plain, 1.0);
    EXPECT_GT(a.spanBytes(), 0u);
}

#if defined(TEST_LUA_ASAN)
TEST(LuaAllocatorTest, FreeBlocksAndTheBytesPastASizeArePoisoned) {
    A a;
    auto* p = static_cast<char*>(a.allocate(20));
    // A null answer means that no byte of the range is poisoned. The byte right after the 20
    // requested is poisoned although the block's class is larger.
    EXPECT_EQ(__asan_region_is_poisoned(p, 20), nullptr);
    EXPECT_TRUE(__asan_address_is_poisoned(p + 20));
    // The block stays in place, yet bytes 20 to 29 must become accessible with the new size.
    auto* q = static_cast<char*>(a.reallocate(p, 20, 30));
    ASSERT_EQ(q, p);
    EXPECT_EQ(__asan_region_is_poisoned(q, 30), nullptr);
    a.release(q, 30);
    EXPECT_TRUE(__asan_address_is_poisoned(q));
    EXPECT_TRUE(__asan_address_is_poisoned(q + 8));
    EXPECT_EQ(a.allocate(17), q);
    EXPECT_EQ(__asan_region_is_poisoned(q, 17), nullptr);
    a.release(q, 17);
}
#endif

}  // namespace
}  // namespace game
