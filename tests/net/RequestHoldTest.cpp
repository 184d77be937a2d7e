#include <gtest/gtest.h>

#include "NetFixture.h"
#include "net/RequestHold.h"

namespace game {
namespace {

using C = protocol::Commands;

TEST(RequestHoldTest, HeldPerCommandAndTargetUntilAnsweredInSendingOrderOrLapsed) {
    RequestHold hold;
    const double wait = 15;
    EXPECT_TRUE(hold.take(C::MSG_FRIEND_APPLY, "7", 0, wait));
    EXPECT_FALSE(hold.take(C::MSG_FRIEND_APPLY, "7", 1, wait));  // the second press of the same row
    EXPECT_TRUE(hold.take(C::MSG_FRIEND_APPLY, "8", 1, wait));   // another player's row
    EXPECT_TRUE(hold.take(C::MSG_DAY_SIGN, "7", 1, wait));       // another kind
    // The first answer of 710 is the one to player 7: the server answers in order.
    hold.answered(C::MSG_FRIEND_APPLY);
    EXPECT_FALSE(hold.held(C::MSG_FRIEND_APPLY, "7", 2, wait));
    EXPECT_TRUE(hold.held(C::MSG_FRIEND_APPLY, "8", 2, wait));
    // An answer that never comes ends the hold at the wait time.
    EXPECT_FALSE(hold.take(C::MSG_DAY_SIGN, "7", 15.9, wait));
    EXPECT_TRUE(hold.take(C::MSG_DAY_SIGN, "7", 16.1, wait));
    hold.release(C::MSG_FRIEND_APPLY, "8");
    EXPECT_TRUE(hold.take(C::MSG_FRIEND_APPLY, "8", 17, wait));
}

class GameNetHoldTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        startAndConnectAll();
        net->bindResponseHandler(C::MSG_ROOM_TEAM_CREATE, [](const std::optional<Bytes>&) {});
    }
    void message(std::int64_t from, C cmd) {
        library.callbacks.onMessage(from, 0, static_cast<int>(cmd), nullptr, 0, 0, 0);
        frame();
    }
};

TEST_F(GameNetHoldTest, AnAnswerFromTheServerReleasesItsKindOnlyFromTheServer) {
    ASSERT_TRUE(GameNet::TakeRequestHold(C::MSG_ROOM_TEAM_CREATE));
    EXPECT_FALSE(GameNet::TakeRequestHold(C::MSG_ROOM_TEAM_CREATE));
    message(2, C::MSG_ITEM_BUY);  // another kind's message
    EXPECT_TRUE(GameNet::IsRequestHeld(C::MSG_ROOM_TEAM_CREATE));
    message(2, C::MSG_ROOM_TEAM_CREATE);  // answer or refusal: the same message
    EXPECT_TRUE(GameNet::TakeRequestHold(C::MSG_ROOM_TEAM_CREATE));
}

// A reply lost with a dropped logic connection never comes: once the logic peer is up again, the request
// may go again; what was sent to the room server stays held.
TEST_F(GameNetHoldTest, ALogicReconnectReleasesTheLogicServersRequestsWithoutALogout) {
    ASSERT_TRUE(GameNet::TakeRequestHold(C::MSG_ROOM_TEAM_CREATE));
    ASSERT_TRUE(GameNet::TakeRequestHold(C::MSG_ROOM_MOVE));
    library.callbacks.onDisconnect(2, "disconnect_silence");
    frame();
    EXPECT_TRUE(GameNet::IsRequestHeld(C::MSG_ROOM_TEAM_CREATE));
    reportUp(2, 2, "127.0.0.1", 7006);
    frame();
    EXPECT_TRUE(net->isLogicServerConnect());
    EXPECT_FALSE(GameNet::IsRequestHeld(C::MSG_ROOM_TEAM_CREATE));
    EXPECT_TRUE(GameNet::IsRequestHeld(C::MSG_ROOM_MOVE));
}

}  // namespace
}  // namespace game
