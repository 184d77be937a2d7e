/*
 * Drives the room model through server messages: the tests inject protocol messages from the logic
 * or room peer, or hand records to the model directly, then check its state, the events it
 * broadcasts and the calls that reach the recording fakes. SetUp() assigns room "r1" and asks to
 * go in, and enter() delivers the answer, so a test starts from enter() before it sends a
 * broadcast. roomOf() puts the local player 1001 on team 2 and the others on team 1, which decides
 * whose score is ours. Listeners capture test locals by reference, so they have to be removed
 * before those locals go out of scope.
 */
#include <algorithm>

#include "RoomTeamFixture.h"
#include "data/Localization.h"
#include "protocol/room/room_combat.h"
#include "protocol/room/room_entry.h"
#include "protocol/room/room_items_buffs.h"
#include "protocol/room/room_movement.h"
#include "protocol/room/room_over.h"
#include "protocol/room/room_records.h"
#include "protocol/room/room_snapshot.h"
#include "protocol/room/room_tank.h"
#include "protocol/room/room_user.h"
#include "services/room_team/RMKillMsg.h"

namespace game {
namespace {

using C = protocol::Commands;
using State = RoomCaster::RoomState;

class RoomModelTest : public RoomTeamTest {
protected:
    void SetUp() override {
        RoomTeamTest::SetUp();
        // The request below takes no arguments, so the room it asks for has to be assigned first.
        room().rmDistribute("r1", "scene_desert", "teamfight", 7);
        room().sevRoomInRequest();
    }
    // The answer comes from the logic peer. The first one brings the state to IN; a further one
    // while IN works as a refresh that is compared with the members already held.
    void enter(const std::shared_ptr<protocol::Room>& r) {
        protocol::RoomInResponse in;
        in.set_roomservertime(1000);
        in.set_room(r);
        inject(kLogic, C::MSG_ROOM_IN, in);
    }
    // Users and tanks are pushed in the order of the ids, so an index means the same player in
    // both lists: for {1001, 2002}, tank()[1] belongs to 2002. Each tank carries the 100 health
    // that tank() gives by default.
    static std::shared_ptr<protocol::Room> roomOf(const std::vector<std::int64_t>& ids) {
        auto r = std::make_shared<protocol::Room>();
        r->set_id(std::string("r1"));
        for (const auto id : ids) {
            r->user().push_back(member(id, id == 1001 ? 2 : 1));
            r->tank().push_back(tank(id));
        }
        return r;
    }
};

// The second room record is compared with the first: {A, B, Cc} against {A, Cc, D} means B has
// left and D is new, while A and Cc stay.
TEST_F(RoomModelTest, RefreshLetsTheMissingLeaveTheNewEnterAndTheDeadBeReborn) {
    constexpr std::int64_t A = 1001, B = 2002, Cc = 3003, D = 4004;
    enter(roomOf({A, B, Cc}));
    ASSERT_EQ(RoomCaster::roomState, State::IN);
    // A is dead in the model while the next record gives it 100 health again. That step from 0 to
    // above 0 is what counts as a rebirth; Cc, at 100 both times, raises no event.
    room().rmGetTank(A)->set_curHealthpoint(0);
    // D has no entity here, as it has not entered yet.
    roomEntities->entities = {{A, "tank"}, {B, "tank"}, {Cc, "tank"}};
    std::vector<std::string> events;
    Callback<std::shared_ptr<protocol::RoomUser>> onLeaveMsg([&](std::shared_ptr<protocol::RoomUser> u) {
        events.push_back("leave msg " + std::to_string(u->id()));
    });
    Callback<std::int64_t> onLeave([&](std::int64_t id) { events.push_back("leave " + std::to_string(id)); });
    Callback<std::shared_ptr<protocol::RoomTank>, std::int64_t> onEnter(
        [&](std::shared_ptr<protocol::RoomTank> t, std::int64_t) {
            events.push_back("enter " + std::to_string(t->id()));
        });
    Callback<std::int64_t> onBorn([&](std::int64_t id) { events.push_back("born " + std::to_string(id)); });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_BATTLE_LEAVE_MSG), onLeaveMsg);
    Messenger::AddListener(gameEventKey(GameEvents::EVT_BATTLE_LEAVE), onLeave);
    Messenger::AddListener(gameEventKey(GameEvents::EVT_BATTLE_ENTER), onEnter);
    Messenger::AddListener(gameEventKey(GameEvents::EVT_BATTLE_BORN), onBorn);
    enter(roomOf({A, Cc, D}));  // the answer to a room-info request while IN
    // The order is part of the check: the leave message still carries the user's record and comes
    // before the plain leave, departures come before arrivals, and rebirths come last.
    EXPECT_EQ(events, (std::vector<std::string>{"leave msg 2002", "leave 2002", "enter 4004", "born 1001"}));
    EXPECT_EQ(room().users.ids(), (std::vector<std::int64_t>{A, Cc, D}));
    EXPECT_FALSE(room().rmGetTank(B));
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_BATTLE_LEAVE_MSG), onLeaveMsg);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_BATTLE_LEAVE), onLeave);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_BATTLE_ENTER), onEnter);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_BATTLE_BORN), onBorn);
}

// A refused item use tells its text once and starts no cooldown; a refusal without a text shows nothing.
TEST_F(RoomModelTest, ARefusedUseIsToldOnceAndStartsNoCooldown) {
    // The key ends in the refusal code, so code 5 finds this text and code 3 finds none.
    Localization::Set("en", Localization::Dictionary{{"function_2021_5", "Not ready."}});
    enter(roomOf({1001, 2002}));
    std::vector<std::string> toasts;
    int used = 0;
    Callback<std::string> onToast([&](std::string text) { toasts.push_back(text); });
    Callback<std::string, std::int32_t, std::int64_t> onUsed(
        [&](std::string, std::int32_t, std::int64_t) { ++used; });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP), onToast);
    Messenger::AddListener(gameEventKey(GameEvents::EVT_ITM_ROOM_USED), onUsed);
    // Both refusals carry the local player's tank, and they differ in the code alone. Two refusals
    // therefore give one toast, no used event, and leave the player in the room.
    for (const int code : {5, 3}) {
        protocol::RoomExceptionResponse refusal;
        refusal.set_code(code);
        refusal.set_tank(tank(1001));
        inject(kRoom, C::MSG_ROOM_EXCEPTION, refusal);
    }
    EXPECT_EQ(toasts, std::vector<std::string>{"Not ready."});
    EXPECT_EQ(used, 0);
    EXPECT_EQ(RoomCaster::roomState, State::IN);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP), onToast);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_ITM_ROOM_USED), onUsed);
    // The dictionary is shared by the whole process, so it is emptied again for the tests that
    // follow.
    Localization::Set("en", Localization::Dictionary{});
}

// One broadcast lists two targets and just the first has an hharm value. The critical flag it
// raises is carried on to the second target, so the order of the entries matters.
TEST_F(RoomModelTest, ACriticalHitStaysCriticalForTheRestOfTheBroadcast) {
    enter(roomOf({1001, 2002, 3003}));
    roomEntities->entities = {{2002, "tank"}, {3003, "tank"}};
    std::vector<std::pair<std::int64_t, bool>> damage;
    Callback<std::int64_t, std::int64_t, std::int32_t, std::int32_t, bool> onDamage(
        [&](std::int64_t target, std::int64_t shooter, std::int32_t, std::int32_t, bool critical) {
            EXPECT_EQ(shooter, 1000);
            damage.emplace_back(target, critical);
        });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_BATTLE_DAMAGE_UPDATE), onDamage);
    protocol::RoomHitBroadcast hit;
    // The shooter is taken from the bullet id: the part before the first underscore, 1000, is what
    // the damage event reports. That shooter is not a member of this room.
    hit.set_bulletid(std::string("1000_1_2001"));
    for (const std::int64_t target : {2002, 3003}) {
        auto entry = std::make_shared<protocol::RoomHitBroadcast::HitBroadcastParam>();
        entry->set_targetid(target);
        entry->set_harm(10);
        entry->set_targethp(90);
        // Target 3003 gets no hharm, so a critical flag on it can come from nothing but the entry
        // before it.
        if (target == 2002) entry->set_hharm(5);
        hit.hitBroadcasts().push_back(entry);
    }
    inject(kRoom, C::MSG_ROOM_HIT, hit);
    EXPECT_EQ(damage, (std::vector<std::pair<std::int64_t, bool>>{{2002, true}, {3003, true}}));
    // The targethp of the entry replaces the tank's health as it stands; the harm of 10 is not
    // taken off a second time.
    EXPECT_EQ(room().rmGetTank(3003)->curHealthpoint(), 90);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_BATTLE_DAMAGE_UPDATE), onDamage);
}

// The result may be requested while the room is still running, but once the over broadcast has
// filled rod the request returns false and sends nothing.
TEST_F(RoomModelTest, RoomOverTakesTheSidesAndThenNoOverResultIsAsked) {
    enter(roomOf({1001, 2002}));
    std::vector<std::int64_t> overs;
    Callback<std::int64_t> onOver([&](std::int64_t mvp) { overs.push_back(mvp); });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_BATTLE_OVER), onOver);
    EXPECT_TRUE(room().sevRoomOverResultRequest());
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_OVER_RESULT), 1u);
    protocol::RoomOverBroadcast over;
    over.set_roomid(std::string("r1"));
    // The local player is on team 2, whose score is the blue one, so 7 becomes usScore and 10
    // becomes themScore.
    over.set_redscore(10);
    over.set_bluescore(7);
    auto me = member(1001, 2);
    // The local player's own record in the user list is the source of the experience kept in rod.
    me->set_exp(4321);
    over.users().push_back(me);
    inject(kLogic, C::MSG_ROOM_OVER, over);
    EXPECT_EQ(room().usScore, 7);
    EXPECT_EQ(room().themScore, 10);
    EXPECT_EQ(RoomCaster::roomState, State::OVER);
    // The broadcast names no best player, so the event carries 0.
    EXPECT_EQ(overs, std::vector<std::int64_t>{0});
    ASSERT_TRUE(room().rod);
    EXPECT_EQ(room().rod->exp, 4321);
    EXPECT_FALSE(room().sevRoomOverResultRequest());
    // The count is still the 1 from before the broadcast, which shows that the refused request did
    // not reach the network.
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_OVER_RESULT), 1u);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_BATTLE_OVER), onOver);
}

// Only the legion room's over takes the winning team (the reset keeps the last outcome).
TEST_F(RoomModelTest, ALegionRoomOverTurnsTheWinningTeamIntoTheLocalOutcome) {
    // The plain room has to run first. As winTeam outlives the reset, the 2 left by the legion
    // room would otherwise still be there when the plain room expects 0.
    for (const auto& [roomno, expected] : {std::pair{"teamfight", 0}, {"legionteamfreebattle", 2}}) {
        // Each case needs a full new entry: clean the model, have a room peer up, then assign and
        // request the room again, as SetUp() did for the first time.
        room().rmClean();
        bringRoomUp();
        room().rmDistribute("r1", "scene_desert", roomno, 7);
        room().sevRoomInRequest();
        enter(roomOf({1001, 2002}));
        protocol::RoomOverBroadcast over;
        over.set_roomid(std::string("r1"));
        over.set_winteam(1);  // the local player is on team 2
        inject(kLogic, C::MSG_ROOM_OVER, over);
        EXPECT_EQ(room().winTeam, expected) << roomno;
        // The latest score update is the one to compare, since the earlier case and the entry may
        // have recorded others. Both scores are 0 because the broadcast sets none.
        EXPECT_EQ(scripts->named("LuaRoom.UpdateScore").back(),
                  "LuaRoom.UpdateScore(0, 0, " + std::to_string(expected) + ")");
    }
}

// Both conditions are needed: turret 2001 on the local tank and turret 2501 on another tank start
// nothing, while 2501 on the local tank starts one cooldown.
TEST_F(RoomModelTest, OnlyATemporaryTurretOfTheLocalTankStartsTheWeaponCooldown) {
    enter(roomOf({1001, 2002}));
    int cooldowns = 0;
    Callback<bool> onCooldown([&](bool) { ++cooldowns; });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_WEAPON_CD), onCooldown);
    const auto equip = [&](std::int64_t id, const char* turret) {
        auto t = tank(id);
        t->set_turretEquipno(std::string(turret));
        t->set_turretdrop(0);
        room().rmUpdateTank(t, false, false, false, true);
    };
    // The two cases that must not count run first, so the single cooldown afterwards can be put
    // down to the last call alone.
    equip(1001, "2001");
    equip(2002, "2501");
    EXPECT_EQ(cooldowns, 0);
    equip(1001, "2501");
    EXPECT_EQ(cooldowns, 1);
    EXPECT_EQ(room().rmGetTank(1001)->turretEquipno(), "2501");
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_WEAPON_CD), onCooldown);
}

// A record's shot count reaches the tank's weapon with its drop flag; a charge reaches only the weapons
// of tanks another client fires.
TEST_F(RoomModelTest, ATankRecordsShotsAndChargeReachTheWeapons) {
    enter(roomOf({1001, 2002}));
    roomEntities->entities = {{1001, "tank"}, {2002, "tank"}};
    for (const std::int64_t id : {1001, 2002}) {
        auto t = tank(id);
        t->set_turretEquipno(std::string("2003"));
        t->set_bullet(4);
        t->set_turretdrop(1);
        t->set_fireprepare(1);
        room().rmUpdateTank(t, false, false, true, true);
    }
    // Both tanks get their count of 4, in the order of the updates. Just 2002 gets the charge,
    // because 1001 is the tank this client fires itself.
    EXPECT_EQ(weapons->notes,
              (std::vector<std::string>{"bullets 1001 2003 4 drop 1.000000",
                                        "bullets 2002 2003 4 drop 1.000000", "prepare 2002"}));
    weapons->notes.clear();
    // A count of 0 is set here, while the charge is not set at all; neither may reach the weapon.
    auto none = tank(2002);
    none->set_bullet(0);
    room().rmUpdateTank(none, false, false, true, false);
    EXPECT_TRUE(weapons->notes.empty()) << "no count above 0, no charge";
}

// The update sets x alone. The fields it leaves unset keep the values from the entry, so the
// entity is moved to (9, 2, 3) and not to (9, 0, 0).
TEST_F(RoomModelTest, ABuildingMovesToItsMergedPosition) {
    auto r = roomOf({1001});
    auto b = std::make_shared<protocol::RoomBuilding>();
    b->set_id(-5);
    b->set_x(1);
    b->set_y(2);
    b->set_z(3);
    r->buildings().push_back(b);
    enter(r);
    roomEntities->entities = {{-5, "npc"}};
    auto update = std::make_shared<protocol::RoomBuilding>();
    update->set_id(-5);
    update->set_x(9);
    room().updateRoomBuilding(update);
    EXPECT_EQ(roomEntities->notes.back(), "position -5 9 2 3");
}

// The move points of a move broadcast go to the moving tanks' entities; the local tank, which the
// player drives, takes none.
TEST_F(RoomModelTest, AMoveBroadcastHandsTheOtherTanksMovePointsToTheirEntities) {
    enter(roomOf({1001, 2002}));
    roomEntities->entities = {{1001, "tank"}, {2002, "tank"}};
    // The whole list of notes is compared below, so anything recorded during the entry has to go
    // first.
    roomEntities->notes.clear();
    protocol::RoomMoveBroadcast move;
    for (const std::int64_t id : {1001, 2002}) {
        auto t = std::make_shared<protocol::RoomTank>();
        t->set_id(id);
        for (const std::int64_t time : {5, 6}) {
            auto point = std::make_shared<protocol::RoomTank::RoomMovePoint>();
            point->set_lastMoveTime(time);
            point->set_x(static_cast<float>(time));
            t->movePoint().push_back(point);
        }
        move.tanks().push_back(t);
    }
    inject(kRoom, C::MSG_ROOM_MOVE_BROADCAST, move);
    // Two points were sent for each tank, and the one note names 2002 with its 2 points.
    EXPECT_EQ(roomEntities->notes, std::vector<std::string>{"move points 2002 2"});
}

// An equipment broadcast rebuilds what changed: the chassis it names, a turret other than the worn one
// and a new paint; numbers that changed nothing ask for no rebuild.
TEST_F(RoomModelTest, AnEquipmentBroadcastAsksTheTankToRebuildWhatChanged) {
    auto worn = roomOf({1001, 2002});
    // Index 1 is tank 2002. These numbers are what the first case is compared with.
    worn->tank()[1]->set_chassisEquipno(std::string("1001"));
    worn->tank()[1]->set_turretEquipno(std::string("2001"));
    worn->tank()[1]->set_paintEquipno(std::string("3001"));
    enter(worn);
    roomEntities->entities = {{1001, "tank"}, {2002, "tank"}};
    struct Case {
        // An empty chassis means that the broadcast leaves the field unset, and a null note means
        // that no rebuild is expected.
        const char *chassis, *turret, *paint, *note;
    };
    // The cases build on each other because the room is not reset between them. The first changes
    // the turret from 2001 to 2002, the second finds 2002 already worn and changes chassis and
    // paint, and the third repeats the second's turret and paint, so nothing is left to rebuild.
    // Reordering them changes the expected notes.
    for (const Case& c : {Case{"", "2002", "3001", "models 2002 [] [2002] [] focus"},
                          Case{"1002", "2002", "3002", "models 2002 [1002] [] [3002] focus"},
                          Case{"", "2002", "3002", nullptr}}) {
        roomEntities->notes.clear();
        protocol::RoomEquipBroadcast equip;
        auto t = tank(2002);
        if (*c.chassis) t->set_chassisEquipno(std::string(c.chassis));
        t->set_turretEquipno(std::string(c.turret));
        t->set_paintEquipno(std::string(c.paint));
        equip.set_tank(t);
        inject(kRoom, C::MSG_ROOM_EQUIP, equip);
        // Other notes may be recorded as well, so the rebuild is looked up by its prefix instead
        // of by position.
        const auto models = std::find_if(roomEntities->notes.begin(), roomEntities->notes.end(),
                                         [](const std::string& n) { return n.rfind("models", 0) == 0; });
        if (c.note)
            EXPECT_TRUE(models != roomEntities->notes.end() && *models == c.note) << c.note;
        else
            EXPECT_TRUE(models == roomEntities->notes.end()) << "no rebuild";
    }
}

// The entry without a victim stands first, so a handler that stopped there instead of skipping it
// would lose the real kill behind it.
TEST_F(RoomModelTest, AKillWithoutVictimIsSkippedAndTheOthersApply) {
    enter(roomOf({1001, 2002}));
    std::vector<std::int64_t> kills;
    Callback<RMKillMsg> onKill([&](RMKillMsg k) { kills.push_back(k.killedId); });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_BATTLE_KILL), onKill);
    protocol::RoomKilledBroadcast killed;
    auto empty = std::make_shared<protocol::RoomKilledBroadcast::KilledParam>();
    empty->set_killer(member(1001, 2));
    auto real = std::make_shared<protocol::RoomKilledBroadcast::KilledParam>();
    real->set_killer(member(2002, 1));
    real->set_killed(member(1001, 2));
    killed.killeds() = {empty, real};
    inject(kRoom, C::MSG_ROOM_KILLED, killed);
    EXPECT_EQ(kills, std::vector<std::int64_t>{1001});
    // The real kill has 2002 as killer and the local player as victim, so 2002 becomes the revenge
    // target and the other side gets the point.
    EXPECT_EQ(room().reveageId, 2002);
    EXPECT_EQ(room().themScore, 1);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_BATTLE_KILL), onKill);
}

// The free revives left follow the records that carry them (the entry's, then a kill's), and a record
// without them keeps the count: the kill window offers what the server counts now.
TEST_F(RoomModelTest, TheFreeRevivesLeftFollowTheRecordsThatCarryThem) {
    auto entry = roomOf({1001, 2002});
    // The front user is 1001, the local player.
    entry->user().front()->set_viprelive(2);
    enter(entry);
    ASSERT_EQ(room().rmGetMember(1001)->viprelive(), 2);
    auto kill = std::make_shared<protocol::RoomKilledBroadcast::KilledParam>();
    kill->set_killer(member(2002, 1));
    kill->set_killed(member(1001, 2));
    kill->killed()->set_viprelive(1);
    protocol::RoomKilledBroadcast killed;
    killed.killeds() = {kill};
    inject(kRoom, C::MSG_ROOM_KILLED, killed);
    EXPECT_EQ(room().rmGetMember(1001)->viprelive(), 1);
    protocol::RoomMoveBroadcast move;
    // member() sets an id and a team but no viprelive. An unset field is not a 0, so the merge has
    // to keep the 1 from the kill.
    move.users() = {member(1001, 2)};
    inject(kRoom, C::MSG_ROOM_MOVE_BROADCAST, move);
    EXPECT_EQ(room().rmGetMember(1001)->viprelive(), 1);
}

// The unknown id 5005 turns up four times, twice in each of two broadcasts, yet it is asked for
// once, since an answer may still be on its way.
TEST_F(RoomModelTest, UnknownMembersAreAskedForOncePerRoom) {
    enter(roomOf({1001}));
    protocol::RoomMoveBroadcast move;
    move.tanks() = {tank(5005), tank(5005)};
    inject(kRoom, C::MSG_ROOM_MOVE_BROADCAST, move);
    inject(kRoom, C::MSG_ROOM_MOVE_BROADCAST, move);
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_USER_INFO), 1u);
    EXPECT_EQ(peer.last<protocol::RoomUserInfoRequest>(C::MSG_ROOM_USER_INFO)->params()->guid(), 5005);
}

// The same message is sent from both peers, so the sender alone makes the difference: from the
// logic peer it changes nothing, from the room peer it ends the stay.
TEST_F(RoomModelTest, RoomBroadcastsFromTheLogicPeerAreDropped) {
    enter(roomOf({1001}));
    protocol::RoomOutBroadcast out;
    out.set_userid(1001);
    out.set_roomid(std::string("r1"));
    inject(kLogic, C::MSG_ROOM_OUT_BROADCAST, out);
    EXPECT_EQ(RoomCaster::roomState, State::IN);
    inject(kRoom, C::MSG_ROOM_OUT_BROADCAST, out);  // the local player leaves
    EXPECT_EQ(RoomCaster::roomState, State::NONE);
    // The id of the room just left is remembered as invalid, and the flow is sent back to the
    // garage frame.
    EXPECT_EQ(RoomCaster::invalidRoomId, "r1");
    EXPECT_EQ(flow->frames.back(), "gf_garage");
}

}  // namespace
}  // namespace game
