#include "RoomFixture.h"
#include "protocol/room/room_clock.h"

namespace devserver {
namespace {

using namespace game::protocol;

using RoomClockTest = RoomServerTest;

// The member is asked for one clock sync, once it is in (the fixture's entry waits for it after the
// room-in answer), and the answer echoes its time with the room's.
TEST_F(RoomClockTest, AnEnteredMemberIsAskedOnceAndTheAnswerCarriesTheRoomTime) {
    ASSERT_TRUE(enter(a));
    expectNone(a, L::Room, {C::MSG_ROOM_RESYNC_TIME});
    now += 250;
    RoomSyncTimeRequest request;
    request.set_clienttime(1'234);
    a.send(L::Room, C::MSG_ROOM_SYNC_TIME, request);
    const auto answer = await<RoomSyncTimeResponse>(a, C::MSG_ROOM_SYNC_TIME);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->clienttime(), 1'234);
    EXPECT_EQ(answer->servertime(), now);
    EXPECT_EQ(answer->handletime(), 0);
}

}  // namespace
}  // namespace devserver
