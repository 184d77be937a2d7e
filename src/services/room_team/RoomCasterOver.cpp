/*
 * Closes a battle on the client and handles the restart and account changes that can follow. The
 * over message first feeds the recorder and the room's users, then the side scores, and finally
 * sets the room state to OVER before scripts and listeners hear of the finish. That same state
 * stops a later request for the result. The restart message must name the current room, or it is
 * dropped.
 */
#include <fmt/format.h>
#include <boost/json.hpp>

#include "data/DataAccessor.h"
#include "data/DataRoom.h"
#include "net/NetResponseBase.h"
#include "net/Player.h"
#include "net/ResponseDecode.h"
#include "platform/StatisticsManager.h"
#include "protocol/account_items/enter_game.h"
#include "protocol/codec/envelopes.h"
#include "protocol/room/TeamSides.h"
#include "protocol/room/room_entry.h"
#include "protocol/room/room_over.h"
#include "protocol/room/room_relay.h"
#include "protocol/room/room_reward.h"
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

void RoomCaster::sevRoomOverBroadcast(const std::optional<Bytes>& data) {
    if (!isValidRoomState()) return;
    log("--->sevRoomOverBroadcast");
    const auto message = decodeBody<protocol::RoomOverBroadcast>(data);
    auto& battle = need<RoomBattle>();
    auto& recorder = need<RoomBattleRecorder>();
    need<RoomCameraScope>().switchScopeOff();
    if (message->roomid() != roomId) return;
    battle.closeMessageNotice();
    // A message without an MVP leaves the earlier mvpUserId in place.
    if (message->mvpSpecified()) mvpUserId = message->mvp();
    const std::int64_t me = localUserId();
    for (const auto& u : message->users()) {
        if (!u) continue;
        recorder.RecordAfterBattleScore(u->id(), u->termscore());
        // A user id of 0 means no local user here, so an entry with id 0 is not mistaken for the
        // player.
        const bool local = me != 0 && u->id() == me;
        if (local) rod = RoomOverData(u->exp(), u->termscore(), u->militaryrank(), u->termlv());
        updateRoomUser(u);
        recorder.RecordKDA(u->id(), u->kill(), u->killed(), u->assist());
        recorder.RecordDPS(u->id(), u->killblood());
        recorder.RecordHarm(u->id(), u->harm());
        if (local) {
            // The reward block is optional. Without it the statistic says "tscore = unknown" and
            // the event is still sent.
            const std::string tscore = !u->reward() ? "unknown" : std::to_string(u->reward()->tscore());
            stat("EVENT_BATTLE_RESULT", {{"userId", std::to_string(me)},
                                         {"roomno", roomno_.value_or("")},
                                         {"sceneId", sceneId.value_or("")},
                                         {"result", fmt::format("tscore = {0}, kill = {1}, killed = {2}",
                                                                tscore, u->kill(), u->killed())}});
        }
    }
    // Looked up after the loop, when updateRoomUser has already run for the users in the message.
    const std::int64_t t = getMemberTeamId(me);
    // Red and blue become own and other side through the local team, so both calls must get the
    // same t.
    usScore = protocol::TeamSides::own(message->redscore(), message->bluescore(), t);
    themScore = protocol::TeamSides::other(message->redscore(), message->bluescore(), t);
    const auto rooms = DataAccessor::instance().roomGetData();
    // Stays empty without room data or a room number. An empty value equals no battle type, so
    // winTeam is then left alone.
    const auto battleType = rooms && roomno_ ? rooms->dtrGetRoomBattleType(*roomno_) : std::nullopt;
    if (message->winteamSpecified() && battleType == "TEAM_BATLE" && roomno_ == "legionteamfreebattle") {
        winTeam = protocol::TeamSides::result(message->winteam(), RumGetPlayerTeamId());
    }
    scripts_->call("LuaRoom.UpdateScore", {LuaValue(usScore), LuaValue(themScore), LuaValue(winTeam)});
    // The quest's id is compared with the local user id, so it names the owner: quests of other
    // users are passed over.
    if (Player* player = Player::current())
        for (const auto& quest : message->quest())
            if (quest && quest->id() == me) player->modules().QuestUpdate(quest);
    // Set before the finish calls below. From here on sevRoomOverResultRequest returns false.
    roomState = RoomState::OVER;
    boost::json::object result;
    // Keys are positions in the user list, not user ids, and a null entry leaves a gap: users A,
    // null, C give the keys "0" and "2".
    for (std::size_t i = 0; i < message->users().size(); ++i) {
        const auto& u = message->users()[i];
        if (!u) continue;
        result[std::to_string(i)] =
            boost::json::object{{"lv", std::to_string(u->lv())}, {"termlv", u->termlv()}};
    }
    const std::string text = boost::json::serialize(result);
    log("**** sMatchResult = " + text, "red");
    stat("EVENT_BATTLE_MATCH_RESULT", {{"result", text}});
    need<RoomSocial>().ClearAllRankUpdateState();
    scripts_->call("LuaRoom.Finish", {});
    broadcast(GameEvents::EVT_BATTLE_OVER, true, message->mvp());
    battle.playBattleSound("room_battle_over");
    // Comes last, after the loop above has handed over the scores, kills, damage and harm.
    recorder.Finished();
}

// Returns true when a request went out, and false when the battle is already over and nothing was
// sent.
bool RoomCaster::sevRoomOverResultRequest() {
    if (roomState == RoomState::OVER) return false;
    log("<---sevRoomOverResultRequest: roomId = " + roomId.value_or(""));
    auto request = std::make_shared<protocol::RoomOverResultRequest>();
    request->set_roomid(roomId.value_or(""));
    send(C::MSG_ROOM_OVER_RESULT, request);
    return true;
}

void RoomCaster::sevRoomRestartBroadcast(const std::optional<Bytes>& data) {
    log("--->sevRoomRestartBroadcast");
    const auto message = decodeBody<protocol::RoomRestartBroadcast>(data);
    if (!message->room() || message->room()->id() != roomId.value_or("")) return;
    // The room is restarted first, then listeners are told, and the tanks are initialised again
    // last.
    rmRestart(message->room());
    broadcast(GameEvents::EVT_BATTLE_RESTART, false);
    auto& entities = need<RoomEntities>();
    // A tank must be known to the room and also have an entity. One that has no entity yet is not
    // created here.
    for (const auto& tank : message->room()->tank())
        if (tanks.contains(tank->id()) && entities.hasEntity(tank->id())) entities.onInit(tank->id(), tank);
}

void RoomCaster::sevRoomUserDataChangeResponse(const std::optional<Bytes>& data) {
    // Runs before decoding, so the trigger fires even for a reply that turns out to have no
    // envelope.
    scripts_->call("SysNoviceTask.trigger", {});
    log("--->sevRoomUserDataChangeResponse");
    const auto response = decodeBody<protocol::RoomUserDataChangeResponse>(data);
    const auto& base = response->responseBase();
    if (!base) return;
    if (base->timeSpecified()) NetResponseBase::nrbResponseBase(base->time());
    // Applied whatever the code: the logic server pushes the change after the battle.
    if (base->change()) NetResponseBase::nrbResponseBaseChange(base->change().get());
}

}  // namespace game
