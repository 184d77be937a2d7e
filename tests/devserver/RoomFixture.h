/*
 * Brings two logged-in loopback players through team, ready and match into one room, and gives
 * tests the messages of a battle: entering, moving, firing, hitting and leaving. Setup ends once
 * the room is distributed, so a test either enters the players itself or calls start(), which also
 * passes the countdown and the clients' hold. The move, hit and out helpers send without waiting,
 * so a test follows them with await, or with expectNone when nothing should come. Tests move time
 * by advancing `now`.
 */
#pragma once
#include <optional>

#include "RoomServer.h"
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
#include "protocol/team/team_duel_online.h"
#include "protocol/team/team_members.h"

namespace devserver {

using namespace game::protocol;

// Two players, each a one-player "teamfight" team, matched into one room and entered.
class RoomServerTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        login(a);
        login(b);
        // Fixtures that change a saved record before the room forms repeat the steps above and put
        // their change just before this call.
        matchBoth();
    }
    void matchBoth() {
        // The order matters: a matches first and so plays on side 1 from x = -6, while b gets side
        // 2 and x = 6.
        for (LoopbackPlayer* p : {&a, &b}) {
            const auto created = createTeam(*p, "teamfight");
            ASSERT_TRUE(created && created->data()) << "no team for player " << p->id;
            ready(*p, created->data()->teamid());
            // The broadcast shows that the server has taken the ready state before the match is
            // asked for.
            ASSERT_TRUE(await<PrepareTeamBroadcast>(*p, C::MSG_ROOM_TEAM_PREPARE_BROADCAST));
            ASSERT_EQ(match(*p), 1);
        }
        // b's own copy stays in its inbox, where a test can still await it.
        distribution = await<DistributeRoomResponse>(a, C::MSG_ROOM_DISTRIBUTE_FROMROOM);
        ASSERT_TRUE(distribution);
        roomId = distribution->roomid().value_or("");
    }
    std::shared_ptr<RoomInResponse> enter(LoopbackPlayer& p) {
        p.connect(L::Room, ports->room);
        // This function returns a value, so a fatal ASSERT_ cannot be used here; a missing
        // connection is thrown instead.
        if (!until([&] { return p.up(L::Room); }))
            throw WaitFailed("no room connection for player " + std::to_string(p.id));
        auto entered = roomIn(p, roomId);
        // The clock sync is asked for once the member is in.
        EXPECT_TRUE(await<RoomReSyncTime>(p, C::MSG_ROOM_RESYNC_TIME));
        return entered;
    }
    // Opens no connection, so a player already in the room can repeat its entry with it.
    std::shared_ptr<RoomInResponse> roomIn(LoopbackPlayer& p, const std::string& room) {
        RoomInRequest request;
        auto params = std::make_shared<RoomInRequest::Params>();
        params->set_roomserver(1);
        params->set_roomid(room);
        params->set_type("teamfight");
        params->set_scene("scene_desert");
        params->set_teamid("");
        request.set_params(params);
        p.request(L::Logic, C::MSG_ROOM_IN, request);
        return await<RoomInResponse>(p, C::MSG_ROOM_IN);
    }
    // Both players in, the battle started.
    void start() {
        ASSERT_TRUE(enter(a));
        ASSERT_TRUE(enter(b));
        // The countdown is 3000 ms from entry; at 2999 the real start has not come yet.
        now += 3000;
        // The start must be handled before `now` moves on, because the battle's end time is
        // counted from it.
        for (LoopbackPlayer* p : {&a, &b})
            ASSERT_TRUE(await<RoomRealStartBroadcast>(*p, C::MSG_ROOM_REAL_START_BROADCAST));
        now += BattleRoom::kStartHoldMs;  // past the clients' hold
        // Leftover entry and start messages, the first pick-up's among them, could satisfy a later
        // await or fail an expectNone.
        a.inbox.clear();
        b.inbox.clear();
    }
    // `p` asks the room to let the member `guid` (its own id unless given) out.
    void out(LoopbackPlayer& p, std::optional<std::int64_t> guid = std::nullopt) {
        RoomOutRequest request;
        auto params = std::make_shared<RoomOutRequest::Params>();
        params->set_guid(guid.value_or(p.id));
        params->set_roomid(roomId);
        request.set_params(params);
        p.request(L::Room, C::MSG_ROOM_OUT, request);
    }
    // The room as it stands, asked on the room connection (the answer comes under 1303).
    std::shared_ptr<RoomInResponse> info(LoopbackPlayer& p) {
        RoomInfoRequest request;
        auto params = std::make_shared<RoomInfoRequest::Params>();
        params->set_guid(p.id);
        params->set_roomid(roomId);
        request.set_params(params);
        p.request(L::Room, C::MSG_ROOM_INFO, request);
        return await<RoomInResponse>(p, C::MSG_ROOM_IN);
    }
    void move(LoopbackPlayer& p, float x, float z, std::optional<std::int64_t> moveid = std::nullopt) {
        RoomMoveRequest report;
        // Unset, the report is for p's own tank; a robot's driver sets the robot's id here.
        if (moveid) report.set_moveid(*moveid);
        report.set_x(x);
        report.set_y(0);
        report.set_z(z);
        report.set_chassisAngle(90);
        report.set_turretAngle(0);
        report.set_gunAngle(0);
        p.send(L::Room, C::MSG_ROOM_MOVE, report);
    }
    // A volley of weapon 2001, handled before this returns and with the tank's fire interval taken as
    // passed, so that tests of the other rules may fire in bursts.
    std::string fire(LoopbackPlayer& p, std::int64_t fireid) {
        // For tank 7 the first volley is "7_1_2001". Both players share the counter, so no two
        // volleys of a test have the same id.
        const std::string shot = std::to_string(fireid) + "_" + std::to_string(++shots) + "_2001";
        RoomFireRequest request;
        auto bullet = std::make_shared<RoomBullet>();
        bullet->set_id(shot);
        bullet->set_equipno("2001");
        request.bullets().push_back(bullet);
        request.set_fireid(fireid);
        p.send(L::Room, C::MSG_ROOM_FIRE, request);
        // The server must have handled the volley first, or it would set the fire time again after
        // the reset below.
        barrier(p, L::Room);
        if (BattleRoom* room = stack->rooms().room(roomId))
            if (BattleRoom::Member* tank = room->member(fireid)) tank->firedAt = -1;
        return shot;
    }
    void hit(LoopbackPlayer& p, const std::string& shot, std::vector<std::int64_t> targets) {
        RoomHitRequest request;
        request.set_bulletid(shot);
        request.targetid() = std::move(targets);
        request.set_hittime(now);
        request.set_hitid(0);
        request.set_equipno("2001");
        request.set_harmindex(0);
        p.send(L::Room, C::MSG_ROOM_HIT, request);
    }
    // Fires and hits `target` until it is destroyed; the kill as both players saw it.
    std::shared_ptr<RoomKilledBroadcast> kill(LoopbackPlayer& shooter, LoopbackPlayer& target) {
        // A hit takes 120 of 1500 health: twelve leave 60 and the thirteenth destroys the tank.
        for (int i = 0; i < 13; ++i) hit(shooter, fire(shooter, shooter.id), {target.id});
        // Taking the target's copy too keeps it from being mistaken for the broadcast of a later
        // kill.
        await<RoomKilledBroadcast>(target, C::MSG_ROOM_KILLED);
        return await<RoomKilledBroadcast>(shooter, C::MSG_ROOM_KILLED);
    }
    void expectNone(LoopbackPlayer& p, L link, std::initializer_list<C> cmds) {
        // Without the barrier a message still on its way would be missed and the check would pass
        // too early.
        barrier(p, link);
        for (const C cmd : cmds) EXPECT_FALSE(p.has(cmd)) << enumName(cmd) << " for " << p.id;
    }

    LoopbackPlayer a, b;
    std::shared_ptr<DistributeRoomResponse> distribution;
    std::string roomId;
    int shots = 0;
};

}  // namespace devserver
