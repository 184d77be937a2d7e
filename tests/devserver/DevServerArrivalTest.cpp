#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

#include "DevServer.h"
#include "LoopbackPlayer.h"
#include "protocol/account_items/item_messages.h"
#include "support/PumpUntil.h"

namespace devserver {
namespace {

using C = game::protocol::Commands;
using L = LoopbackPlayer::Link;

// What the handler saw: each request's sequence number and the thread it ran on.
struct Handled {
    std::mutex lock;
    std::vector<std::int32_t> seqs;
    std::vector<std::thread::id> threads;
    std::size_t count() {
        std::lock_guard guard(lock);
        return seqs.size();
    }
};

// Once handled on arrival, a request is answered without anyone pumping, on the library's thread; while
// the servers are held, requests that arrive wait, and pump then handles them behind the earlier ones.
TEST(DevServerArrivalTest, RequestsAreAnsweredOnArrivalUnlessHeldAndKeepTheirOrder) {
    DevServer server;
    const auto ports = server.start("127.0.0.1", Ports{});
    ASSERT_TRUE(ports);
    Handled handled;
    server.setHandler(Role::Logic, C::MSG_ITEM_BUY,
                      [&](DevServer& s, const Session& session, const DecodedFrame& frame) {
                          {
                              std::lock_guard guard(handled.lock);
                              handled.seqs.push_back(frame.seq);
                              handled.threads.push_back(std::this_thread::get_id());
                          }
                          s.replyCode(session, frame, 1);
                      });
    int afterArrival = 0;  // under the server's hold
    server.handleOnArrival([&] { ++afterArrival; });

    LoopbackPlayer player;
    player.connect(L::Logic, ports->logic);
    const auto serviced = [&](const std::function<bool()>& done) {
        return pumpUntil(done, loopbackDeadline(), [&] { player.service(); });
    };
    ASSERT_TRUE(serviced([&] { return player.up(L::Logic); }));
    game::protocol::BuyItemRequest buy;
    player.request(L::Logic, C::MSG_ITEM_BUY, buy);
    ASSERT_TRUE(serviced([&] { return player.has(C::MSG_ITEM_BUY); }));
    {
        const auto held = server.hold();
        EXPECT_EQ(afterArrival, 2);  // the connection and the request
        for (int i = 0; i < 3; ++i) player.request(L::Logic, C::MSG_ITEM_BUY, buy);
        ASSERT_TRUE(serviced([&] { return player.acknowledged(L::Logic); }));
        EXPECT_EQ(handled.count(), 1u);
    }
    ASSERT_TRUE(pumpUntil([&] { return handled.count() == 4; }, loopbackDeadline(), [&] { server.pump(1); }));
    server.stop();
    EXPECT_EQ(handled.seqs, (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_NE(handled.threads.front(), std::this_thread::get_id());
}

}  // namespace
}  // namespace devserver
