#include "RoomServer.h"

#include "OverRewards.h"
#include "RoomFixture.h"
#include "ServerFixture.h"
#include "protocol/account_items/equip.h"
#include "protocol/account_items/user.h"
#include "protocol/room/room_battle_win_reward.h"
#include "protocol/room/room_combat.h"
#include "protocol/room/room_entry.h"
#include "protocol/room/room_movement.h"
#include "protocol/room/room_over.h"
#include "protocol/room/room_records.h"
#include "protocol/room/room_relay.h"
#include "protocol/room/room_snapshot.h"
#include "protocol/room/room_tank.h"
#include "protocol/room/room_user.h"
#include "protocol/social_activity/SocialRecordTexts.h"
#include "protocol/social_activity/social_records.h"
#include "protocol/team/team_duel_online.h"
#include "protocol/team/team_members.h"

namespace devserver {
namespace {

using namespace game::protocol;

TEST_F(RoomServerTest, MatchedTeamsShareOneRoomOnOppositeSidesAndEntryStartsTheBattleClock) {
    const auto other = await<DistributeRoomResponse>(b, C::MSG_ROOM_DISTRIBUTE_FROMROOM);
    ASSERT_TRUE(other);
    EXPECT_EQ(distribution->server(), 1);
    EXPECT_EQ(distribution->roomserverport(), ports->room);
    EXPECT_EQ(other->roomid(), distribution->roomid());
    EXPECT_EQ(distribution->type(), "teamfight");
    EXPECT_EQ(distribution->scene(), "scene_desert");
    EXPECT_EQ(distribution->user().size(), 2u);

    const auto entered = enter(a);
    ASSERT_TRUE(entered && entered->room());
    const Room& room = *entered->room();
    EXPECT_EQ(room.starttime(), now);
    EXPECT_FALSE(room.endtimeSpecified());
    ASSERT_TRUE(room.teamfreebattle());
    ASSERT_EQ(room.user().size(), 2u);
    ASSERT_EQ(room.tank().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const std::int64_t side = room.user()[i]->id() == a.id ? 1 : 2;  // the first to match plays on team 1
        EXPECT_EQ(room.user()[i]->teamid(), side);
        EXPECT_EQ(room.tank()[i]->curHealthpoint(), 1500);
        EXPECT_EQ(room.tank()[i]->attack(), 120);
        // The worn rows' values, times as the record carries them.
        const RoomTank& tank = *room.tank()[i];
        EXPECT_EQ(tank.paintEquipno(), "3001");
        EXPECT_EQ(tank.turretrotation(), 45);
        EXPECT_EQ(tank.chassisrotation(), 30);
        EXPECT_EQ(tank.hit(), 1);
        EXPECT_EQ(tank.view(), 16);
        EXPECT_TRUE(tank.turretdropSpecified());
        EXPECT_EQ(tank.turretdrop(), 0);
        EXPECT_EQ(tank.reloadclip(), 3);
        EXPECT_FLOAT_EQ(tank.fireinterval(), 1.5f);
        EXPECT_EQ(tank.lockoptime(), 2000);
        EXPECT_EQ(tank.bullet(), 30);
        ASSERT_EQ(room.tank()[i]->movePoint().size(), 1u);
        EXPECT_EQ(room.tank()[i]->movePoint()[0]->x(), side == 1 ? -6 : 6);
    }
    ASSERT_TRUE(enter(b));
    const auto arrived = await<RoomInBroadcast>(a, C::MSG_ROOM_IN_BROADCAST);
    ASSERT_TRUE(arrived && arrived->user());
    EXPECT_EQ(arrived->user()->id(), b.id);

    // The distribution again, and the running room after a restart of the client.
    a.request(L::Logic, C::MSG_ROOM_TEAM_DISTRIBUTE, *std::make_shared<DistributeInfoRequest>());
    EXPECT_EQ(await<DistributeRoomResponse>(a, C::MSG_ROOM_DISTRIBUTE_FROMROOM)->roomid(), roomId);
    a.sendBytes(L::Logic, C::MSG_ROOM_EXIST_CHECK, "");
    EXPECT_EQ(await<DistributeRoomResponse>(a, C::MSG_ROOM_DISTRIBUTE_FROMROOM)->server(), 1);
    OnLineStateRequest states;
    auto stateParams = std::make_shared<OnLineStateRequest::Params>();
    stateParams->guids() = {b.id};
    states.set_params(stateParams);
    a.request(L::Logic, C::MSG_ONLINE_STATE, states);
    EXPECT_EQ(await<OnLineStateResponse>(a, C::MSG_ONLINE_STATE)->data()->states(),
              std::vector<std::string>{std::to_string(b.id) + "_2"});  // in a room

    now += 2999;
    expectNone(a, L::Room, {C::MSG_ROOM_REAL_START_BROADCAST});
    now += 1;
    for (LoopbackPlayer* p : {&a, &b}) {
        const auto started = await<RoomRealStartBroadcast>(*p, C::MSG_ROOM_REAL_START_BROADCAST);
        ASSERT_TRUE(started);
        EXPECT_EQ(started->endtime(), now + roomSeconds * 1000);
    }
    const auto again = info(a);
    ASSERT_TRUE(again && again->room());
    EXPECT_EQ(again->room()->endtime(), now + roomSeconds * 1000);

    // A room connection from an address without a player gets the clock demand and nothing else.
    LoopbackPlayer stranger;
    players.push_back(&stranger);
    stranger.connect(L::Room, ports->room);
    ASSERT_TRUE(await<RoomReSyncTime>(stranger, C::MSG_ROOM_RESYNC_TIME));
    move(stranger, 0, 0);
    expectNone(a, L::Room, {C::MSG_ROOM_MOVE_BROADCAST});
}

// A player whose worn chassis has no row in the equipment table.
class UnknownEquipRoomTest : public RoomServerTest {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        login(a);
        login(b);
        for (const auto& equip : stack->states().get(a.id)->equip())
            if (equip->used() == 1 && equip->equipno() == "1001") equip->set_equipno("1999");
        matchBoth();
    }
};

TEST_F(UnknownEquipRoomTest, RoomInIsRefusedWithACodeAndTheOthersSeeNoSuchTank) {
    const auto refused = enter(a);
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->room());
    const auto code = await<RoomExceptionResponse>(a, C::MSG_ROOM_EXCEPTION);
    ASSERT_TRUE(code);
    EXPECT_EQ(code->code(), RoomServer::kUnknownEquip);

    const auto entered = enter(b);
    ASSERT_TRUE(entered && entered->room());
    ASSERT_EQ(entered->room()->tank().size(), 1u);
    EXPECT_EQ(entered->room()->tank()[0]->id(), b.id);
}

// Two players whose clients found different countries at login.
class CountryRoomTest : public RoomServerTest {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        login(a, "de");
        login(b, "FR");
        matchBoth();
    }
};

// Each member's record in the room carries its own account's country, the flag the battle shows.
TEST_F(CountryRoomTest, EachMemberRecordCarriesItsAccountsCountry) {
    const auto entered = enter(a);
    ASSERT_TRUE(entered && entered->room());
    ASSERT_EQ(entered->room()->user().size(), 2u);
    for (const auto& user : entered->room()->user()) {
        EXPECT_TRUE(user->countrySpecified()) << user->id();
        EXPECT_EQ(user->country(), user->id() == a.id ? "de" : "fr") << user->id();
    }
}

// The client repeats its room-in and its room-in finished until they are answered: repeats change
// nothing in the room; a room-in that names another room gets the answer without a room, and what comes
// from a connection without a player gets nothing at all.
TEST_F(RoomServerTest, RepeatedEntriesGetTheRoomAsItStandsAndStrangersGetNothing) {
    const auto finished = [&](LoopbackPlayer& p, const std::string& room) {
        RoomInFinishRequest request;
        auto params = std::make_shared<RoomInFinishRequest::Params>();
        params->set_roomid(room);
        request.set_params(params);
        p.request(L::Room, C::MSG_ROOM_IN_FINISH, request);
    };
    ASSERT_TRUE(enter(a));
    ASSERT_TRUE(enter(b));
    ASSERT_TRUE(await<RoomInBroadcast>(a, C::MSG_ROOM_IN_BROADCAST));
    const auto again = roomIn(b, roomId);
    ASSERT_TRUE(again && again->room());
    EXPECT_EQ(again->room()->user().size(), 2u);
    finished(a, roomId);  // before the start
    expectNone(a, L::Room, {C::MSG_ROOM_IN_BROADCAST, C::MSG_ROOM_REAL_START_BROADCAST});
    expectNone(a, L::Logic, {C::MSG_ROOM_IN_BROADCAST});

    // Another room's entry, and an entry on a logic connection where nobody logged in.
    b.inbox.clear();
    RoomInRequest other;
    auto params = std::make_shared<RoomInRequest::Params>();
    params->set_roomid("room-of-others");
    other.set_params(params);
    b.request(L::Logic, C::MSG_ROOM_IN, other);
    const auto refused = await<RoomInResponse>(b, C::MSG_ROOM_IN);
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->room());
    LoopbackPlayer stranger;
    players.push_back(&stranger);
    stranger.connect(L::Logic, ports->logic);
    ASSERT_TRUE(until([&] { return stranger.up(L::Logic); }));
    other.params()->set_roomid(roomId);
    stranger.request(L::Logic, C::MSG_ROOM_IN, other);
    expectNone(b, L::Logic, {C::MSG_ROOM_IN});
    expectNone(stranger, L::Logic, {C::MSG_ROOM_IN});

    now += 3000;
    const auto started = await<RoomRealStartBroadcast>(a, C::MSG_ROOM_REAL_START_BROADCAST);
    ASSERT_TRUE(started);
    ASSERT_TRUE(await<RoomRealStartBroadcast>(b, C::MSG_ROOM_REAL_START_BROADCAST));
    finished(a, "room-of-others");
    expectNone(a, L::Room, {C::MSG_ROOM_REAL_START_BROADCAST});
    finished(a, roomId);  // after the start: the start again, for a alone
    const auto repeated = await<RoomRealStartBroadcast>(a, C::MSG_ROOM_REAL_START_BROADCAST);
    ASSERT_TRUE(repeated);
    EXPECT_EQ(repeated->endtime(), started->endtime());
    expectNone(b, L::Room, {C::MSG_ROOM_REAL_START_BROADCAST});

    // A room connection bound to no player.
    stranger.connect(L::Room, ports->room);
    ASSERT_TRUE(await<RoomReSyncTime>(stranger, C::MSG_ROOM_RESYNC_TIME));
    finished(stranger, roomId);
    expectNone(stranger, L::Room, {C::MSG_ROOM_REAL_START_BROADCAST});

    // The result of another room, and one asked where nobody logged in, even once the room is over.
    now += roomSeconds * 1000;
    ASSERT_TRUE(await<RoomOverBroadcast>(a, C::MSG_ROOM_OVER));
    RoomOverResultRequest result;
    result.set_roomid("room-of-others");
    a.send(L::Logic, C::MSG_ROOM_OVER_RESULT, result);
    result.set_roomid(roomId);
    stranger.send(L::Logic, C::MSG_ROOM_OVER_RESULT, result);
    expectNone(a, L::Logic, {C::MSG_ROOM_OVER});
    expectNone(stranger, L::Logic, {C::MSG_ROOM_OVER});
}

TEST_F(RoomServerTest, MovesWithinTheTankSpeedReachTheOthersAndAJumpIsCorrected) {
    start();
    for (const float x : {-5.9f, -5.8f, -5.7f}) {
        now += 100;
        move(a, x, -1);
        const auto moved = await<RoomMoveBroadcast>(b, C::MSG_ROOM_MOVE_BROADCAST);
        ASSERT_TRUE(moved && moved->tanks().size() == 1);
        EXPECT_EQ(moved->tanks()[0]->id(), a.id);
        ASSERT_EQ(moved->tanks()[0]->movePoint().size(), 1u);
        EXPECT_EQ(moved->tanks()[0]->movePoint()[0]->x(), x);
        EXPECT_EQ(moved->tanks()[0]->movePoint()[0]->lastMoveTime(), now);
    }
    now += 100;
    move(a, 94.3f, -1);  // 100 units in 0.1 s
    const auto back = await<RoomMoveResponse>(a, C::MSG_ROOM_MOVE);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->x(), -5.7f);
    EXPECT_EQ(back->z(), -1);
    move(a, -5.6f, -1, b.id);                                            // a tank it does not drive
    a.sendBytes(L::Room, C::MSG_ROOM_MOVE, std::string("\x08\xff", 2));  // cut short
    barrier(a, L::Room);
    expectNone(b, L::Room, {C::MSG_ROOM_MOVE_BROADCAST});
    now += 100;
    move(a, -5.6f, -1);  // the connection stays
    EXPECT_TRUE(await<RoomMoveBroadcast>(b, C::MSG_ROOM_MOVE_BROADCAST));
}

// The check bounds the distance over two seconds of reports, not between two of them (40 km/h: 1.11
// units a second, 0.11 a 100 ms; a report may stray 0.4 units besides). A client that catches up after a
// hitch and reports handled back to back after a server stall are taken; a jump of more than 1.5 times
// two seconds of speed, plus 0.4 units, is not.
TEST_F(RoomServerTest, TheMoveCheckBoundsTwoSecondsOfReportsSoAHitchIsTakenAndAJumpIsNot) {
    start();
    float x = -6;
    const auto accepted = [&](std::int64_t after, float dx) {
        now += after;
        x += dx;
        move(a, x, -1);
        const auto moved = await<RoomMoveBroadcast>(b, C::MSG_ROOM_MOVE_BROADCAST);
        return moved && moved->tanks()[0]->movePoint()[0]->x() == x && !a.has(C::MSG_ROOM_MOVE);
    };
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(accepted(100, 0.1f)) << i;
    // A 750 ms pause of the client: the report at the first step of its next frame, then the next one
    // with the rest of the catch-up, 0.7 units in 100 ms (100 ms of speed and the margin allow 0.57).
    EXPECT_TRUE(accepted(850, 0.1f));
    EXPECT_TRUE(accepted(100, 0.7f));
    // A 250 ms stall of the server: three reports handled at once.
    EXPECT_TRUE(accepted(250, 0.1f));
    EXPECT_TRUE(accepted(0, 0.1f));
    EXPECT_TRUE(accepted(0, 0.1f));
    barrier(a, L::Room);
    EXPECT_FALSE(a.has(C::MSG_ROOM_MOVE));

    // Standing still for 2 s and more earns no more than 2 s: 3.73 units.
    now += 5000;
    move(a, x + 3.9f, -1);
    const auto back = await<RoomMoveResponse>(a, C::MSG_ROOM_MOVE);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->x(), x);
    expectNone(b, L::Room, {C::MSG_ROOM_MOVE_BROADCAST});
    EXPECT_TRUE(accepted(0, 3.6f));
    // That jump took the window's whole allowance: more waits until it has passed.
    move(a, x + 0.2f, -1);
    const auto again = await<RoomMoveResponse>(a, C::MSG_ROOM_MOVE);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->x(), x);
    EXPECT_TRUE(accepted(2000, 0.2f));
}

// The countdown: no move, volley or hit is taken before the real start and the clients' hold after it.
// Before the real start a report where the tank stands (within 0.4 units: settling on the ground) is
// dropped, one that drove is corrected.
TEST_F(RoomServerTest, TheCountdownTakesNoMoveVolleyOrHit) {
    ASSERT_TRUE(enter(a));
    ASSERT_TRUE(enter(b));
    now += 100;
    move(a, -5.8f, -1);
    expectNone(a, L::Room, {C::MSG_ROOM_MOVE});
    now += 1000;
    move(a, -5, -1);
    const auto back = await<RoomMoveResponse>(a, C::MSG_ROOM_MOVE);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->x(), -6);
    const std::string shot = fire(a, a.id);
    hit(a, shot, {b.id});
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(await<RoomExceptionResponse>(a, C::MSG_ROOM_EXCEPTION)) << i;
    expectNone(b, L::Room, {C::MSG_ROOM_MOVE_BROADCAST, C::MSG_ROOM_FIRE, C::MSG_ROOM_HIT});
    EXPECT_EQ(stack->rooms().room(roomId)->member(b.id)->tank->curHealthpoint(), 1500);

    now += 1900;
    ASSERT_TRUE(await<RoomRealStartBroadcast>(b, C::MSG_ROOM_REAL_START_BROADCAST));
    a.inbox.clear();
    // The clients hold their tanks for five seconds after it, while their start count runs: a hit is
    // still refused, and a move the tank could have driven is dropped, not corrected.
    now += 100;
    hit(a, fire(a, a.id), {b.id});
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(await<RoomExceptionResponse>(a, C::MSG_ROOM_EXCEPTION)) << i;
    move(a, -5.9f, -1);
    expectNone(a, L::Room, {C::MSG_ROOM_MOVE});
    expectNone(b, L::Room, {C::MSG_ROOM_MOVE_BROADCAST, C::MSG_ROOM_FIRE, C::MSG_ROOM_HIT});
    EXPECT_EQ(stack->rooms().room(roomId)->member(b.id)->tank->curHealthpoint(), 1500);

    now += BattleRoom::kStartHoldMs - 100;
    move(a, -5.8f, -1);
    EXPECT_TRUE(await<RoomMoveBroadcast>(b, C::MSG_ROOM_MOVE_BROADCAST));
    hit(a, fire(a, a.id), {b.id});
    EXPECT_TRUE(await<RoomFireBroadcast>(b, C::MSG_ROOM_FIRE));
    EXPECT_TRUE(await<RoomHitBroadcast>(b, C::MSG_ROOM_HIT));
}

TEST_F(RoomServerTest, AMemberWhoseConnectionDropsStaysAndComesBackOnANewOne) {
    start();
    b.close(L::Room);
    now += 100;
    move(a, -5.9f, -1);
    barrier(a, L::Room);
    b.connect(L::Room, ports->room);
    ASSERT_TRUE(until([&] { return b.up(L::Room); }));
    const auto room = info(b);
    ASSERT_TRUE(room && room->room());
    EXPECT_EQ(room->room()->user().size(), 2u);
    now += 100;
    move(a, -5.8f, -1);
    const auto moved = await<RoomMoveBroadcast>(b, C::MSG_ROOM_MOVE_BROADCAST);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->tanks()[0]->movePoint()[0]->x(), -5.8f);
}

TEST_F(RoomServerTest, LeavingMembersAreAnnouncedAndAnEmptyRoomClosesWithoutResults) {
    start();
    out(a, b.id);  // not its own id
    expectNone(b, L::Room, {C::MSG_ROOM_OUT_BROADCAST});
    out(a, a.id);
    for (LoopbackPlayer* p : {&a, &b}) {
        const auto left = await<RoomOutBroadcast>(*p, C::MSG_ROOM_OUT_BROADCAST);
        ASSERT_TRUE(left);
        EXPECT_EQ(left->userid(), a.id);
        EXPECT_EQ(left->roomid(), roomId);
    }
    EXPECT_EQ(info(b)->room()->user().size(), 1u);
    out(b, b.id);
    ASSERT_TRUE(await<RoomOutBroadcast>(b, C::MSG_ROOM_OUT_BROADCAST));
    now += 8000;
    expectNone(a, L::Logic, {C::MSG_ROOM_OVER});
    expectNone(b, L::Logic, {C::MSG_ROOM_OVER});
}

TEST_F(RoomServerTest, TheServerChargesEachTargetOfAShotOnceAndRefusesOthersShots) {
    start();
    const std::string shot = fire(a, a.id);
    for (LoopbackPlayer* p : {&a, &b}) {
        const auto fired = await<RoomFireBroadcast>(*p, C::MSG_ROOM_FIRE);
        ASSERT_TRUE(fired);
        EXPECT_EQ(fired->guid(), a.id);
        ASSERT_EQ(fired->bullets().size(), 1u);
        EXPECT_EQ(fired->bullets()[0]->id(), shot);
    }
    fire(a, b.id);  // as b's tank
    const auto refused = await<RoomExceptionResponse>(a, C::MSG_ROOM_EXCEPTION);
    ASSERT_TRUE(refused && refused->tank());
    EXPECT_EQ(refused->code(), RoomServer::kRefused);
    EXPECT_EQ(refused->tank()->id(), a.id);
    expectNone(b, L::Room, {C::MSG_ROOM_FIRE});

    hit(a, shot, {b.id, b.id});
    for (LoopbackPlayer* p : {&a, &b}) {
        const auto damage = await<RoomHitBroadcast>(*p, C::MSG_ROOM_HIT);
        ASSERT_TRUE(damage && damage->hitBroadcasts().size() == 1);  // the repeated id is charged once
        EXPECT_EQ(damage->hitBroadcasts()[0]->targetid(), b.id);
        EXPECT_EQ(damage->hitBroadcasts()[0]->harm(), 120);
        EXPECT_EQ(damage->hitBroadcasts()[0]->targethp(), 1380);
    }
    hit(a, shot, {b.id});  // the same shot again
    EXPECT_TRUE(await<RoomExceptionResponse>(a, C::MSG_ROOM_EXCEPTION));
    hit(a, fire(a, a.id), {0, a.id});  // nothing, and the shooter itself
    hit(a, "424242_1_2001", {b.id});   // a shot nobody fired
    EXPECT_TRUE(await<RoomExceptionResponse>(a, C::MSG_ROOM_EXCEPTION));
    hit(b, shot, {a.id});  // a's shot reported by b
    EXPECT_TRUE(await<RoomExceptionResponse>(b, C::MSG_ROOM_EXCEPTION));
    expectNone(a, L::Room, {C::MSG_ROOM_HIT});
    const auto room = info(b);
    ASSERT_TRUE(room && room->room());
    for (const auto& tank : room->room()->tank())
        EXPECT_EQ(tank->curHealthpoint(), tank->id() == b.id ? 1380 : 1500);
}

TEST_F(RoomServerTest, ThirteenHitsKillAndTheDeadRespawnAfterTheirTime) {
    start();
    a.inbox.clear();
    const auto killed = kill(a, b);
    ASSERT_TRUE(killed && killed->killeds().size() == 1);
    const auto& entry = *killed->killeds()[0];
    ASSERT_TRUE(entry.killer() && entry.killed());
    EXPECT_EQ(entry.killer()->id(), a.id);
    EXPECT_EQ(entry.killer()->kill(), 1);
    EXPECT_EQ(entry.killed()->id(), b.id);
    EXPECT_EQ(entry.killed()->killed(), 1);
    EXPECT_EQ(entry.killer()->maxkilling(), 1);  // the best streak of kills without a death
    EXPECT_EQ(entry.killed()->maxkilling(), 0);
    EXPECT_EQ(entry.killerscore(), 1);
    EXPECT_EQ(entry.equipno(), "2001");

    // Before its time a revive costs "reborn.cost" (50 crystals): refused with 49, untouched.
    User& stateOfB = *stack->states().get(b.id)->user();
    stateOfB.set_crystal(49);
    b.send(L::Room, C::MSG_ROOM_REBORN, RoomRebornRequest{});
    expectNone(b, L::Room, {C::MSG_ROOM_BORN});
    EXPECT_EQ(stateOfB.crystal(), 49);
    // At its time the room brings the tank back by itself.
    now += 5000;
    for (LoopbackPlayer* p : {&a, &b}) {
        const auto born = await<RoomBornBroadcast>(*p, C::MSG_ROOM_BORN);
        ASSERT_TRUE(born && born->tank().size() == 1);
        EXPECT_EQ(born->tank()[0]->id(), b.id);
        EXPECT_EQ(born->tank()[0]->curHealthpoint(), 1500);
        ASSERT_EQ(born->tank()[0]->movePoint().size(), 1u);
        EXPECT_EQ(born->tank()[0]->movePoint()[0]->x(), 6);
    }
}

// Each hit is followed by the struck tank's record with its health after it (and no other field);
// without a boss the room ranks nobody's damage: no member update, and the records carry none.
TEST_F(RoomServerTest, AHitSendsTheStruckTanksHealthAndNoDamageDealtWithoutABoss) {
    start();
    hit(a, fire(a, a.id), {b.id});
    const auto health = await<RoomMoveBroadcast>(b, C::MSG_ROOM_MOVE_BROADCAST);
    ASSERT_TRUE(health && health->tanks().size() == 1);
    EXPECT_TRUE(health->users().empty());
    const RoomTank& struck = *health->tanks()[0];
    EXPECT_EQ(struck.id(), b.id);
    EXPECT_EQ(struck.curHealthpoint(), 1380);
    EXPECT_FALSE(struck.healthpointSpecified());
    EXPECT_TRUE(struck.movePoint().empty());
    const auto killed = kill(a, b);
    ASSERT_TRUE(killed && killed->killeds().size() == 1 && killed->killeds()[0]->killer());
    EXPECT_FALSE(killed->killeds()[0]->killer()->killbloodSpecified());
}

TEST_F(RoomServerTest, AReviveBeforeTheRespawnTimeIsPaidOnceInCrystals) {
    start();
    kill(a, b);
    User& stateOfB = *stack->states().get(b.id)->user();
    // Too few crystals: refused with the room's code, nothing paid, nobody reborn.
    stateOfB.set_crystal(49);
    b.send(L::Room, C::MSG_ROOM_REBORN, RoomRebornRequest{});
    const auto unpaid = await<RoomExceptionResponse>(b, C::MSG_ROOM_EXCEPTION);
    ASSERT_TRUE(unpaid);
    EXPECT_EQ(unpaid->code(), 3);
    expectNone(a, L::Room, {C::MSG_ROOM_BORN});
    EXPECT_EQ(stateOfB.crystal(), 49);
    stateOfB.set_crystal(50);
    b.send(L::Room, C::MSG_ROOM_REBORN, RoomRebornRequest{});
    const auto born = await<RoomBornBroadcast>(a, C::MSG_ROOM_BORN);
    ASSERT_TRUE(born && born->tank().size() == 1);
    EXPECT_EQ(born->tank()[0]->id(), b.id);
    EXPECT_EQ(stateOfB.crystal(), 0);
    // Alive again: a second request buys nothing and is refused.
    b.send(L::Room, C::MSG_ROOM_REBORN, RoomRebornRequest{});
    const auto alive = await<RoomExceptionResponse>(b, C::MSG_ROOM_EXCEPTION);
    ASSERT_TRUE(alive);
    EXPECT_EQ(alive->code(), 3);
    expectNone(a, L::Room, {C::MSG_ROOM_BORN});
    EXPECT_EQ(stateOfB.crystal(), 0);
}

TEST_F(RoomServerTest, TheEndRewardsTheWinnersAndItsResultCardsAndWinRewardArePaidInCrystals) {
    start();
    kill(a, b);
    RoomOverResultRequest result;
    result.set_roomid(roomId);
    a.send(L::Logic, C::MSG_ROOM_OVER_RESULT, result);
    expectNone(a, L::Logic, {C::MSG_ROOM_OVER});

    now += 8000;
    std::shared_ptr<RoomOverBroadcast> over;
    for (LoopbackPlayer* p : {&a, &b}) {
        over = await<RoomOverBroadcast>(*p, C::MSG_ROOM_OVER);
        ASSERT_TRUE(over);
        EXPECT_EQ(over->winteam(), 1);
        EXPECT_EQ(over->redscore(), 1);
        EXPECT_EQ(over->bluescore(), 0);
        EXPECT_EQ(over->mvp(), a.id);
    }
    for (const auto& user : over->users()) {
        ASSERT_TRUE(user->reward());
        EXPECT_EQ(user->reward()->texp(), 500);
        EXPECT_EQ(user->reward()->tdollar(), user->id() == a.id ? 1000 : 0);
        // The end record carries the level the gain reached, with the experience into it.
        EXPECT_EQ(user->lv(), 6);
        EXPECT_EQ(user->exp(), 200);
    }
    // The winner's free draw of the win reward ("r_win": 500 experience or 1000 dollars) is announced
    // with it as received and paid before the winner's record is pushed.
    const auto win = await<BattleWinRewardNotice>(a, C::MSG_BATTLE_WIN_REWARD);
    ASSERT_TRUE(win && win->reward());
    EXPECT_EQ(win->reward()->id(), "r_win");
    ASSERT_EQ(win->reward()->receives().size(), 1u);
    const bool drewExp = win->reward()->receives()[0] == "exp_500_0_0";
    EXPECT_TRUE(drewExp || win->reward()->receives()[0] == "dollar_1000_0_0") << win->reward()->receives()[0];
    const std::int64_t expOfA = drewExp ? 700 : 200, dollarOfA = drewExp ? 21000 : 22000;
    const auto changedA = await<RoomUserDataChangeResponse>(a, C::MSG_ROOM_USER_DATA_CHANGE);
    ASSERT_TRUE(changedA && changedA->responseBase()->change() && changedA->responseBase()->change()->user());
    // 1200 and the battle's 500 pass level 5's need of 1500: level 6 with 200, and the draw.
    EXPECT_EQ(changedA->responseBase()->change()->user()->exp(), expOfA);
    EXPECT_EQ(changedA->responseBase()->change()->user()->lv(), 6);
    EXPECT_EQ(changedA->responseBase()->change()->user()->dollar(), dollarOfA);
    const auto changedB = await<RoomUserDataChangeResponse>(b, C::MSG_ROOM_USER_DATA_CHANGE);
    ASSERT_TRUE(changedB && changedB->responseBase()->change());
    EXPECT_EQ(changedB->responseBase()->change()->user()->exp(), 200);
    EXPECT_EQ(changedB->responseBase()->change()->user()->dollar(), 20000);
    // The battle counts in the quests that go with the push: fought by both, won and a kill by a alone.
    const auto progress = [](const RoomUserDataChangeResponse& changed) {
        std::map<std::string, std::int32_t> counts;
        const auto& quest = changed.responseBase()->change()->quest();
        if (quest)
            for (const auto& p : SocialRecordTexts::questProgress(quest->schedule().value_or("")))
                counts[p.questNo] = p.count;
        return counts;
    };
    const auto questsOfA = progress(*changedA), questsOfB = progress(*changedB);
    EXPECT_EQ(questsOfA.at("q_daily_fight"), 1);
    EXPECT_EQ(questsOfA.at("q_first_win"), 1);
    EXPECT_EQ(questsOfA.at("q_daily_kill"), 1);
    EXPECT_EQ(questsOfA.at("q_lv3"), 5);
    EXPECT_EQ(questsOfB.at("q_daily_fight"), 1);
    EXPECT_EQ(questsOfB.at("q_first_win"), 0);
    EXPECT_EQ(questsOfB.at("q_daily_kill"), 0);
    {
        // The battle's gains are kept with the account: a restarted server reads them back.
        const EnterGameSnapshot snapshot(DEVSERVER_GAME_DATA);
        AccountStore reread(state.str());
        PlayerStates restarted(reread, snapshot);
        EXPECT_EQ(restarted.get(a.id)->user()->exp(), expOfA);
        EXPECT_EQ(restarted.get(a.id)->user()->lv(), 6);
        EXPECT_EQ(restarted.get(a.id)->user()->dollar(), dollarOfA);
    }
    expectNone(b, L::Logic, {C::MSG_BATTLE_WIN_REWARD});  // b lost
    a.send(L::Logic, C::MSG_ROOM_OVER_RESULT, result);
    EXPECT_EQ(await<RoomOverBroadcast>(a, C::MSG_ROOM_OVER)->roomid(), roomId);

    // A result card: once, from 1 to 8, for "battle.over.cost" crystals.
    const auto pick = [&](LoopbackPlayer& p, std::int32_t index) {
        RoomOverRewardRequest request;
        request.set_index(index);
        p.send(L::Logic, C::MSG_ROOM_GET_OVER_REWARD, request);
        return await<RoomOverRewardResponse>(p, C::MSG_ROOM_GET_OVER_REWARD);
    };
    for (const std::int32_t index : {9, 0, -1}) EXPECT_FALSE(pick(b, index)->change()) << index;
    const auto card = pick(b, 3);
    ASSERT_TRUE(card->change() && card->change()->user());
    EXPECT_EQ(card->change()->user()->crystal(), 500 - stack->rules().setting("battle.over.cost", 0));
    for (LoopbackPlayer* p : {&a, &b}) {
        const auto shown = await<RoomOverRewardBroadcast>(*p, C::MSG_ROOM_GET_OVER_REWARD_BROADCAST);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->guid(), b.id);
        EXPECT_EQ(shown->index(), 3);
    }
    EXPECT_FALSE(pick(b, 4)->change());
    expectNone(a, L::Logic, {C::MSG_ROOM_GET_OVER_REWARD_BROADCAST});

    // The win reward: the entry not drawn yet for "battle.win.cost1"[0] = 10 crystals.
    const auto buy = [&](LoopbackPlayer& p, std::int32_t type) {
        GetBattleWinRewardRequest request;
        auto params = std::make_shared<GetBattleWinRewardRequest::Params>();
        params->set_type(type);
        request.set_params(params);
        p.request(L::Logic, C::MSG_GET_BATTLEWIN_REWARD, request);
        return await<GetBattleWinRewardResponse>(p, C::MSG_GET_BATTLEWIN_REWARD);
    };
    User& stateOfA = *stack->states().get(a.id)->user();
    stateOfA.set_crystal(5);
    EXPECT_EQ(buy(a, 0)->responseBase()->code(), OverRewards::kTooFewCrystals);
    EXPECT_EQ(stateOfA.crystal(), 5);
    EXPECT_EQ(buy(b, 0)->responseBase()->code(), OverRewards::kNothingPending);  // b lost
    EXPECT_EQ(buy(a, 2)->responseBase()->code(), OverRewards::kBadType);
    stateOfA.set_crystal(500);
    const auto bought = buy(a, 0);
    ASSERT_EQ(bought->responseBase()->code(), OverRewards::kOk);
    ASSERT_TRUE(bought->data() && bought->data()->reward());
    const std::vector<std::string> both = drewExp
                                              ? std::vector<std::string>{"exp_500_0_0", "dollar_1000_0_0"}
                                              : std::vector<std::string>{"dollar_1000_0_0", "exp_500_0_0"};
    EXPECT_EQ(bought->data()->reward()->receives(), both);
    EXPECT_EQ(bought->responseBase()->change()->user()->crystal(), 490);
    EXPECT_EQ(bought->responseBase()->change()->user()->exp(), 700);
    EXPECT_EQ(bought->responseBase()->change()->user()->dollar(), 22000);
    EXPECT_EQ(buy(a, 1)->responseBase()->code(), OverRewards::kNothingLeft);  // take-all only as the first
}

// A team and its room seat each player in the tank its state wears, not the snapshot's first one.
class WornTankTest : public ServerFixture {};

TEST_F(WornTankTest, TeamsAndRoomsCarryTheChassisTurretAndPaintInUseWithTheirLevels) {
    LoopbackPlayer a, b;
    login(a);
    login(b);
    auto& equips = stack->states().get(a.id)->equip();
    const auto wear = [&](const std::string& equipno, std::int32_t lv) {
        for (const auto& e : equips) {
            if (e->equipno() != equipno) continue;
            e->set_used(1);
            e->set_lv(lv);
            return;
        }
        auto e = std::make_shared<Equip>();
        e->set_id(std::to_string(a.id) + "-" + equipno);
        e->set_equipno(equipno);
        e->set_lv(lv);
        e->set_used(1);
        e->set_lefttime(-1);
        equips.push_back(e);
    };
    for (const auto& e : equips) e->set_used(0);
    wear("1002", 2);
    wear("2002", 3);
    wear("3001", 4);

    const auto created = createTeam(a, "teamfight");
    ASSERT_TRUE(created && created->data() && created->data()->users().size() == 1);
    const QueueUser& queued = *created->data()->users()[0];
    EXPECT_EQ(queued.chassisEquipNo(), "1002");
    EXPECT_EQ(queued.chassisLv(), 2);
    EXPECT_EQ(queued.turretEquipNo(), "2002");
    EXPECT_EQ(queued.turretLv(), 3);
    ready(a, created->data()->teamid());
    ASSERT_TRUE(await<PrepareTeamBroadcast>(a, C::MSG_ROOM_TEAM_PREPARE_BROADCAST));
    ASSERT_EQ(match(a), 1);
    const std::string other = createTeam(b, "teamfight")->data()->teamid();
    ready(b, other);
    ASSERT_TRUE(await<PrepareTeamBroadcast>(b, C::MSG_ROOM_TEAM_PREPARE_BROADCAST));
    ASSERT_EQ(match(b), 1);
    const auto distribution = await<DistributeRoomResponse>(b, C::MSG_ROOM_DISTRIBUTE_FROMROOM);
    ASSERT_TRUE(distribution);
    for (const auto& user : distribution->user())
        EXPECT_EQ(user->turretEquipNo(), user->guid() == a.id ? "2002" : "2001") << user->guid();

    RoomInRequest request;
    auto params = std::make_shared<RoomInRequest::Params>();
    params->set_roomid(distribution->roomid().value_or(""));
    request.set_params(params);
    b.request(L::Logic, C::MSG_ROOM_IN, request);
    const auto entered = await<RoomInResponse>(b, C::MSG_ROOM_IN);
    ASSERT_TRUE(entered && entered->room());
    for (const auto& tank : entered->room()->tank()) {
        const bool worn = tank->id() == a.id;
        EXPECT_EQ(tank->chassisEquipno(), worn ? "1002" : "1001");
        EXPECT_EQ(tank->chassisLv(), worn ? 2 : 1);
        EXPECT_EQ(tank->turretEquipno(), worn ? "2002" : "2001");
        EXPECT_EQ(tank->turretLv(), worn ? 3 : 1);
        EXPECT_EQ(tank->paintEquipno(), "3001");  // the snapshot's tank wears it too
        EXPECT_EQ(tank->paintLv(), worn ? 4 : 1);
        EXPECT_EQ(tank->curHealthpoint(), 1500);
    }
    for (const auto& user : entered->room()->user()) {
        if (user->id() == a.id) {
            EXPECT_EQ(user->chassisno(), "1002");
        }
    }
}

// The hull comes from the chassis row and the gun from the turret row, each at its own level (the last
// level past the end); the paint adds nothing. The record's speed is the row's km/h over 36: world units
// (ten metres) a second.
TEST(BattleRules, ATankTakesItsValuesFromItsChassisAndTurretRowsAtTheirLevels) {
    TempDir folder;
    folder.write("data.json", R"({"room": {}, "scene": {}, "rewardbase": {}, "reward": {}, "config": {},
        "equip": {
            "1001": {"healthpoint": [1000, 1100, 1200], "armor": [10, 20, 30], "speed": [40, 45, 50],
                     "attack": [999]},
            "2001": {"attack": [100, 150], "firerange": [60, 70], "fireinterval": [1500, 1400],
                     "initbullet": [30, 35], "healthpoint": [9999]},
            "3001": {"healthpoint": [5000], "attack": [5000]}}})");
    const BattleRules rules((folder.path() / "data.json").string());
    const struct {
        TankBuild build;
        std::int32_t health;
        float armor, kmh, attack, firerange, fireinterval;
        std::int32_t bullet;
    } cases[] = {
        {{"1001", "2001", "", 1, 1, 0}, 1000, 10, 40, 100, 60, 1.5f, 30},
        {{"1001", "2001", "3001", 3, 2, 1}, 1200, 30, 50, 150, 70, 1.4f, 35},
        {{"1001", "2001", "", 9, 0, 0}, 1200, 30, 50, 100, 60, 1.5f, 30},
        {{"1009", "2009", "", 1, 1, 0}, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const TankStats stats = rules.tank(c.build);
        const std::string name = c.build.chassis + "@" + std::to_string(c.build.chassisLv) + " " +
                                 c.build.turret + "@" + std::to_string(c.build.turretLv);
        EXPECT_EQ(stats.healthpoint, c.health) << name;
        EXPECT_EQ(stats.armor, c.armor) << name;
        EXPECT_FLOAT_EQ(stats.speed, c.kmh / 36) << name;
        EXPECT_EQ(stats.attack, c.attack) << name;
        EXPECT_EQ(stats.firerange, c.firerange) << name;
        EXPECT_FLOAT_EQ(stats.fireinterval, c.fireinterval) << name;
        EXPECT_EQ(stats.bullet, c.bullet) << name;
    }
}

}  // namespace
}  // namespace devserver
