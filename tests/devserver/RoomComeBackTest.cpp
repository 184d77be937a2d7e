#include <tuple>

#include "RoomFixture.h"

namespace devserver {
namespace {

using namespace game::protocol;

class RoomComeBackTest : public RoomServerTest {
protected:
    // The running-room check of a client started again, and the distribution it gets.
    std::shared_ptr<DistributeRoomResponse> checkRoom(LoopbackPlayer& p) {
        p.send(L::Logic, C::MSG_ROOM_EXIST_CHECK, RoomExistCheckRequest{});
        return await<DistributeRoomResponse>(p, C::MSG_ROOM_DISTRIBUTE_FROMROOM);
    }
};

// A client started again during its battle (its old links left as a crash leaves them) is told at
// enter-game the room it still sits in; the running-room check sends it that room's distribution, and
// its room-in gets the battle as it stands. One that left its room is told of none, and the check
// answers that no room runs for it.
TEST_F(RoomComeBackTest, AClientStartedAgainIsToldItsRunningRoomAndGoesBackIntoIt) {
    start();
    out(b);
    ASSERT_TRUE(await<RoomOutBroadcast>(a, C::MSG_ROOM_OUT_BROADCAST));
    LoopbackPlayer againA, againB;
    for (auto [fresh, before, inRoom] : {std::tuple{&againA, &a, true}, std::tuple{&againB, &b, false}}) {
        ASSERT_NO_FATAL_FAILURE(loginAgain(*fresh, *before));
        ASSERT_TRUE(lastEntry->data() && lastEntry->data()->user());
        EXPECT_EQ(lastEntry->data()->user()->roomid(), inRoom ? roomId : "") << before->id;
        const auto distribution = checkRoom(*fresh);
        ASSERT_TRUE(distribution) << before->id;
        EXPECT_EQ(distribution->server(), inRoom ? 1 : 0) << before->id;
        if (inRoom) EXPECT_EQ(distribution->roomid(), roomId);
    }
    // The kept record names no room: only the answer to the new enter-game does.
    EXPECT_EQ(stack->states().get(a.id)->user()->roomid(), "");
    againA.connect(L::Room, ports->room);
    ASSERT_TRUE(until([&] { return againA.up(L::Room); }));
    const auto back = roomIn(againA, roomId);
    ASSERT_TRUE(back && back->room());
    EXPECT_EQ(back->room()->endtime(), stack->rooms().room(roomId)->endtime);
    ASSERT_EQ(back->room()->user().size(), 1u);
    EXPECT_EQ(back->room()->user()[0]->id(), a.id);
}

// A member whose room ends while it comes back (after the running-room check sent it the room, while its
// client loads the level) is sent the room's end with the others, and its room-in then gets the answer
// without a room, which takes its client to the garage; the check now answers that no room runs. The
// operator's end of a room that ended, or of none, is refused.
TEST_F(RoomComeBackTest, AMemberWhoseRoomEndsWhileItComesBackIsAnsweredWithoutARoom) {
    start();
    LoopbackPlayer back;
    ASSERT_NO_FATAL_FAILURE(loginAgain(back, a));
    const auto distribution = checkRoom(back);
    ASSERT_TRUE(distribution);
    ASSERT_EQ(distribution->server(), 1);
    EXPECT_EQ(stack->control("room-end " + roomId), "control ok room-end " + roomId);
    const auto over = await<RoomOverBroadcast>(back, C::MSG_ROOM_OVER);
    ASSERT_TRUE(over);
    EXPECT_EQ(over->roomid(), roomId);
    const auto answer = roomIn(back, roomId);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->room());
    for (const std::string& room : {roomId, std::string("room-of-none")})
        EXPECT_EQ(stack->control("room-end " + room), "control error no running room " + room);
    const auto again = checkRoom(back);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->server(), 0);
}

// A member that comes back while the start hold runs counts the room as started at once (its client
// knows the end time): its moves and volleys are taken at once, while the other member's stay held.
TEST_F(RoomComeBackTest, AMemberThatComesBackInTheStartHoldIsNotHeld) {
    ASSERT_TRUE(enter(a));
    ASSERT_TRUE(enter(b));
    now += 3000;
    ASSERT_TRUE(await<RoomRealStartBroadcast>(b, C::MSG_ROOM_REAL_START_BROADCAST));
    LoopbackPlayer back;
    ASSERT_NO_FATAL_FAILURE(loginAgain(back, a));
    ASSERT_TRUE(checkRoom(back));
    back.connect(L::Room, ports->room);
    ASSERT_TRUE(until([&] { return back.up(L::Room); }));
    const auto room = roomIn(back, roomId);
    ASSERT_TRUE(room && room->room());
    EXPECT_NE(room->room()->endtime(), 0);
    now += 100;  // well inside the hold
    b.inbox.clear();
    move(back, -5.9f, -1);
    EXPECT_TRUE(await<RoomMoveBroadcast>(b, C::MSG_ROOM_MOVE_BROADCAST));
    fire(back, a.id);
    EXPECT_TRUE(await<RoomFireBroadcast>(b, C::MSG_ROOM_FIRE));
    b.inbox.clear();
    fire(b, b.id);
    EXPECT_TRUE(await<RoomExceptionResponse>(b, C::MSG_ROOM_EXCEPTION));
    expectNone(b, L::Room, {C::MSG_ROOM_FIRE});
}

}  // namespace
}  // namespace devserver
