/*
 * Keeps the client's copy of a battle room (members, tanks, triggers, buildings, scores) in step
 * with the server. Whole snapshots come in through rmNew, rmUpdate or rmRestart, each of which
 * runs checkRoom before touching any state; smaller changes go through the update, enter and leave
 * methods. These merge the incoming record into the stored one, then tell the entities, the Lua
 * scripts and the event listeners. Records are keyed by id, with a member and its tank sharing one
 * id, and an update for an unknown id leads to a request for that user instead of a merge. A
 * record must therefore be stored before its update method is called.
 */
#include <algorithm>
#include <set>

#include "base/Errors.h"
#include "data/DataAccessor.h"
#include "data/DataNpc.h"
#include "net/Player.h"
#include "net/ResponseDecode.h"
#include "protocol/room/BattleWinReceives.h"
#include "protocol/room/RoomRecordMerge.h"
#include "protocol/room/TeamSides.h"
#include "protocol/room/room_entry.h"
#include "protocol/room/room_records.h"
#include "protocol/room/room_snapshot.h"
#include "protocol/room/room_tank.h"
#include "protocol/room/room_user.h"
#include "services/room_team/RoomCaster.h"
#include "services/room_team/RoomNet.h"
#include "services/room_team/RoomScripts.h"
#include "services/room_team/RoomTeamServices.h"

namespace game {

using C = protocol::Commands;
using namespace roomnet;
using protocol::TeamSides;

// Throws on a snapshot the rest of the code could not handle, and does so before anything is
// changed. Later loops rely on it: they dereference members and tanks without a null test and
// expect a member for each tank. A member without a tank is allowed.
void RoomCaster::checkRoom(const protocol::Room& room) {
    std::set<std::int64_t> ids;
    for (const auto& user : room.user()) {
        if (!user) throw MalformedInputError("the room lists an empty member");
        if (!ids.insert(user->id()).second)
            throw MalformedInputError("the room lists member " + std::to_string(user->id()) + " twice");
    }
    for (const auto& tank : room.tank()) {
        if (!tank || !ids.count(tank->id()))
            throw MalformedInputError("the room has a tank without its member" +
                                      (tank ? " (" + std::to_string(tank->id()) + ")" : std::string()));
    }
}

// Also clears what an earlier snapshot left: a mode the room does not have is stored as null.
// updateRoomCaptures needs the capture record kept here.
void RoomCaster::storeModeRecords(const protocol::Room& room) {
    roomTeamFlag = room.teamflag();
    roomTeamFreeBattle = room.teamfreebattle();
    roomTeamCaptureBattle = room.teamcapturebattle();
    roomTeamLegionBattle = room.legionbattle();
}

// Turns the red and blue scores into own and opposing ones from the local player's stored team, so
// rmNew fills users first. Scores start at zero and stay there for a room with none of the three
// modes. Flag counts are kept apart, per team.
void RoomCaster::applySideScores(const protocol::Room& room) {
    usScore = themScore = 0;
    const auto take = [this](std::int32_t red, std::int32_t blue, std::int64_t t) {
        usScore = TeamSides::own(red, blue, t);
        themScore = TeamSides::other(red, blue, t);
    };
    if (const auto& free = room.teamfreebattle())
        take(free->scoreRed(), free->scoreBlue(), getMemberTeamId(localUserId()));
    if (const auto& capture = room.teamcapturebattle())
        take(capture->scoreRed(), capture->scoreBlue(), RumGetPlayerTeamId());
    if (const auto& legion = room.legionbattle()) {
        const std::int64_t t = RumGetPlayerTeamId();
        take(legion->scoreRed(), legion->scoreBlue(), t);
        // winTeam is left alone unless the server named a winner, since an unset field would
        // otherwise pass for a result.
        if (legion->winteamSpecified()) winTeam = TeamSides::result(legion->winteam(), t);
    }
}

// Builds the room from a first snapshot. Unlike rmUpdate it compares nothing with earlier state:
// each member, tank, trigger and building is stored and announced as it comes.
// EVT_ROOM_INIT_FINISHED goes out last, when listeners can read the complete room.
void RoomCaster::rmNew(const std::shared_ptr<protocol::Room>& room) {
    checkRoom(*room);
    auto& recorder = need<RoomBattleRecorder>();
    scripts_->call("LuaRoom.Start", {LuaValue(roomno_), LuaValue(sceneId)});
    scripts_->call("LuaRoom.SetLastRoomId", {LuaValue(room->id())});
    recorder.Start();
    mvpUserId = 0;
    rrlist_.clear();
    roomserver = room->server();
    roomStartTime = room->starttime();
    roomEndTime = room->endtime();
    if (const auto& flag = room->teamflag()) {
        _team1FlagCount = flag->scoreRed();
        _team2FlagCount = flag->scoreBlue();
    }
    for (const auto& member : room->user()) {
        recorder.RecordBeforeBattleScore(member->id(), member->termscore());
        // Stored first because updateRoomUser looks the member up by id and returns early when it
        // finds none.
        users.set(member->id(), member);
        updateRoomUser(member);
    }
    for (const auto& tank : room->tank()) {
        tanks.set(tank->id(), tank);
        rmUpdateTank(tank, true, true, false, false);
        // The member lookup cannot come back empty: checkRoom has made sure each tank has its
        // member, and the loop above has stored them all.
        broadcast(GameEvents::EVT_BATTLE_CREAT_FRONT_TANK, false, tank, users.get(tank->id())->controlby());
    }
    for (const auto& trigger : room->trigger()) rmTriggerAdd(trigger);
    const std::vector<std::string> blood =
        room->bossbattle() ? room->bossbattle()->blood() : std::vector<std::string>{};
    // Announced directly and not through rmBuildingEnter, because that method passes an empty
    // blood list and the boss battle's list has to go along here.
    for (const auto& b : room->buildings()) {
        building.set(b->id(), b);
        scripts_->call("LuaRoom.UpdateRoomBuilding", {LuaValue(b)});
        broadcast(GameEvents::EVT_BATTLE_BUILDING_ENTER, false, b, blood);
    }
    storeModeRecords(*room);
    applySideScores(*room);
    reveageId = 0;
    roomTeamRes = room->teamres();
    // Set once the records are in place. sevRoomUserInfoRequest sends nothing in any other state.
    roomState = RoomState::IN;
    need<RoomFlow>().gc(true, true, 1.0f);
    isShowWinReward = false;
    // An end time of 0 means none has been given, so the battle is not started yet; rmUpdate uses
    // the same test.
    if (roomEndTime != 0) SetStart();
    scripts_->call("LuaRoom.UpdateScore", {LuaValue(usScore), LuaValue(themScore)});
    broadcast(GameEvents::EVT_ROOM_INIT_FINISHED, false);
}

// Brings the stored room in line with a later snapshot by working out the differences, so that
// entities already on the field are kept. With members 1, 2, 3 stored and 2, 3, 4 in the snapshot,
// 1 leaves, 4 enters, and 2 and 3 are updated in place.
void RoomCaster::rmUpdate(const std::shared_ptr<protocol::Room>& room) {
    checkRoom(*room);
    auto& entities = need<RoomEntities>();
    roomserver = room->server();
    roomStartTime = room->starttime();
    roomEndTime = room->endtime();
    storeModeRecords(*room);
    reveageId = 0;
    roomTeamRes = room->teamres();
    if (const auto& flag = room->teamflag()) {
        _team1FlagCount = flag->scoreRed();
        _team2FlagCount = flag->scoreBlue();
    }
    applySideScores(*room);

    const std::int64_t me = localUserId();
    struct MemberInfo {
        std::shared_ptr<protocol::RoomUser> user;
        std::shared_ptr<protocol::RoomTank> tank;
    };
    RoomRecordMap<std::int64_t, MemberInfo> infos;
    // leaving starts with every stored member and loses each one the snapshot names; what remains
    // has gone.
    std::vector<std::int64_t> leaving = users.ids(), existing, fresh;
    for (const auto& u : room->user()) {
        infos.set(u->id(), std::make_shared<MemberInfo>(MemberInfo{u, nullptr}));
        const std::string local = u->id() == me ? "True" : "False";
        if (users.contains(u->id())) {
            log("update info.user.id = " + local);
            existing.push_back(u->id());
        } else {
            log("new info.user.id = " + local);
            fresh.push_back(u->id());
        }
        std::erase(leaving, u->id());
    }
    for (const auto& t : room->tank()) {
        if (auto info = infos.get(t->id()))
            info->tank = t;
        else
            log("miss tank id " + std::to_string(t->id()));
    }
    for (const std::int64_t id : leaving) rmMemberLeave(id, true);
    for (const std::int64_t id : fresh) {
        const auto info = infos.get(id);
        // The tank may be null, as a member can be listed without one.
        rmMemberEnter(info->user, info->tank);
    }
    for (const std::int64_t id : existing) {
        const auto info = infos.get(id);
        if (const auto stored = users.get(id)) {
            log("id = " + std::to_string(id) + " controlby = " + std::to_string(stored->controlby()) +
                " Player.instance.user.id = " + std::to_string(me));
            // A computer tank steered by another client must not have its AI running here as well,
            // or two clients would drive it.
            if (stored->controlby() != me && entities.hasEntity(id) && entities.entityType(id) == "aitank")
                entities.disableAI(id);
        }
        updateRoomUser(info->user);
        // Tested before rmUpdateTank, whose merge overwrites the stored zero health that marks the
        // tank as destroyed.
        if (const auto tank = tanks.get(id); tank && tank->curHealthpoint() == 0 && info->tank)
            rmTankBorn(info->tank->id(), info->tank);
        if (info->tank) {
            // The local player's own tank ignores the server's move points, since its movement is
            // driven on this client.
            const bool own = Player::current() && info->tank->id() == Player::current()->getPlayerEntityId();
            rmUpdateTank(info->tank, own, false, false, true);
        }
    }
    // The ids are copied before the new triggers are added. Those missing from the snapshot are
    // removed afterwards: with a and b stored and b and c sent, b is refreshed, c added and a
    // removed.
    const auto oldTriggers = triggers.ids();
    std::set<std::string> listed;
    for (const auto& t : room->trigger()) {
        listed.insert(t->id());
        rmTriggerAdd(t);
    }
    for (const auto& id : oldTriggers)
        if (!listed.count(id)) rmTriggerRemove(id, 0);
    // A snapshot without buildings leaves the stored ones untouched; it is not read as all of them
    // being gone.
    if (!room->buildings().empty()) {
        const auto oldBuildings = building.ids();
        std::set<std::int64_t> present;
        for (const auto& b : room->buildings()) {
            present.insert(b->id());
            if (building.contains(b->id()))
                updateRoomBuilding(b);
            else
                rmBuildingEnter(b);
        }
        for (const std::int64_t id : oldBuildings) {
            if (present.count(id)) continue;
            const auto stored = building.get(id);
            stored->set_curHealthpoint(0);
            updateRoomBuilding(stored);
        }
    }
    roomState = RoomState::IN;
    if (roomEndTime != 0) SetStart();
    scripts_->call("LuaRoom.UpdateScore", {LuaValue(usScore), LuaValue(themScore)});
    broadcast(GameEvents::EVT_BATTLE_INFO_RESET, false);
}

// Refills the room for another round. It raises no tank creation events, unlike rmNew, and sets
// both side scores to zero whatever the mode records hold.
void RoomCaster::rmRestart(const std::shared_ptr<protocol::Room>& room) {
    checkRoom(*room);
    users.clear();
    tanks.clear();
    // With the old triggers gone, rmTriggerAdd sees the incoming ones as new and announces them,
    // even when an id was used in the round before.
    triggers.clear();
    if (const auto& flag = room->teamflag()) {
        _team1FlagCount = flag->scoreRed();
        _team2FlagCount = flag->scoreBlue();
    }
    roomserver = room->server();
    roomStartTime = room->starttime();
    roomEndTime = room->endtime();
    for (const auto& member : room->user()) {
        users.set(member->id(), member);
        updateRoomUser(member);
    }
    for (const auto& tank : room->tank()) {
        tanks.set(tank->id(), tank);
        rmUpdateTank(tank, true, true, false, false);
    }
    for (const auto& trigger : room->trigger()) rmTriggerAdd(trigger);
    storeModeRecords(*room);
    usScore = themScore = 0;
    roomTeamRes = room->teamres();
    isShowWinReward = false;
}

// Merges a possibly partial member record into the stored one and reports what it carried. The
// Specified tests tell a field that was sent as 0 from one that was left out, so a partial record
// does not wipe the recorder's figures.
void RoomCaster::updateRoomUser(const std::shared_ptr<protocol::RoomUser>& rmUser) {
    if (!rmUser) return;
    const auto stored = users.get(rmUser->id());
    if (!stored) {
        sevRoomUserInfoRequest(rmUser->id());
        return;
    }
    const protocol::RoomUser& u = *rmUser;
    protocol::RoomRecordMerge::user(*stored, u);
    // The free revives left follow the server's count, so the kill window never offers one the server
    // no longer gives (nor a price it would not charge).
    if (u.vipreliveSpecified()) stored->set_viprelive(u.viprelive());
    const bool local = Player::current() && Player::current()->user && u.id() == localUserId();
    bool r = false;
    // Run once for each of assist, kill and killed that was sent. A record with both kill and
    // assist gives the local player two score events, yet the flag it sets leads to a single rank
    // event at the end.
    const auto score = [&] {
        if (local) broadcast(GameEvents::EVT_SCORE_UPDATE, true);
        r = true;
    };
    auto& recorder = need<RoomBattleRecorder>();
    if (u.assistSpecified()) {
        score();
        // The three numbers are kill, killed and assist; -1 fills the places this field says
        // nothing about.
        recorder.RecordKDANow(u.id(), -1, -1, u.assist());
    }
    if (u.harmSpecified()) recorder.RecordHarmNow(u.id(), u.harm());
    if (u.killSpecified()) {
        score();
        recorder.RecordKDANow(u.id(), u.kill(), -1, -1);
    }
    if (u.killedSpecified()) {
        score();
        recorder.RecordKDANow(u.id(), -1, u.killed(), -1);
    }
    // Contribution and reward affect the ranking without being part of the score, so only the rank
    // event follows.
    if (u.contributeSpecified() || u.reward()) r = true;
    if (u.killbloodSpecified()) {
        recorder.RecordDPSNow(u.id(), u.killblood());
        broadcast(GameEvents::EVT_BATTLE_KILLBLOOD_UPDATE, false);
    }
    if (u.robcrystalSpecified())
        broadcast(GameEvents::EVT_BATTLE_PICK_DD_CHANGED, false, u.id(), u.robcrystal(),
                  std::string("crystal"));
    if (u.robdollarSpecified())
        broadcast(GameEvents::EVT_BATTLE_PICK_DD_CHANGED, false, u.id(), u.robdollar(),
                  std::string("dollar"));
    if (r) broadcast(GameEvents::EVT_BATTLE_RANK_UPDATE, false);
    scripts_->call("LuaRoom.UpdateRoomUser", {LuaValue(stored)});
}

// Merges a tank record and passes the result to its entity, if there is one. The flags pick the
// parts that count: move points and buffs can be ignored, while bullets and equipment (updatePD)
// have to be asked for. An unknown tank is not stored; its user is requested from the server
// instead.
void RoomCaster::rmUpdateTank(const std::shared_ptr<protocol::RoomTank>& rmTank, bool isIgnoreMovePoint,
                              bool isIgnoreBuff, bool updateBulletCount, bool updatePD) {
    if (!rmTank) return;
    const auto stored = tanks.get(rmTank->id());
    if (!stored) {
        sevRoomUserInfoRequest(rmTank->id());
        return;
    }
    auto& weapons = need<RoomFireControl>();
    auto& entities = need<RoomEntities>();
    const std::int64_t id = stored->id();
    const bool local = Player::current() && Player::current()->user && id == localUserId();
    const bool entity = entities.hasEntity(id);
    if (!isIgnoreBuff)
        log("rmUpdateTank ************* id = " + std::to_string(id) +
            " buff count = " + std::to_string(rmTank->buffs().size()));
    // Engine states concern only the local player's tank and go straight to the scripts, one call
    // for each state.
    if (local && rmTank->tankengine())
        for (const auto& state : rmTank->tankengine()->engineState())
            if (state)
                scripts_->call("LuaRoom.UpdatePlayerTankEngine",
                               {LuaValue(state->id()), LuaValue(state->state()), LuaValue(state->endtime())});
    // Worked out before the merge, after which the stored and incoming turrets could no longer be
    // told apart.
    const bool turretChange =
        updatePD && !rmTank->turretEquipno().empty() && rmTank->turretEquipno() != stored->turretEquipno();
    // The numbers the tank's models follow; an empty one is unchanged.
    const std::string chassis = updatePD ? rmTank->chassisEquipno() : std::string();
    const std::string turret = turretChange ? rmTank->turretEquipno() : std::string();
    // Paint is compared even when updatePD is false, so a repaint shows up on an ordinary update
    // too.
    const std::string paint =
        rmTank->paintEquipno() != stored->paintEquipno() ? rmTank->paintEquipno() : std::string();
    const auto change = protocol::RoomRecordMerge::tank(
        *stored, *rmTank, {.buffs = !isIgnoreBuff, .equipment = updatePD, .bullets = updateBulletCount});
    using protocol::BattleWinReceives;
    if (turretChange && local && BattleWinReceives::isTemporaryWeapon(rmTank->turretEquipno()) &&
        rmTank->turretdrop() == 0)
        broadcast(GameEvents::EVT_WEAPON_CD, false, true);
    // Sent only when current health was part of the update, but with both values read from the
    // merged record, because the maximum may have been left out.
    if (rmTank->curHealthpointSpecified())
        broadcast(GameEvents::EVT_BATTLE_BLOOD_UPDATE, true, rmTank->id(), stored->curHealthpoint(),
                  stored->healthpoint());
    // An unset turretdrop is passed as nullopt, so that it is not taken for a real value of 0.
    if (change.bulletsApplied && entity)
        weapons.resetBulletCount(
            id, stored->turretEquipno(), stored->bullet(),
            rmTank->turretdropSpecified() ? std::optional<float>(rmTank->turretdrop()) : std::nullopt);
    if (change.bulletsApplied && local && BattleWinReceives::isTemporaryWeapon(rmTank->turretEquipno()) &&
        rmTank->turretdrop() == 0)
        broadcast(GameEvents::EVT_WEAPON_CD, false, true);
    // Shows another tank getting ready to fire. The local player's own tank is included only when
    // a different, nonzero controller steers it: with local user 7, a controller of 0 or 7 is
    // skipped and 9 goes through.
    if (rmTank->fireprepareSpecified() && rmTank->fireprepare() != 0 && users.contains(id)) {
        const std::int64_t controller = users.get(id)->controlby();
        if ((!local || (controller != 0 && controller != localUserId())) && entity)
            weapons.clientFirePrepare(id);
    }
    if (entity) {
        entities.onUpdateTank(id, stored);
        // The record's move points go to the entity's movement; the stored record keeps none.
        if (!isIgnoreMovePoint) entities.addMovePoints(id, rmTank);
        if (!chassis.empty() || !turret.empty() || !paint.empty())
            entities.tnkUpdateTankPD(id, chassis, turret, paint, updateBulletCount);
    }
    scripts_->call("LuaRoom.UpdateRoomTank", {LuaValue(stored)});
}

void RoomCaster::rmUpdateTanks(const std::vector<std::shared_ptr<protocol::RoomTank>>& rmTanks,
                               bool isIgnoreBuff, bool isUpdateBulletCount, bool isUpdatePD) {
    // Without a room id there is no battle to update, so late records are dropped.
    if (!roomId || roomId->empty()) return;
    for (const auto& tank : rmTanks)
        if (tank)
            rmUpdateTank(tank, tank->id() == localUserId(), isIgnoreBuff, isUpdateBulletCount, isUpdatePD);
}

// Stores a member and, when given, its tank, replacing earlier records with the same id. A member
// already known is refreshed without EVT_BATTLE_ENTER, so listeners do not bring the same player
// in twice.
void RoomCaster::rmMemberEnter(const std::shared_ptr<protocol::RoomUser>& rmUser,
                               const std::shared_ptr<protocol::RoomTank>& rmTank) {
    if (!roomId || roomId->empty() || !rmUser) return;
    const bool known = users.contains(rmUser->id());
    users.set(rmUser->id(), rmUser);
    if (rmTank) tanks.set(rmTank->id(), rmTank);
    scripts_->call("LuaRoom.MemberEnter", {LuaValue(rmUser), LuaValue(rmTank)});
    need<RoomBattleRecorder>().RecordBeforeBattleScore(rmUser->id(), rmUser->termscore());
    if (!known) broadcast(GameEvents::EVT_BATTLE_ENTER, false, rmTank, rmUser->controlby());
}

// Another member's leaving removes its records and entity. The local player's leaving ends the
// whole battle: the room is cleaned and the garage frame loaded.
void RoomCaster::rmMemberLeave(std::int64_t uId, bool showMsg) {
    if (!roomId || roomId->empty()) return;
    log("member leave id = " + std::to_string(uId));
    scripts_->call("LuaRoom.MemberLeave", {LuaValue(uId)});
    if (uId != localUserId()) {
        // The message carries the member's record, so it has to be sent before the erase below.
        if (showMsg)
            if (const auto member = users.get(uId))
                broadcast(GameEvents::EVT_BATTLE_LEAVE_MSG, false, member);
        users.erase(uId);
        tanks.erase(uId);
        need<RoomEntities>().destroyEntity(uId);
        broadcast(GameEvents::EVT_BATTLE_LEAVE, false, uId);
        return;
    }
    invalidRoomId = *roomId;
    need<RoomInventory>().itmBattleOutLeave();
    broadcast(GameEvents::EVT_BATTLE_CLEAN, false);
    rmClean();
    need<RoomFlow>().loadFrame("gf_garage");
}

// Brings a destroyed tank back by initialising its existing entity from the new record. The stored
// record is not changed here; in rmUpdate, rmUpdateTank does that next. Only the local player's
// rebirth closes windows and plays the sound.
void RoomCaster::rmTankBorn(std::int64_t id, const std::shared_ptr<protocol::RoomTank>& newTank) {
    const auto stored = tanks.get(id);
    auto& entities = need<RoomEntities>();
    if (!stored || !entities.hasEntity(stored->id())) return;
    entities.onInit(stored->id(), newTank);
    broadcast(GameEvents::EVT_BATTLE_BORN, true, stored->id());
    if (stored->id() == localUserId()) {
        need<RoomScreens>().closeWindow("", false);
        broadcast(GameEvents::EVT_UI_LOCK_SHOW, true);
        need<RoomBattle>().playBattleSound("room_born01");
    }
}

// Asks the server about a member that some update named but the client does not hold. Several
// updates can name the same unknown id in quick succession, so a guid already in
// requestRoomUserMap is not asked for again.
void RoomCaster::sevRoomUserInfoRequest(std::int64_t guid) {
    if (roomState != RoomState::IN) return;
    if (std::find(requestRoomUserMap.begin(), requestRoomUserMap.end(), guid) != requestRoomUserMap.end())
        return;
    requestRoomUserMap.push_back(guid);
    log("<---sevRoomInfoRequest: guid = " + std::to_string(guid));
    auto request = std::make_shared<protocol::RoomUserInfoRequest>();
    request->set_requestBase(envelope(C::MSG_ROOM_USER_INFO));
    auto params = std::make_shared<protocol::RoomUserInfoRequest::Params>();
    params->set_roomid(roomId.value_or(""));
    params->set_guid(guid);
    request->set_params(params);
    send(C::MSG_ROOM_USER_INFO, request);
}

void RoomCaster::sevRoomUserInfoResponse(const std::optional<Bytes>& data) {
    if (!isValidRoomState()) return;
    log("--->sevRoomUserInfoResponse");
    const auto response = decodeBody<protocol::RoomUserInfoResponse>(data);
    if (!response->user()) return;
    const std::int64_t id = response->user()->id();
    // Only users this client has asked about are let in; any other answer is ignored.
    if (std::find(requestRoomUserMap.begin(), requestRoomUserMap.end(), id) != requestRoomUserMap.end())
        rmMemberEnter(response->user(), response->tank());
}

void RoomCaster::rmBuildingEnter(const std::shared_ptr<protocol::RoomBuilding>& b) {
    // The first record wins: a building announced again keeps its stored state, and changes to it
    // have to come through updateRoomBuilding.
    if (!b || building.contains(b->id())) return;
    building.set(b->id(), b);
    broadcast(GameEvents::EVT_BATTLE_BUILDING_ENTER, false, b, std::vector<std::string>{});
}

// Merges into the stored building and passes on only what changed: angle and position to the
// entity, health as an event. A building that was never entered is ignored, with no request to the
// server as there is for tanks.
void RoomCaster::updateRoomBuilding(const std::shared_ptr<protocol::RoomBuilding>& rmBoss) {
    if (!rmBoss) return;
    const auto stored = building.get(rmBoss->id());
    if (!stored) return;
    auto& entities = need<RoomEntities>();
    const auto change = protocol::RoomRecordMerge::building(*stored, *rmBoss);
    const std::int64_t id = stored->id();
    if (change.angle && entities.hasEntity(id)) entities.setDirectionY(id, stored->angle());
    if (change.health)
        broadcast(GameEvents::EVT_BATTLE_BLOOD_UPDATE, true, id, stored->curHealthpoint(),
                  stored->healthpoint());
    // The merged record's position: a partial update keeps the coordinates it leaves out.
    if (change.position && entities.hasEntity(id))
        entities.setPosition(id, stored->x(), stored->y(), stored->z());
    scripts_->call("LuaRoom.UpdateRoomBuilding", {LuaValue(stored)});
    broadcast(GameEvents::EVT_ROOM_NPC_INFO_UPDATE, false, id);
}

// A trigger sent again replaces its record and reaches the scripts, but the event is kept for new
// ids so that nothing is placed twice.
void RoomCaster::rmTriggerAdd(const std::shared_ptr<protocol::RoomTrigger>& t) {
    if (!t) return;
    const bool known = triggers.contains(t->id());
    triggers.set(t->id(), t);
    scripts_->call("LuaRoom.AddTriggers", {LuaValue(t)});
    if (!known) broadcast(GameEvents::EVT_BATTLE_TRIGGER_ADD, true, t);
}

void RoomCaster::rmTriggerRemove(const std::string& rmTriggerId, std::int64_t) {
    // The result of the erase doubles as the existence test, so removing an unknown or already
    // removed trigger stays silent.
    if (!triggers.erase(rmTriggerId)) return;
    scripts_->call("LuaRoom.RemoveTriggers", {LuaValue(rmTriggerId)});
    broadcast(GameEvents::EVT_BATTLE_TRIGGER_REMOVE, true, rmTriggerId);
}

// Only points already in the stored capture record are updated; an id it does not hold is skipped
// and not added.
void RoomCaster::updateRoomCaptures(const std::vector<std::shared_ptr<protocol::RoomCapture>>& rmCaptures) {
    if (rmCaptures.empty() || !roomTeamCaptureBattle) return;
    for (const auto& fresh : rmCaptures) {
        if (!fresh) continue;
        for (const auto& cur : roomTeamCaptureBattle->capture()) {
            if (cur && cur->id() == fresh->id()) {
                updateRoomCapture(*cur, *fresh);
                break;
            }
        }
    }
}

// Events name the side by team number, 2 for blue and 1 for red. If the blue tank count changes to
// 3, the count event carries 2 and 3. Each event depends on what the merge reports as changed, so
// a repeated message is quiet.
void RoomCaster::updateRoomCapture(protocol::RoomCapture& cur, const protocol::RoomCapture& fresh) {
    const auto change = protocol::RoomRecordMerge::capturePoint(cur, fresh);
    using E = GameEvents;
    if (change.blueScore) broadcast(E::EVT_MOD_CAPTURE_SCORE_CHANGED, false, std::int64_t{2});
    if (change.redScore) broadcast(E::EVT_MOD_CAPTURE_SCORE_CHANGED, false, std::int64_t{1});
    if (change.blueNum)
        broadcast(E::EVT_MOD_CAPTURE_AREATANKCOUNTCHANGED, false, std::int64_t{2}, fresh.bluenum());
    if (change.redNum)
        broadcast(E::EVT_MOD_CAPTURE_AREATANKCOUNTCHANGED, false, std::int64_t{1}, fresh.rednum());
    if (change.team)
        broadcast(E::EVT_MOD_CAPTURE_AREA_UPDATE, false, fresh.id().value_or(""), fresh.teamid(),
                  std::string(), true);
}

// Takes over the computer tanks a former controller steered, when the server has picked this
// client for it. If user 7 goes and local user 9 is named, members with controlby 7 switch to 9
// and their AI starts here. Members with controlby 0 or less are never taken over, nor are those
// without an entity.
void RoomCaster::changeAIControl(std::int64_t oldControlerID, std::int64_t newControlerID) {
    if (!isValidRoomState() || newControlerID != localUserId()) return;
    auto& entities = need<RoomEntities>();
    for (const std::int64_t id : users.ids()) {
        const auto member = users.get(id);
        if (!member || member->controlby() <= 0 || member->controlby() != oldControlerID) continue;
        if (!entities.hasEntity(id)) continue;
        member->set_controlby(newControlerID);
        entities.activeAI(id);
    }
}

void RoomCaster::sevRoomOutBroadcast(const std::optional<Bytes>& data) {
    if (!isValidRoomState()) return;
    log("--->sevRoomOutBroadcast");
    const auto message = decodeBody<protocol::RoomOutBroadcast>(data);
    if (message->roomid() != roomId) return;
    rmMemberLeave(message->userid(), true);
    // Control is handed over after the leaver's records are gone. If the leaver was the local
    // player, rmMemberLeave has cleaned the room, which is why changeAIControl checks the room
    // state again.
    changeAIControl(message->userid(), message->control());
}

void RoomCaster::sevRoomSetAIControl(const std::optional<Bytes>& data) {
    if (!isValidRoomState()) return;
    log("--->sevRoomSetAIControl");
    const auto message = decodeBody<protocol::RoomSetAIControl>(data);
    if (message->roomid() == roomId) changeAIControl(message->userid(), message->control());
}

// Looks among the members first, then among the buildings, whose names come from the NPC table. An
// id found in neither, or a missing table, gives an empty string.
std::string RoomCaster::getMemberName(std::int64_t guid) const {
    if (const auto member = users.get(guid)) return member->name();
    if (const auto b = building.get(guid)) {
        const auto npcs = DataAccessor::instance().npcGetData();
        if (npcs) return npcs->npcGetName(b->buildingno()).value_or("");
    }
    return {};
}

std::int32_t RoomCaster::getMemberLv(std::int64_t guid) const {
    const auto member = users.get(guid);
    return member ? member->lv() : 0;
}

// -1 stands for an unknown member, and SetScore and RumGetOtherTeamId build on that value.
std::int64_t RoomCaster::getMemberTeamId(std::int64_t guid) const {
    const auto member = users.get(guid);
    return member ? member->teamid() : -1;
}

std::int64_t RoomCaster::RumGetPlayerTeamId() const {
    return getMemberTeamId(localUserId());
}

// Returns the team of the first member who is not on the local player's side, or -1 while only one
// side is present.
std::int64_t RoomCaster::RumGetOtherTeamId() const {
    const std::int64_t mine = RumGetPlayerTeamId();
    for (const auto& [id, member] : users.entries())
        if (member->teamid() != mine) return member->teamid();
    return -1;
}

// Counts a kill for the killer's side. Killing oneself scores nothing, and neither does a kill
// where either team is unknown. With the local player on team 1, a killer from team 1 raises
// usScore and one from team 2 raises themScore.
void RoomCaster::SetScore(std::int64_t killerID, std::int64_t killedID) {
    if (killerID == killedID) return;
    const std::int64_t p = RumGetPlayerTeamId(), k = RumGetKillerTeamId(killerID);
    if (p == -1 || k == -1) return;
    if (p == k)
        ++usScore;
    else
        ++themScore;
}

std::int32_t RoomCaster::RumGetTeamFlags(std::int64_t teamId) const {
    return teamId == 1 ? _team1FlagCount : teamId == 2 ? _team2FlagCount : 0;
}

// Team 0 selects every member. Sorting puts more kills first and, on equal kills, fewer deaths:
// 5/2, 3/0 and 5/1 become 5/1, 5/2, 3/0. Members equal in both may come out in any order.
std::vector<std::shared_ptr<protocol::RoomUser>> RoomCaster::RumGetPopUser(std::int64_t team,
                                                                           bool isSort) const {
    std::vector<std::shared_ptr<protocol::RoomUser>> out;
    for (const auto& [id, member] : users.entries())
        if (team == 0 || member->teamid() == team) out.push_back(member);
    if (isSort)
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
            return a->kill() != b->kill() ? a->kill() > b->kill() : a->killed() < b->killed();
        });
    return out;
}

}  // namespace game
