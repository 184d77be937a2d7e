/*
 * Exercises a cache of fixed capacity that drops its least recently used entry when a new key does
 * not fit. Writing a key or reading it with TryGet makes it the most recent; ContainsKey does not.
 * Entries pushed out by a full or shrinking cache, and those taken out by Remove, go to the
 * callback, which the fixture records in `evicted` in the order reported. The last test shares one
 * cache between threads.
 */
#include "core/LRUCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace game {
namespace {

class LRUCacheTest : public ::testing::Test {
protected:
    Callback<std::string> onEvict = [this](std::string value) { evicted.push_back(value); };
    std::vector<std::string> evicted;
};

TEST_F(LRUCacheTest, ReadingCountsAsUseSoTheOtherEntryIsEvicted) {
    LRUCache<std::string, std::string> cache(2, onEvict);
    cache.Set("a", "A");
    cache.Set("b", "B");
    std::string value;
    // This read moves "a" ahead of "b", leaving "b" as the oldest when "c" needs room.
    ASSERT_TRUE(cache.TryGet("a", value));
    EXPECT_EQ(value, "A");
    cache.Set("c", "C");
    EXPECT_EQ(evicted, (std::vector<std::string>{"B"}));
    EXPECT_FALSE(cache.ContainsKey("b"));
    EXPECT_TRUE(cache.ContainsKey("a"));
    EXPECT_TRUE(cache.ContainsKey("c"));
    EXPECT_FALSE(cache.TryGet("b", value));
    // A miss overwrites the output, which still held "A" from the earlier read.
    EXPECT_EQ(value, "");
}

TEST_F(LRUCacheTest, ContainsKeyIsNotAUse) {
    LRUCache<std::string, std::string> cache(2, onEvict);
    cache.Set("a", "A");
    cache.Set("b", "B");
    EXPECT_TRUE(cache.ContainsKey("a"));
    cache.Set("c", "C");
    EXPECT_EQ(evicted, (std::vector<std::string>{"A"}));
}

TEST_F(LRUCacheTest, SettingAnExistingKeyReplacesAndCountsAsUse) {
    LRUCache<std::string, std::string> cache(2, onEvict);
    cache.Set("a", "A");
    cache.Set("b", "B");
    cache.Set("a", "A2");
    EXPECT_TRUE(evicted.empty());  // the replaced value is not reported
    EXPECT_EQ(cache.Count(), 2);
    cache.Set("c", "C");
    EXPECT_EQ(evicted, (std::vector<std::string>{"B"}));
    EXPECT_EQ(cache.GetValues({"a", "missing", "c"}), (std::vector<std::string>{"A2", "C"}));
}

TEST_F(LRUCacheTest, CapacityBelowOneMeansTheDefault) {
    // The extra parentheses keep the comma in the template arguments from splitting the macro's
    // arguments.
    for (int capacity : {0, -5}) EXPECT_EQ((LRUCache<int, int>(capacity).Capacity()), 255) << capacity;
    EXPECT_EQ((LRUCache<int, int>().Capacity()), 255);
}

TEST_F(LRUCacheTest, LoweringCapacityEvictsTheLeastRecent) {
    LRUCache<std::string, std::string> cache(5, onEvict);
    for (const char* k : {"a", "b", "c", "d", "e"}) cache.Set(k, std::string(k) + "!");
    std::string value;
    cache.TryGet("a", value);
    // A capacity below one is ignored here, unlike in the constructor, where it selects 255.
    cache.Capacity(0);
    EXPECT_EQ(cache.Capacity(), 5);
    // Oldest first, the order is now b, c, d, e, a, so three must go and e and a stay.
    cache.Capacity(2);
    EXPECT_EQ(evicted, (std::vector<std::string>{"b!", "c!", "d!"}));
    auto keys = cache.Keys();
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "e"}));
}

TEST_F(LRUCacheTest, RemoveReportsEachPresentValue) {
    LRUCache<std::string, std::string> cache(5, onEvict);
    cache.Set("a", "A");
    cache.Set("b", "B");
    // Values are reported in the order of the keys passed, not by age; the unknown key is skipped
    // in silence.
    cache.Remove({"b", "zzz", "a"});
    EXPECT_EQ(evicted, (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(cache.Count(), 0);
    cache.Set("c", "C");  // the recency list was emptied along with the entries
    EXPECT_EQ(cache.GetAllValues(), (std::vector<std::string>{"C"}));
}

TEST_F(LRUCacheTest, ConcurrentReadersAndAWriterKeepTheCacheConsistent) {
    LRUCache<int, int> cache(64);
    std::thread writer([&] {
        for (int i = 0; i < 5000; ++i) cache.Set(i % 100, i);
    });
    std::vector<std::thread> readers;
    for (int r = 0; r < 3; ++r) {
        readers.emplace_back([&] {
            int value = 0;
            for (int i = 0; i < 5000; ++i) {
                cache.TryGet(i % 100, value);
                cache.ContainsKey(i % 50);
                (void)cache.Count();
            }
        });
    }
    writer.join();
    for (auto& t : readers) t.join();
    // The writer puts 100 distinct keys through 64 slots, so the cache ends full however the
    // threads interleave.
    EXPECT_EQ(cache.Count(), 64);
    EXPECT_EQ(cache.Keys().size(), 64u);
}

}  // namespace
}  // namespace game
