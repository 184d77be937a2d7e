/*
 * Checks a pool of plain objects whose ownership moves out through New and back through Store,
 * first on one thread and then across several.
 */
#include "core/ObjectPool.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace game {
namespace {

struct Record {
    int payload = 0;
};

TEST(ObjectPool, HandsBackStoredObjectsAsTheyWere) {
    ObjectPool<Record> pool;
    auto fresh = pool.New();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->payload, 0);
    // The changed value must survive the round trip, since the pool does not reset what it stores.
    fresh->payload = 9;
    Record* raw = fresh.get();
    pool.Store(std::move(fresh));
    auto again = pool.New();
    EXPECT_EQ(again.get(), raw);
    EXPECT_EQ(again->payload, 9);

    pool.Store(nullptr);  // a null is not kept, so it never comes out again
    EXPECT_NE(pool.New(), nullptr);
}

TEST(ObjectPool, TakenOnOneThreadGivenBackOnAnother) {
    ObjectPool<Record> pool;
    std::vector<std::unique_ptr<Record>> taken;
    std::thread network([&] {
        for (int i = 0; i < 1000; ++i) taken.push_back(pool.New());
    });
    network.join();
    // The network thread is joined before this one starts, so `taken` needs no lock. This thread
    // and `again` may overlap, which leaves the pool as the state they share.
    std::thread mainThread([&] {
        for (auto& r : taken) pool.Store(std::move(r));
    });
    std::thread again([&] {
        for (int i = 0; i < 1000; ++i) pool.Store(pool.New());
    });
    mainThread.join();
    again.join();
    int count = 0;
    std::vector<std::unique_ptr<Record>> drained;
    for (int i = 0; i < 1001; ++i) drained.push_back(pool.New());
    for (auto& r : drained) count += r != nullptr;
    EXPECT_EQ(count, 1001);
}

}  // namespace
}  // namespace game
