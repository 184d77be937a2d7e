/*
 * Queues work on the async service and uses promises to bring back what the callback saw on its
 * thread.
 */
#include "core/AsyncService.h"

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>

#include "base/Errors.h"

namespace game {
namespace {

TEST(AsyncService, RunsWorkOffTheCallingThreadWithItsState) {
    AsyncService::Init();
    std::promise<std::pair<std::thread::id, std::string>> done;
    ASSERT_TRUE(AsyncService::QueueUserWorkItem(
        [&done](std::any state) {
            done.set_value({std::this_thread::get_id(), std::any_cast<std::string>(state)});
        },
        std::string("payload")));
    // Waits until the worker has answered, so the ids can then be compared.
    auto [thread, state] = done.get_future().get();
    EXPECT_NE(thread, std::this_thread::get_id());
    EXPECT_EQ(state, "payload");

    // Without a state argument the callback still runs and receives an empty any.
    std::promise<bool> empty;
    ASSERT_TRUE(
        AsyncService::QueueUserWorkItem([&empty](std::any state) { empty.set_value(state.has_value()); }));
    EXPECT_FALSE(empty.get_future().get());
}

TEST(AsyncService, NullCallbackIsRefused) {
    // The refusal reaches the caller directly as an exception.
    EXPECT_THROW(AsyncService::QueueUserWorkItem(nullptr), ArgumentError);
}

}  // namespace
}  // namespace game
