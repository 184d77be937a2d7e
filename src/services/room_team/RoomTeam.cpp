/*
 * Joins the room and team services of one player and routes server replies to them. The maker
 * creates the pair, and bind registers a handler per command with the network service. When a
 * reply arrives, the handler looks up the current player, gets that player's pair through of, and
 * passes the raw body to the one member function it was made for. No handler holds a service, so
 * the bindings stay usable when the player changes.
 */
#include "services/room_team/RoomTeam.h"

#include <algorithm>

#include "net/GameNet.h"
#include "net/Player.h"
#include "protocol/codec/commands.h"
#include "services/room_team/RoomScripts.h"

namespace game {

// The team is declared before the room and so is built first, which lets the room's constructor
// take it. The team can learn of the room only afterwards, hence setRoom in the body; until then
// its room pointer must not be relied on. Destruction runs the other way, room first.
RoomTeam::RoomTeam(std::shared_ptr<RoomScripts> scripts) : team(scripts), room(scripts, team) {
    team.setRoom(room);
}

// The cast gives null when the player holds another implementation of the modules, so callers test
// a single result for both cases.
RoomTeam* RoomTeam::of(Player* player) {
    return player ? dynamic_cast<RoomTeam*>(&player->roomTeam()) : nullptr;
}

// The list is filled by the join broadcast and loses an id when that member leaves or the team is
// cleaned.
bool RoomTeam::inSuccessList(std::int64_t guid) const {
    return std::find(team.successlist.begin(), team.successlist.end(), guid) != team.successlist.end();
}

// Without scripts given, the shared Lua ones are used, so the stored pointer is set in either
// case.
RoomTeamMaker::RoomTeamMaker(std::shared_ptr<RoomScripts> scripts)
    : scripts_(scripts ? std::move(scripts) : RoomScripts::lua()) {}

// Each call makes a new pair with its own team and room state; the script object is shared between
// them.
std::unique_ptr<RoomTeamModules> RoomTeamMaker::create() {
    return std::make_unique<RoomTeam>(scripts_);
}

namespace {

using Data = std::optional<Bytes>;

// The method is a template argument, not a captured value, so the lambda needs no state and one is
// generated per method.
template <auto Method>
void bindRoom(GameNet& net, protocol::Commands cmd) {
    net.bindResponseHandler(cmd, [](const Data& d) {
        // The player is looked up on arrival, not at binding. A reply that comes when nobody is
        // logged in is dropped without being decoded.
        if (RoomTeam* services = RoomTeam::of(Player::current())) (services->room.*Method)(d);
    });
}

// Same scheme as bindRoom, with the team service as the target.
template <auto Method>
void bindTeam(GameNet& net, protocol::Commands cmd) {
    net.bindResponseHandler(cmd, [](const Data& d) {
        if (RoomTeam* services = RoomTeam::of(Player::current())) (services->team.*Method)(d);
    });
}

}  // namespace

// Static, as it needs no existing pair: it can run before a player is there. A new reply needs its
// line here, or its handler is not reached through the dispatch.
void RoomTeam::bind(GameNet& net) {
    using C = protocol::Commands;
    using R = RoomCaster;
    using T = TeamCaster;
    bindRoom<&R::sevNewFinishResponse>(net, C::MSG_NEW_FINISH);
    bindRoom<&R::sevRoomUserDataChangeResponse>(net, C::MSG_ROOM_USER_DATA_CHANGE);
    bindRoom<&R::sevGetBattleWinRewardResponse>(net, C::MSG_GET_BATTLEWIN_REWARD);
    bindRoom<&R::sevRoomTypeListResponse>(net, C::MSG_ROOM_TYPE_LIST);
    bindRoom<&R::sevRoomInResponse>(net, C::MSG_ROOM_IN);
    bindRoom<&R::sevRoomInBroadcast>(net, C::MSG_ROOM_IN_BROADCAST);
    bindRoom<&R::sevRoomOutBroadcast>(net, C::MSG_ROOM_OUT_BROADCAST);
    bindRoom<&R::sevRoomOverBroadcast>(net, C::MSG_ROOM_OVER);
    bindRoom<&R::sevRoomRestartBroadcast>(net, C::MSG_ROOM_RESTART);
    bindRoom<&R::sevRoomSetAIControl>(net, C::MSG_ROOM_SET_AI_CONTROL);
    bindRoom<&R::sevDistributeRoomResponse>(net, C::MSG_ROOM_DISTRIBUTE_FROMROOM);
    bindRoom<&R::sevRoomShowBuffBroadcast>(net, C::MSG_ROOM_SHOW_BUFF_BROADCAST);
    bindRoom<&R::sevRoomUserInfoResponse>(net, C::MSG_ROOM_USER_INFO);
    bindRoom<&R::sevRoomRealStartBroadcast>(net, C::MSG_ROOM_REAL_START_BROADCAST);
    bindRoom<&R::sevBattleWinRewardNotice>(net, C::MSG_BATTLE_WIN_REWARD);
    bindRoom<&R::sevRoomSyncTimeResponse>(net, C::MSG_ROOM_SYNC_TIME);
    bindRoom<&R::sevRoomReSyncTime>(net, C::MSG_ROOM_RESYNC_TIME);
    bindRoom<&R::sevRoomBornBroadcast>(net, C::MSG_ROOM_BORN);
    bindRoom<&R::sevRoomMoveBroadcast>(net, C::MSG_ROOM_MOVE_BROADCAST);
    bindRoom<&R::sevRoomFireBroadcast>(net, C::MSG_ROOM_FIRE);
    bindRoom<&R::sevRoomHitBroadcast>(net, C::MSG_ROOM_HIT);
    bindRoom<&R::sevRoomKilledBroadcast>(net, C::MSG_ROOM_KILLED);
    bindRoom<&R::sevRoomTriggerNewBroadcast>(net, C::MSG_ROOM_TRIGGER_NEW);
    bindRoom<&R::sevRoomTriggerResponse>(net, C::MSG_ROOM_TRIGGER);
    bindRoom<&R::sevRoomTriggerOverBroadcast>(net, C::MSG_ROOM_TRIGGER_OVER);
    bindRoom<&R::sevRoomEquipBroadcast>(net, C::MSG_ROOM_EQUIP);
    bindRoom<&R::sevRoomUseItemResponse>(net, C::MSG_ROOM_USE_ITEM);
    bindRoom<&R::sevRoomOverRewardResponse>(net, C::MSG_ROOM_GET_OVER_REWARD);
    bindRoom<&R::sevRoomOverRewardBroadcast>(net, C::MSG_ROOM_GET_OVER_REWARD_BROADCAST);
    bindRoom<&R::sevRoomUserChangeBroadcast>(net, C::MSG_ROOM_USER_CHANGE);
    bindRoom<&R::sevRoomAddBuffBroadcast>(net, C::MSG_ROOM_ADD_BUFF);
    bindRoom<&R::sevRoomDelBuffBroadcast>(net, C::MSG_ROOM_DEL_BUFF);
    bindRoom<&R::sevRoomBuffEffectBroadcast>(net, C::MSG_ROOM_BUFF_EFFECT_BROADCAST);
    bindRoom<&R::sevRoomExceptionResponse>(net, C::MSG_ROOM_EXCEPTION);
    bindRoom<&R::sevRoomUseItemByCrystalResponse>(net, C::MSG_ROOM_USE_ITEM_BYCRYSTAL);
    bindRoom<&R::sevRoomAddBuildingBroadcast>(net, C::MSG_ROOM_ADDBUILDING_BROADCAST);
    bindRoom<&R::sevRoomTriggerNotice>(net, C::MSG_ROOM_TRIGGER_NOTICE);
    bindRoom<&R::sevRoomUseWeaponResponse>(net, C::MSG_ROOM_USE_WEAPON);
    bindRoom<&R::sevRoomGetFlagBroadcast>(net, C::MSG_ROOM_GET_FLAG);
    bindRoom<&R::sevRoomDropFlagBroadcast>(net, C::MSG_ROOM_DROP_FLAG);
    bindRoom<&R::sevRoomSaveFlagBroadcast>(net, C::MSG_ROOM_SAVE_FLAG);
    bindRoom<&R::sevRoomWinFlagBroadcast>(net, C::MSG_ROOM_WIN_FLAG);
    bindRoom<&R::sevRoomBossUpdateBroadcast>(net, C::MSG_ROOM_BOSS_UPDATE_BROADCAST);
    // Despite the TEAM in the command's name, this one belongs to the room service.
    bindRoom<&R::sevRoomCaptureBroadcast>(net, C::MSG_ROOM_TEAM_CAPTURE_BROADCAST);
    bindTeam<&T::sevOnLineStateResponse>(net, C::MSG_ONLINE_STATE);
    bindTeam<&T::sevRandomUserResponse>(net, C::MSG_RANDOM_USER_LIST);
    bindTeam<&T::sevQueueAddTeamBroadcast>(net, C::MSG_ROOM_TEAM_ADD_BROADCAST);
    bindTeam<&T::sevGetTeamInfoResponse>(net, C::MSG_ROOM_TEAM_GETINFO);
    bindTeam<&T::sevCreateTeamResponse>(net, C::MSG_ROOM_TEAM_CREATE);
    bindTeam<&T::sevInviteTeamResponse>(net, C::MSG_ROOM_TEAM_INVITE);
    bindTeam<&T::sevInviteTeamNotice>(net, C::MSG_ROOM_TEAM_INVITE_NOTICE);
    bindTeam<&T::sevOutTeamResponse>(net, C::MSG_ROOM_TEAM_OUT);
    bindTeam<&T::sevMateTeamResponse>(net, C::MSG_ROOM_TEAM_MATE);
    // The broadcast and the direct answer below are separate commands. The broadcast changes the
    // list of ready members, the answer reports a refusal.
    bindTeam<&T::sevPrepareTeamBroadcast>(net, C::MSG_ROOM_TEAM_PREPARE_BROADCAST);
    bindTeam<&T::sevPrepareTeamResponse>(net, C::MSG_ROOM_TEAM_PREPARE);
    bindTeam<&T::sevKickOutTeamResponse>(net, C::MSG_ROOM_TEAM_KICKOUT);
    bindTeam<&T::sevBeKickOutTeamNotice>(net, C::MSG_ROOM_TEAM_BEKICKOUT_NOTICE);
    bindTeam<&T::sevMateTeamBroadcast>(net, C::MSG_ROOM_TEAM_MATE_BROADCAST);
    bindTeam<&T::sevAddTeamResponse>(net, C::MSG_ROOM_TEAM_ADD);
    // The question goes out as MSG_ROOM_TEAM_EXIST_CHECK, but its answer comes under this other
    // command.
    bindTeam<&T::sevTeamExistResponse>(net, C::MSG_ROOM_TEAM_EXIST);
    bindTeam<&T::sevTeamCreaterChangeNotice>(net, C::MSG_ROOM_TEAM_CREATER_CHANGE);
    bindTeam<&T::sevPKInviteNotice>(net, C::MSG_ROOM_PKINVITE_ASK);
    bindTeam<&T::sevPKInviteAnswerResponse>(net, C::MSG_ROOM_PKINVITE_ANSWER);
}

}  // namespace game
