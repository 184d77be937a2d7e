/*
 * Checks the robots that fill the room beside the two players: who drives them, how they die and
 * come back, and how the results list them. A robot acts through moves and volleys its driver
 * sends under the robot's id, and the server refuses the same from another player. The driver is
 * the first player to enter, and the role passes on when that player leaves. Robot settings are
 * made before the base SetUp, which forms the room.
 */
#include "RoomFixture.h"

namespace devserver {
namespace {

using namespace game::protocol;

// The room of a and b with two robots.
class RoomRobotsTest : public RoomServerTest {
protected:
    void SetUp() override {
        // Has to come first, since the base SetUp already matches the players into their room.
        roomBots = 2;
        RoomServerTest::SetUp();
        // Above both accounts, in seating order.
        r1 = std::max(a.id, b.id) + 1;
        // With accounts 7 and 8 the robots are 9 and 10.
        r2 = r1 + 1;
    }
    // The request names no tank, so it stands for the sender's own.
    void reborn(LoopbackPlayer& p) { p.send(L::Room, C::MSG_ROOM_REBORN, RoomRebornRequest{}); }
    // Asks the server for the position it keeps, as p's room record shows it; null when the tank
    // is not in the room.
    std::shared_ptr<RoomTank::RoomMovePoint> pointOf(LoopbackPlayer& p, std::int64_t tank) {
        const auto room = info(p);
        for (const auto& t : room->room()->tank())
            if (t->id() == tank) return t->movePoint()[0];
        return nullptr;
    }

    std::int64_t r1 = 0, r2 = 0;
};

TEST_F(RoomRobotsTest, RobotsFillTheSmallerSidesAndOnlyTheirDriverMovesAndFiresForThem) {
    start();
    const auto room = info(b);
    ASSERT_TRUE(room && room->room());
    ASSERT_EQ(room->room()->user().size(), 4u);
    // With one player on each side the first robot goes to side 1, which leaves side 2 the smaller
    // one for the second.
    for (const auto& user : room->room()->user()) {
        if (user->id() != r1 && user->id() != r2) continue;
        EXPECT_EQ(user->teamid(), user->id() == r1 ? 1 : 2) << user->id();  // a tie goes to side 1
        EXPECT_EQ(user->controlby(), a.id);                                 // the first to enter
    }
    for (const auto& tank : room->room()->tank()) {
        if (tank->id() != r1 && tank->id() != r2) continue;
        EXPECT_EQ(tank->chassisEquipno(), "1001");
        EXPECT_EQ(tank->turretEquipno(), "2001");
        EXPECT_EQ(tank->paintEquipno(), "3001");
        EXPECT_EQ(tank->chassisLv(), 1);
        EXPECT_EQ(tank->curHealthpoint(), 1500);
    }

    now += 100;
    move(a, -5.9f, -1, r1);
    const auto moved = await<RoomMoveBroadcast>(b, C::MSG_ROOM_MOVE_BROADCAST);
    ASSERT_TRUE(moved && moved->tanks().size() == 1);
    EXPECT_EQ(moved->tanks()[0]->id(), r1);
    // b does not drive the robots yet: neither message may reach a, and the refusal carries b's
    // own tank, not the robot's.
    move(b, -5.8f, -1, r1);
    fire(b, r2);
    const auto refused = await<RoomExceptionResponse>(b, C::MSG_ROOM_EXCEPTION);
    ASSERT_TRUE(refused && refused->tank());
    EXPECT_EQ(refused->tank()->id(), b.id);
    expectNone(a, L::Room, {C::MSG_ROOM_MOVE_BROADCAST, C::MSG_ROOM_FIRE});
    fire(a, r2);
    EXPECT_EQ(await<RoomFireBroadcast>(b, C::MSG_ROOM_FIRE)->guid(), r2);

    // The driver leaves: its robots pass to the remaining member of lowest id.
    out(a);
    const auto left = await<RoomOutBroadcast>(b, C::MSG_ROOM_OUT_BROADCAST);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->userid(), a.id);
    EXPECT_EQ(left->control(), b.id);
    now += 100;
    // The same move and volley that were refused before are taken now that control has passed to
    // b.
    move(b, -5.8f, -1, r1);
    fire(b, r2);
    EXPECT_EQ(await<RoomFireBroadcast>(b, C::MSG_ROOM_FIRE)->guid(), r2);
    EXPECT_EQ(pointOf(b, r1)->x(), -5.8f);
    const auto handed = info(b);
    for (const auto& user : handed->room()->user()) {
        if (user->id() == r1 || user->id() == r2) {
            EXPECT_EQ(user->controlby(), b.id);
        }
    }

    // With no player left the robots stand, and do not keep the room open.
    out(b);
    ASSERT_TRUE(await<RoomOutBroadcast>(b, C::MSG_ROOM_OUT_BROADCAST));
    // The room closes at once, without waiting for the battle's end time.
    EXPECT_TRUE(stack->rooms().room(roomId)->over);
}

TEST_F(RoomRobotsTest, ADestroyedRobotComesBackAtItsRespawnTimeAndTheResultsListItsDriver) {
    start();
    // r1 is on a's side, so b does the shooting. kill() is no help here: it awaits the broadcast
    // in the target's inbox, and a robot has none.
    for (int i = 0; i < 13; ++i) hit(b, fire(b, b.id), {r1});
    const auto killed = await<RoomKilledBroadcast>(a, C::MSG_ROOM_KILLED);
    ASSERT_TRUE(killed && killed->killeds().size() == 1);
    EXPECT_EQ(killed->killeds()[0]->killed()->id(), r1);

    // A revive request is the player's own: its driver's buys nothing for the robot, and nothing
    // comes back before the time.
    now += 4999;
    reborn(a);
    ASSERT_TRUE(await<RoomExceptionResponse>(a, C::MSG_ROOM_EXCEPTION));
    expectNone(b, L::Room, {C::MSG_ROOM_BORN});
    now += 1;
    const auto born = await<RoomBornBroadcast>(b, C::MSG_ROOM_BORN);
    ASSERT_TRUE(born && born->tank().size() == 1);
    EXPECT_EQ(born->tank()[0]->id(), r1);
    EXPECT_EQ(born->tank()[0]->curHealthpoint(), 1500);

    // Carries the clock past the end of the battle, so the results are sent.
    now += 8000;
    const auto over = await<RoomOverBroadcast>(a, C::MSG_ROOM_OVER);
    ASSERT_TRUE(over);
    std::size_t robots = 0;
    for (const auto& user : over->users())
        if (user->id() == r1 || user->id() == r2) {
            ++robots;
            EXPECT_EQ(user->controlby(), a.id);
        }
    // Without the count the loop would also pass if the results listed no robot at all.
    EXPECT_EQ(robots, 2u);
}

// With --robot-health the robots' tanks have that health, at the start and when reborn: one hit kills.
class WeakRobotsTest : public RoomRobotsTest {
protected:
    void SetUp() override {
        // Set ahead of the base SetUp for the same reason as the robot count there.
        robotHealth = 1;
        RoomRobotsTest::SetUp();
    }
};

TEST_F(WeakRobotsTest, OneHitKillsAWeakRobotAndItIsRebornAsWeak) {
    start();
    const auto room = info(a);
    ASSERT_TRUE(room && room->room());
    // The setting must not touch the players' tanks, which keep their 1500.
    for (const auto& tank : room->room()->tank())
        EXPECT_EQ(tank->curHealthpoint(), tank->id() == r1 || tank->id() == r2 ? 1 : 1500) << tank->id();
    // A hit takes 120, far more than the robot's 1, so a single volley is enough.
    hit(b, fire(b, b.id), {r1});
    const auto killed = await<RoomKilledBroadcast>(a, C::MSG_ROOM_KILLED);
    ASSERT_TRUE(killed && killed->killeds().size() == 1);
    EXPECT_EQ(killed->killeds()[0]->killed()->id(), r1);
    now += 5000;
    const auto born = await<RoomBornBroadcast>(b, C::MSG_ROOM_BORN);
    ASSERT_TRUE(born && born->tank().size() == 1);
    // The revived tank gets the set health again and not the 1500 of its chassis.
    EXPECT_EQ(born->tank()[0]->curHealthpoint(), 1);
}

}  // namespace
}  // namespace devserver
