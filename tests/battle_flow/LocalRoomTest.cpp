/*
 * Drives a local room through a whole battle: distribution, entry, shots, kills, rebirth and
 * pick-ups. Requests go in through the shared OfflinePackage or straight to the room's methods,
 * and the answers come back as messages in the fixture's `got`, whose order is part of what is
 * checked. The tests also read and set the room's tanks and users directly, to bring about a state
 * such as almost no health. roomIn() has to come before that, because it creates the members. In
 * the team room members 0 and 1 are blue and 2 and 3 red, so index 2 serves as an enemy.
 */
#include "LocalRoomFixture.h"
#include "protocol/room/room_entry.h"
#include "protocol/room/room_items_buffs.h"
#include "protocol/room/room_movement.h"

namespace game {
namespace {

// Where one member is expected to start; team 1 is blue, 2 is red and 0 is the free battle's.
struct Spawn {
    std::int64_t team;
    float x, z;
};

TEST_F(LocalRoomTest, SetUpDistributesTheRoomAndRoomInPlacesTheMembers) {
    // scene_four: blue points (6, ±1), red points (-6, ±1).
    struct Case {
        const char* roomId;
        std::vector<Spawn> spawns;
    };
    // The free battle places its members on the two blue points alone, so members 2 and 3 start
    // again at the first point. In the team battle each side has its own two points and none is
    // shared.
    const std::vector<Case> cases{
        {"teamfour", {{1, 6, -1}, {1, 6, 1}, {2, -6, -1}, {2, -6, 1}}},
        {"freefour", {{0, 6, -1}, {0, 6, 1}, {0, 6, -1}, {0, 6, 1}}},
    };
    for (const auto& c : cases) {
        // Without this, last() could find the previous case's distribution and hide a room that
        // sent none.
        got.clear();
        auto room = start(c.roomId);
        const auto distribution = last<protocol::DistributeRoomResponse>(C::MSG_ROOM_DISTRIBUTE_FROMROOM);
        ASSERT_TRUE(distribution) << c.roomId;
        EXPECT_EQ(distribution->scene(), "scene_four");
        EXPECT_EQ(distribution->type(), c.roomId);
        EXPECT_NE(distribution->server(), 0);
        roomIn();
        const auto in = last<protocol::RoomInResponse>(C::MSG_ROOM_IN);
        ASSERT_TRUE(in && in->room());
        const auto& users = in->room()->user();
        const auto& tanks = in->room()->tank();
        ASSERT_EQ(users.size(), 4u);
        ASSERT_EQ(tanks.size(), 4u);
        EXPECT_EQ(users[0]->id(), kMe);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(tanks[i]->id(), users[i]->id());
            EXPECT_EQ(users[i]->teamid(), c.spawns[i].team) << c.roomId << " member " << i;
            ASSERT_EQ(tanks[i]->movePoint().size(), 1u);
            EXPECT_EQ(tanks[i]->movePoint()[0]->x(), c.spawns[i].x);
            EXPECT_EQ(tanks[i]->movePoint()[0]->z(), c.spawns[i].z);
            EXPECT_GT(tanks[i]->curHealthpoint(), 0);
        }
        // One clock: the room ends its duration after the room time it hands out.
        EXPECT_EQ(in->room()->endtime() - in->roomservertime(), 300 * 1000);
        room->onFini();
    }
}

TEST_F(LocalRoomTest, RobotIdsCountUpSkippingThePlayerAndEachRoomInMakesNewOnes) {
    // An id in the low range the robots count through makes the collision happen: they get 1, 3
    // and 4, and 2 stays the player's.
    Player::current()->user->set_id(2);
    auto room = start("freefour");
    roomIn();
    std::vector<std::int64_t> ids;
    for (const auto& u : room->room->user()) ids.push_back(u->id());
    EXPECT_EQ(ids, (std::vector<std::int64_t>{2, 1, 3, 4}));
    EXPECT_EQ(room->room->user()[1]->controlby(), 2);
    EXPECT_EQ(room->room->user()[1]->country(), "UnKnow");
    // A second room-in appends four members to the first four instead of replacing them. The
    // numbering goes on from 4, so the robot at index 5 gets id 5.
    roomIn();
    EXPECT_EQ(room->room->user().size(), 8u);
    EXPECT_EQ(room->room->user()[5]->id(), 5);
    room->onFini();
}

TEST_F(LocalRoomTest, AKillInjectsHitHealthAndKilledInThatOrder) {
    auto room = start("teamfour");
    roomIn();
    const std::int64_t target = room->room->user()[2]->id();
    // Health 50 against an attack of 80: the harm is reported as the full 80, while the health
    // stops at 0 and does not become -30.
    room->getRoomTank(target)->set_curHealthpoint(50);
    room->getRoomTank(kMe)->set_attack(80);
    // The shot must be known to the room before its hit: a hit naming a bullet that was never
    // fired has no effect, as the end of this test shows.
    fire(kMe, "b1");
    got.clear();
    hit(0, "b1", {0, target});  // shooter 0 is the player; target 0 is skipped
    EXPECT_EQ(cmds(), (std::vector<C>{C::MSG_ROOM_HIT, C::MSG_ROOM_MOVE_BROADCAST, C::MSG_ROOM_KILLED}));
    const auto hits = last<protocol::RoomHitBroadcast>(C::MSG_ROOM_HIT);
    ASSERT_EQ(hits->hitBroadcasts().size(), 1u);
    EXPECT_EQ(hits->hitBroadcasts()[0]->harm(), 80);
    EXPECT_EQ(hits->hitBroadcasts()[0]->targethp(), 0);
    EXPECT_EQ(last<protocol::RoomMoveBroadcast>(C::MSG_ROOM_MOVE_BROADCAST)->tanks()[0]->curHealthpoint(), 0);
    const auto killed = last<protocol::RoomKilledBroadcast>(C::MSG_ROOM_KILLED);
    ASSERT_EQ(killed->killeds().size(), 1u);
    EXPECT_EQ(killed->killeds()[0]->killerscore(), 1);
    EXPECT_EQ(room->getRoomUser(kMe)->kill(), 1);
    EXPECT_EQ(room->getRoomUser(target)->killed(), 1);
    EXPECT_EQ(room->kills, (std::vector<std::pair<std::int64_t, std::int64_t>>{{kMe, target}}));

    // The bullet is spent: the same hit again, and a bullet never fired, inject nothing.
    got.clear();
    hit(kMe, "b1", {target});
    hit(kMe, "never", {target});
    EXPECT_TRUE(got.empty());
    room->onFini();
}

TEST_F(LocalRoomTest, EveryTargetOfOneHitTakesTheBulletsAttack) {
    auto room = start("teamfour");
    roomIn();
    room->getRoomTank(kMe)->set_attack(30);
    const std::int64_t a = room->room->user()[2]->id(), b = room->room->user()[3]->id();
    const std::int32_t hpA = room->getRoomTank(a)->curHealthpoint(),
                       hpB = room->getRoomTank(b)->curHealthpoint();
    // One bullet with an attack of 30 and two targets: the attack is not split between them, so
    // the shooter's killblood is 2 * 30 = 60 and the hit count is 2.
    fire(kMe, "splash");
    hit(kMe, "splash", {a, b});
    const auto hits = last<protocol::RoomHitBroadcast>(C::MSG_ROOM_HIT);
    ASSERT_EQ(hits->hitBroadcasts().size(), 2u);
    EXPECT_EQ(hits->hitBroadcasts()[1]->harm(), 30);
    EXPECT_EQ(room->getRoomTank(a)->curHealthpoint(), hpA - 30);
    EXPECT_EQ(room->getRoomTank(b)->curHealthpoint(), hpB - 30);
    EXPECT_EQ(room->getRoomUser(kMe)->killblood(), 60);
    EXPECT_EQ(room->battleStatisticsMap[kMe].hitCount, 2);
    room->onFini();
}

TEST_F(LocalRoomTest, ARebirthEndsOnlyTheRebornTanksBuffsAndRestoresItsStats) {
    auto room = start("teamfour");
    roomIn();
    const std::int64_t other = room->room->user()[1]->id();
    room->getRoomTank(kMe)->set_attack(100);
    room->getRoomTank(other)->set_attack(100);
    room->offlineUseItem("4050", kMe);
    room->offlineUseItem("4050", other);
    EXPECT_FLOAT_EQ(room->getRoomTank(kMe)->attack(), 120);
    // Health 0 makes the tank dead, which a rebirth requires. The buff is still running at this
    // point, so it is the rebirth that ends it, not the clock.
    room->getRoomTank(kMe)->set_curHealthpoint(0);
    got.clear();
    send(C::MSG_ROOM_REBORN, nullptr);  // not registered by this room: nothing
    // With no request given, the player's tank is the one reborn.
    room->offlineRoomBornNowRequest(nullptr);
    EXPECT_EQ(cmds(), std::vector<C>{C::MSG_ROOM_BORN});
    const auto me = room->getRoomTank(kMe);
    EXPECT_FLOAT_EQ(me->attack(), 100);
    EXPECT_EQ(me->curHealthpoint(), static_cast<std::int32_t>(me->healthpoint()));
    EXPECT_FLOAT_EQ(room->getRoomTank(other)->attack(), 120);
    // The buff left in the list is the other tank's. Clearing the whole list would leave that tank
    // with its 120 and nothing to take the raise back later.
    ASSERT_EQ(room->allBuffs.size(), 1u);
    EXPECT_EQ(room->allBuffs.front().guid, other);
    // A living tank is not reborn.
    got.clear();
    room->offlineRoomBornRequest(other);
    EXPECT_TRUE(got.empty());
    room->onFini();
}

TEST_F(LocalRoomTest, ATankKilledWithATemporaryTurretGetsItsOwnTurretBack) {
    auto room = start("teamfour");
    roomIn();
    const std::int64_t bot = room->room->user()[2]->id();
    const std::string own = room->getRoomTank(bot)->turretEquipno();
    room->offlineUseTmpEquip("2601", bot);
    ASSERT_EQ(room->getRoomTank(bot)->turretEquipno(), "2601");
    // One point of health lets a single hit kill whatever the attack is.
    room->getRoomTank(bot)->set_curHealthpoint(1);
    fire(kMe, "k");
    got.clear();
    hit(kMe, "k", {bot});
    // The own turret comes back after the kill is told, as a fourth message.
    EXPECT_EQ(cmds(), (std::vector<C>{C::MSG_ROOM_HIT, C::MSG_ROOM_MOVE_BROADCAST, C::MSG_ROOM_KILLED,
                                      C::MSG_ROOM_EQUIP}));
    const auto tank = room->getRoomTank(bot);
    EXPECT_EQ(tank->turretEquipno(), own);
    // Changing the turret back must not refill the health of a dead tank.
    EXPECT_EQ(tank->curHealthpoint(), 0);
    // A backup left behind would be taken for the own turret at the next temporary one.
    EXPECT_FALSE(room->replaceEquipBackUp.count(bot));
    room->onFini();
}

TEST_F(LocalRoomTest, TooFewSpawnPointsAreReusedInOrderWithOneLogLine) {
    engine::LogCapture log;
    // The focused scene takes precedence over the room's own scene list, which names scene_four.
    OfflinePackage::focusSceneId = "scene_training";  // two blue points, no red ones
    auto room = start("teamfour");
    roomIn();
    ASSERT_EQ(room->room->tank().size(), 1u);  // the scene holds one person
    // Raising the limit by hand asks for more members than the scene has points. The second
    // room-in adds 6 to the 1 already there, so 7 tanks are expected.
    room->maxPeopleCount = 6;
    roomIn();
    const auto& tanks = room->room->tank();
    ASSERT_EQ(tanks.size(), 7u);
    // Members 0..2 of the second set are blue (points 0, 1, 0), 3..5 red, on the blue points 0, 1, 0.
    std::vector<float> z;
    // Index 0 is the tank of the first room-in, so the second set starts at 1.
    for (std::size_t i = 1; i < tanks.size(); ++i) z.push_back(tanks[i]->movePoint()[0]->z());
    EXPECT_EQ(z, (std::vector<float>{-6, 6, -6, -6, 6, -6}));
    // Both teams run out of points here, yet one line is logged for the room.
    EXPECT_EQ(log.count("points are reused"), 1u);
    room->onFini();
}

TEST_F(LocalRoomTest, APickUpIsAnnouncedAtOnceCreatedLaterAndTakenOnce) {
    auto room = start("teamfour");
    roomIn();
    const std::int64_t announced = LocalRoomBase::now();
    room->offlineRoomCreateTriggerRequest("4050", glm::vec3(1, 0, 2));
    // The notice gives the delay until the item appears, 2000 ms, and not a time on the clock.
    EXPECT_EQ(last<protocol::RoomTriggerNotice>(C::MSG_ROOM_TRIGGER_NOTICE)->time(), 2000);
    EXPECT_EQ(count(C::MSG_ROOM_TRIGGER_NEW), 0u);
    run(2.1);
    const auto created = last<protocol::RoomTriggerNewBroadcast>(C::MSG_ROOM_TRIGGER_NEW);
    ASSERT_TRUE(created && created->trigger());
    // The pick-up's life is counted from its creation: 2000 ms of delay plus 30000 ms of life make
    // 32000. The tolerance of 40 ms allows for creation falling on a frame and not exactly at 2 s.
    EXPECT_NEAR(static_cast<double>(created->trigger()->endtime() - announced), 32000.0, 40.0);

    auto take = std::make_shared<protocol::RoomTriggerRequest>();
    take->set_id(created->trigger()->id());
    take->set_guid(kMe);
    got.clear();
    send(C::MSG_ROOM_TRIGGER, take);
    // The same request again must add nothing: the three messages below all come from the first
    // taking.
    send(C::MSG_ROOM_TRIGGER, take);
    EXPECT_EQ(cmds(),
              (std::vector<C>{C::MSG_ROOM_ADD_BUFF, C::MSG_ROOM_MOVE_BROADCAST, C::MSG_ROOM_TRIGGER_OVER}));
    room->onFini();
}

}  // namespace
}  // namespace game
