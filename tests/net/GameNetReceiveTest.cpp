#include <gtest/gtest.h>

#include <thread>

#include "NetFixture.h"
#include "engine/Debug.h"
#include "net/CommandTable.h"

namespace game {
namespace {

class GameNetReceiveTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        startAndConnectAll();
    }
    void record(C cmd) {
        net->bindResponseHandler(cmd, [this, cmd](const std::optional<Bytes>& data) {
            journal.push_back(CommandTable::commandName(cmd) +
                              (data ? ":" + std::to_string(data->size()) : ""));
        });
    }
    void message(std::int64_t from, C cmd, std::size_t size = 0) {
        const std::vector<std::uint8_t> bytes(size, 0x5A);
        library.callbacks.onMessage(from, 0, static_cast<int>(cmd), bytes.data(), static_cast<int>(size), 0,
                                    0);
    }
};

TEST_F(GameNetReceiveTest, CallbacksFromAnotherThreadAreHandledInArrivalOrder) {
    record(C::MSG_ITEM_BUY);
    record(C::MSG_DAY_SIGN);
    record(C::MSG_ROOM_MOVE_BROADCAST);
    std::thread libraryThread([this] {
        message(2, C::MSG_ITEM_BUY, 3);  // m1
        message(2, C::MSG_DAY_SIGN);     // m2, no payload
        for (int i = 0; i < 100; ++i) message(3, C::MSG_ROOM_MOVE_BROADCAST, 1);
        library.callbacks.onDisconnect(2, "closed");  // e1: the logic server goes down
        message(3, C::MSG_ROOM_MOVE_BROADCAST, 1);    // after the stop: its peer is gone
    });
    libraryThread.join();
    engine::LogCapture log;
    frame();
    ASSERT_EQ(journal.size(), 102u);
    EXPECT_EQ(journal[0], "MSG_ITEM_BUY:3");
    EXPECT_EQ(journal[1], "MSG_DAY_SIGN");
    EXPECT_EQ(journal[101], "MSG_ROOM_MOVE_BROADCAST:1");
    // e1 came after them: the logic connection is lost, so the network stops with reason 4.
    EXPECT_EQ(library.count("shutdownNet 4"), 1u);
    EXPECT_TRUE(log.contains("Drop MSG_ROOM_MOVE_BROADCAST from peer type 0"));
}

TEST_F(GameNetReceiveTest, FirstMessageOfANewConnectionIsHandledOnceItsConnectionIsKnown) {
    record(C::MSG_ROOM_RESYNC_TIME);
    net->SetRoomServerInfo("127.0.0.1", 7008);
    net->roomServer->connect(net->netId);
    // The server's first message follows its connection event within one tick.
    std::thread libraryThread([this] {
        reportUp(3, 5, "127.0.0.1", 7008);
        message(5, C::MSG_ROOM_RESYNC_TIME);
    });
    libraryThread.join();
    engine::LogCapture log;
    frame();
    EXPECT_EQ(journal, std::vector<std::string>{"MSG_ROOM_RESYNC_TIME"});
    EXPECT_FALSE(log.contains("Drop "));
}

TEST_F(GameNetReceiveTest, FailingHandlerIsLoggedAndTheNextMessageStillDispatched) {
    net->bindResponseHandler(C::MSG_ITEM_BUY, [](const std::optional<Bytes>&) { throw GameError("broken"); });
    record(C::MSG_DAY_SIGN);
    message(2, C::MSG_ITEM_BUY, 2);
    message(2, C::MSG_DAY_SIGN);
    engine::LogCapture log;
    frame();
    EXPECT_TRUE(log.contains("response handler of MSG_ITEM_BUY failed: broken"));
    EXPECT_EQ(journal, std::vector<std::string>{"MSG_DAY_SIGN"});
}

TEST_F(GameNetReceiveTest, CommandsAreAcceptedOnlyFromTheServerThatOwnsThem) {
    record(C::MSG_LOGIN);
    record(C::MSG_ROOM_MOVE);
    record(C::MSG_ITEM_BUY);
    engine::LogCapture log;
    message(3, C::MSG_LOGIN);      // a login reply from the room server
    message(2, C::MSG_ROOM_MOVE);  // a room command from the logic server
    message(1, C::MSG_ITEM_BUY);   // a logic command from the login server
    message(99, C::MSG_ITEM_BUY);  // from no known connection
    message(1, C::MSG_LOGIN);
    message(3, C::MSG_ROOM_MOVE);
    message(3, C::MSG_ITEM_BUY);  // the room server may send the other commands
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"MSG_LOGIN", "MSG_ROOM_MOVE", "MSG_ITEM_BUY"}));
    EXPECT_TRUE(log.contains("Drop MSG_LOGIN from peer type 4"));
    EXPECT_EQ(log.count("Drop "), 4u);
}

TEST_F(GameNetReceiveTest, UnhandledCommandsAreLoggedByName) {
    engine::LogCapture log;
    message(2, C::MSG_ITEM_BUY);  // listed, its service not bound yet
    message(2, C::MSG_LOGOUT);    // not listed at all
    frame();
    EXPECT_TRUE(log.contains(
        "Miss handle with action id = MSG_ITEM_BUY (ItemCaster.sevBuyItemResponse is not bound)"));
    EXPECT_TRUE(log.contains("Miss handle with action id = MSG_LOGOUT"));
    EXPECT_THROW(net->bindResponseHandler(C::MSG_LOGOUT, [](const std::optional<Bytes>&) {}), ArgumentError);
    record(C::MSG_ITEM_BUY);
    EXPECT_THROW(record(C::MSG_ITEM_BUY), ArgumentError);
}

TEST_F(GameNetReceiveTest, DirectDispatchCallsTheHandlerAtOnce) {
    record(C::MSG_ROOM_IN);
    net->SvcReceiveMsgCallback(C::MSG_ROOM_IN, Bytes{1, 2});
    EXPECT_EQ(journal, std::vector<std::string>{"MSG_ROOM_IN:2"});
}

TEST_F(GameNetReceiveTest, LogoutEmptiesTheQueues) {
    record(C::MSG_ITEM_BUY);
    message(2, C::MSG_ITEM_BUY);
    library.callbacks.onStopNet(0);
    net->clearReceiveQueues();
    engine::LogCapture log;
    frame();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(log.contains("Net thread stoped"));
}

TEST_F(GameNetReceiveTest, PendingRequestsMatchByNumberAndCommandAndAreSweptEveryInterval) {
    net->SvcPushRequest(C::MSG_ITEM_BUY, 5);
    net->SvcPushRequest(C::MSG_ITEM_BUY, 5);
    EXPECT_FALSE(net->SvcRespondIsMatch(C::MSG_DAY_SIGN, 5));
    EXPECT_TRUE(net->SvcRespondIsMatch(C::MSG_ITEM_BUY, 5));
    EXPECT_EQ(net->pendingRequestCount(), 1u);
    run(GameNet::CHECK_MSG_TIMEOUT_INTERVAL - 29.0, 0.25);
    net->SvcPushRequest(C::MSG_DAY_SIGN, 6);  // about 29 s old at the first sweep
    run(30.0, 0.25);
    EXPECT_EQ(net->pendingRequestCount(), 1u);  // the old one swept, the young one kept
    run(GameNet::CHECK_MSG_TIMEOUT_INTERVAL, 0.25);
    EXPECT_EQ(net->pendingRequestCount(), 0u);  // the sweep runs again
}

}  // namespace
}  // namespace game
