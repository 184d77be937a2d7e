/*
 * Brings the player from a distributed room into the battle and back to the garage. An accepted
 * distribution fixes the room's identity and loads a battle frame; the room-in answer sets the
 * room clock and builds or updates the model; the room-in finished request then repeats until an
 * end time is known. roomState decides which answers count, and rmClean resets the shared fields
 * for the next room. Local waits use the game clock in seconds, battle times use room server time
 * in milliseconds.
 */
#include <fmt/format.h>

#include "core/ClientConfig.h"
#include "core/HelperConversions.h"
#include "core/Timer.h"
#include "core/TimerManager.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataRoom.h"
#include "data/UiService.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "net/LoginHost.h"
#include "net/Player.h"
#include "net/ResponseDecode.h"
#include "platform/StatisticsManager.h"
#include "protocol/room/room_clock.h"
#include "protocol/room/room_entry.h"
#include "protocol/room/room_snapshot.h"
#include "services/room_team/RoomCaster.h"
#include "services/room_team/RoomNet.h"
#include "services/room_team/RoomScripts.h"
#include "services/room_team/RoomTeamServices.h"
#include "services/room_team/TeamCaster.h"

namespace game {

using C = protocol::Commands;
using namespace roomnet;

RoomCaster::RoomCaster(std::shared_ptr<RoomScripts> scripts, TeamCaster& team)
    : scripts_(std::move(scripts)), team_(team) {
    instance = this;
}

RoomCaster::~RoomCaster() {
    // The timer's callback captures this, so it must not remain registered after the object is
    // gone.
    stopInFinishRepeat();
    // A newer caster may already have published itself; clearing without the test would unpublish
    // that one.
    if (instance == this) instance = nullptr;
}

std::int64_t RoomCaster::wallClock() {
    return HelperConversions::hlpGetMilliseconds();
}

void RoomCaster::stat(const std::string& event, std::vector<std::pair<std::string, std::string>> data) const {
    StatisticsManager::EventData map;
    // data is this call's own copy, so its values can be moved out. If a key occurs twice, the
    // later value stays.
    for (auto& [key, value] : data) map[key] = std::move(value);
    StatisticsManager::OnEvent(event, std::move(map));
}

// Gate of the battle handlers. With a player loaded, a message counts only if a caster exists and
// the room has been entered, so broadcasts that arrive during the wait or after rmClean are
// ignored.
bool RoomCaster::isValidRoomState() {
    const Player* player = Player::current();
    if (!player || !player->user) return true;
    return instance && roomState == RoomState::IN;
}

// Before SetStart the result is false whatever the clock says. With SetStart run at game clock
// 100.0, it turns true just after 105.0.
bool RoomCaster::isStart() const {
    // Whoever returns to a battle with a known end time has no countdown to wait for, so the flag
    // alone decides.
    if (isRebackRoom && roomEndTime != 0) return _isStart;
    // The battle screen counts three seconds down from the start flag; the battle runs once it is over.
    return _isStart && gameClock() - roomReadyBroadcastTime > 5.0f;
}

// Flag and time belong together: isStart measures its delay from this reading, so calling this
// again starts the delay anew.
void RoomCaster::SetStart() {
    _isStart = true;
    roomReadyBroadcastTime = gameClock();
}

void RoomCaster::setRoomno(const std::optional<std::string>& value) {
    // Setting the same type twice must not reload the frame. rmClean resets roomno_ directly, so a
    // second room of the same type still counts as a change and gets its event and frame.
    if (value == roomno_) return;
    broadcast(GameEvents::EVT_SCENE_WILLIN, false);
    roomno_ = lastroomno_ = value;
    const auto rooms = DataAccessor::instance().roomGetData();
    // Missing room data, a missing value and a type without an entry all end as nullopt. The room
    // type is then already stored, but no frame is loaded.
    const auto battleType = rooms && value ? rooms->dtrGetRoomBattleType(*value) : std::nullopt;
    if (!battleType) {
        log("no battle type for the room type " + value.value_or(""), "yellow");
        return;
    }
    // Several battle types share one frame: FREE_BATLE, FREE_ROB_BATLE and TUTORIAL_FB all give
    // gf_battleFree. The comparison is exact, so the literals have to match the room data letter
    // for letter, and a new battle type needs a branch here to get a frame.
    std::string frame;
    if (*battleType == "TEAM_BATLE")
        frame = "gf_battleTeamFree";
    else if (*battleType == "TEAM_CAPTURE_BATLE")
        frame = "gf_battleTeamCapture";
    else if (*battleType == "FREE_BATLE" || *battleType == "FREE_ROB_BATLE" || *battleType == "TUTORIAL_FB")
        frame = "gf_battleFree";
    else if (*battleType == "PK_FREE_BATLE")
        frame = "gf_battlePVP";
    if (frame.empty()) {
        // value can be dereferenced here because a battle type was found, which takes a value.
        log("no battle frame for the room type " + *value + " (" + *battleType + ")", "yellow");
        return;
    }
    need<RoomFlow>().loadFrame(frame);
}

std::int64_t RoomCaster::rmGetCurSevRmTime() const {
    return clock_.now(wallClock());
}

void RoomCaster::rmUpdateSevRmTime(std::int64_t sevRmTime) {
    clock_.set(sevRmTime, wallClock());
}

// With a start time of 10000, a ready time of 5000 and a room time of 12400, the remaining 2600 ms
// give 2. The division cuts toward zero, so the last 999 ms before the start already read as 0.
int RoomCaster::getReadyTime() const {
    if (roomEndTime != 0) return -1;
    const auto config = DataAccessor::instance().configGetData();
    const std::int64_t ready = config ? config->dtcGetRoomReadyStartTime() : 0;
    return static_cast<int>((roomStartTime + ready - rmGetCurSevRmTime()) / 1000);
}

void RoomCaster::sevDistributeRoomResponse(const std::optional<Bytes>& data) {
    log("--->sevDistributeRoomResponse");
    // Accepts one distribution per wait. Once rmDistribute has stored a room server, a repeated
    // message is dropped and cannot move the player to another room halfway in.
    if (roomserver != 0 || roomState != RoomState::WAIT_DISTRIBUTE) return;
    const auto message = decodeBody<protocol::DistributeRoomResponse>(data);
    const std::string roomid = message->roomid().value_or("");
    // The state stays WAIT_DISTRIBUTE, so a later distribution with another room id is still
    // accepted.
    if (!invalidRoomId.empty() && invalidRoomId == roomid) {
        log("got invalid roomid = " + roomid + " ignore it.", "yellow");
        need<LoginHost>().recordEvent("InvalidRoomId",
                                      fmt::format("sevDistributeRoomResponse last roomid = {0}", roomid));
        return;
    }
    // Server 0 means that no room was assigned. INVALID ends the wait, and later distributions are
    // dropped until the state is set to WAIT_DISTRIBUTE again.
    if (message->server() == 0) {
        roomState = RoomState::INVALID;
        return;
    }
    const std::string host = message->roomserverip().value_or("");
    const int port = message->roomserverport();
    // A local room answers offline; its distribution names no room server.
    const bool offline = GameNet::instance() && GameNet::instance()->userOfflineSend;
    if (!offline && (host.empty() || port < 1 || port > 65535)) {
        // A room server nobody can reach: keep waiting for a usable distribution.
        log("distribution without a usable room server address ignored", "yellow");
        return;
    }
    if (TeamCaster::matchStartTime > 0) {
        // The wait is reported as a range, each lower bound inclusive: 9.9 seconds is "< 10", 20.0
        // is "20~30", and exactly 60 falls into ">60". Without a match start time nothing is
        // reported.
        const float d = gameClock() - TeamCaster::matchStartTime;
        const char* bucket = d < 10   ? "< 10"
                             : d < 20 ? "10~20"
                             : d < 30 ? "20~30"
                             : d < 40 ? "30~40"
                             : d < 50 ? "40~50"
                             : d < 60 ? "50~60"
                                      : ">60";
        stat("EVENT_BATTLE_MATCH_TIME", {{"result", bucket}});
    }
    // The address is handed over before rmDistribute loads the battle frame, so it is in place by
    // the time the room is entered.
    if (GameNet* net = GameNet::instance(); net && !offline) net->SetRoomServerInfo(host, port);
    if (Player* player = Player::current()) player->lastispk = message->isinvitepk() == 1;
    need<RoomChat>().setInvited(false);
    team_.teamClean(true);
    QueueUserUpdate(message->user());
    RoomIdUpdate(message->type().value_or(""), message->scene().value_or(""));
    // Comes last because it switches the screen; the team, the chat and the queue display are
    // brought up to date before that.
    rmDistribute(roomid, message->scene().value_or(""), message->type().value_or(""), message->server());
}

void RoomCaster::rmDistribute(const std::string& rmId, const std::string& sceneId_,
                              const std::string& gameType, std::int64_t serverName) {
    log(fmt::format("rmId = {0} sceneId = {1} gametype = {2} serverName = {3}", rmId, sceneId_, gameType,
                    serverName));
    // From here on hasRoomServer is true, and it stays so until rmClean.
    roomserver = serverName;
    roomId = rmId;
    sceneId = sceneId_;
    curTmpVictory = VictoryState::VS_NONE;
    auto& inventory = need<RoomInventory>();
    const auto equips = inventory.eqcGetCurTankEquips();
    // Fewer equips than expected must not break the report: a missing slot is sent as an empty
    // string. As the keys show, the slots run chassis, turret, paint.
    const auto equip = [&](std::size_t i) { return i < equips.size() ? equips[i] : std::string(); };
    stat("EVENT_BATTLE_ROOMIN_DISTRIBUTE", {{"gameType", gameType},
                                            {"sceneId", sceneId_},
                                            {"chassis_no", equip(0)},
                                            {"turret_no", equip(1)},
                                            {"paintno", equip(2)}});
    inventory.itmBattleEnter();
    // A new room starts with no reward cards of the last one.
    rrlist_.clear();
    setRoomno(gameType);
}

void RoomCaster::sevRoomExistCheckRequest() {
    log("<---sevRoomExistRequest");
    // State and flag are set before sending, because sevDistributeRoomResponse ignores an answer
    // that arrives in any state but WAIT_DISTRIBUTE.
    isRebackRoom = true;
    roomState = RoomState::WAIT_DISTRIBUTE;
    send(C::MSG_ROOM_EXIST_CHECK, std::make_shared<protocol::RoomExistCheckRequest>());
}

void RoomCaster::sevRoomInRequest() {
    log("<---sevRoomInRequest");
    // Only the first request sets the deadline. Asked at game clock 100 and again at 110, the wait
    // still ends at 120, so retries cannot extend it.
    if (roomInTimeout == 0) roomInTimeout = gameClock() + 20.0f;
    roomState = RoomState::WAIT_IN;
    auto request = std::make_shared<protocol::RoomInRequest>();
    // The envelope is built here because this request, unlike the plain ones, carries an operation
    // report, and the report must be in the base before the base is attached.
    auto base = envelope(C::MSG_ROOM_IN);
    const bool simple = need<RoomFlow>().isSimpleOperate();
    base->set_report(RequestEnvelope::roomInReport(simple));
    request->set_requestBase(base);
    auto params = std::make_shared<protocol::RoomInRequest::Params>();
    params->set_roomserver(roomserver);
    params->set_scene(sceneId.value_or(""));
    params->set_roomid(roomId.value_or(""));
    params->set_type(roomno_.value_or(""));
    params->set_teamid(team_.lastTeamId);
    const auto items = need<RoomInventory>().itmGetFightItemForServer();
    if (!items.empty()) params->items() = items;
    request->set_params(params);
    send(C::MSG_ROOM_IN, request);
    stat("EVENT_BATTLE_ROOMIN_REQUEST",
         {{"roomno", roomno_.value_or("")}, {"sceneId", sceneId.value_or("")}});
}

void RoomCaster::sevRoomInResponse(const std::optional<Bytes>& data) {
    log("--->sevRoomInResponse");
    const auto response = decodeBody<protocol::RoomInResponse>(data);
    log("******* " + std::to_string(static_cast<int>(roomState)));
    // An answer at or after the deadline is not entered, even if it holds a valid room; the player
    // gets the reconnect window instead. The test comes first so that lateness outweighs the
    // content.
    if (roomState == RoomState::WAIT_IN && roomInTimeout != 0 && gameClock() >= roomInTimeout) {
        need<UiService>().showReconnectWindow(4, {});
    } else if (!response->room()) {
        // No room in the answer means there is nothing to enter or update, so the player goes back
        // to the garage whatever the state.
        gobackGarageFocus();
    } else if (roomState == RoomState::WAIT_IN) {
        // Refused before anything is applied: the state stays WAIT_IN.
        checkRoom(*response->room());
        // Room time is set before the model is built, so rmGetCurSevRmTime already answers in the
        // new room's time while rmNew runs.
        rmUpdateSevRmTime(response->roomservertime());
        stat("EVENT_BATTLE_ENTER_SUCCESS",
             {{"roomno", roomno_.value_or("")},
              {"sceneId", sceneId.value_or("")},
              {"operateType", need<RoomFlow>().isSimpleOperate() ? "simple" : "double"}});
        rmNew(response->room());
    } else if (roomState == RoomState::IN) {
        // In the room the same answer serves as a refresh, as after sevRoomInfoRequest. The check
        // stands ahead of the clock and the model here too, so a refused room changes neither.
        checkRoom(*response->room());
        rmUpdateSevRmTime(response->roomservertime());
        stat("EVENT_BATTLE_ROOMINFO_SUCCESS", {});
        rmUpdate(response->room());
    }
    // The wait is over, so the next sevRoomInRequest gets a fresh deadline.
    roomInTimeout = 0;
}

void RoomCaster::sevRoomInfoRequest() {
    // A refresh makes sense only for a room that has been entered; in WAIT_IN the answer would be
    // taken for the room-in answer itself.
    if (roomState != RoomState::IN) return;
    log("<---sevRoomInfoRequest: roomId = " + roomId.value_or(""));
    auto request = std::make_shared<protocol::RoomInfoRequest>();
    request->set_requestBase(envelope(C::MSG_ROOM_INFO));
    auto params = std::make_shared<protocol::RoomInfoRequest::Params>();
    params->set_roomid(roomId.value_or(""));
    params->set_guid(localUserId());
    request->set_params(params);
    send(C::MSG_ROOM_INFO, request);
    stat("EVENT_BATTLE_ROOMINFO_REQUEST", {});
}

void RoomCaster::stopInFinishRepeat() {
    if (!roomInFinishedRequestHandle) return;
    TimerManager::tmmPopTimer(roomInFinishedRequestHandle->timerId);
    roomInFinishedRequestHandle.reset();
}

void RoomCaster::sevRoomInFinishedRequest() {
    // Any earlier repeat is removed first; otherwise the handle would be overwritten and the old
    // timer could no longer be stopped through it.
    stopInFinishRepeat();
    _sevRoomInFinishRequest();
    // The first request has just gone out above, so the timer covers the repeats only. With the
    // end time already known there is nothing left to ask for.
    if (roomEndTime == 0)
        roomInFinishedRequestHandle = Timer::create(
            5000, [this] { return _sevRoomInFinishRequest(); }, 5, false);
}

bool RoomCaster::_sevRoomInFinishRequest() {
    // The end time shows that the battle has started, so the repeat removes itself instead of
    // sending again.
    if (roomEndTime != 0) {
        stopInFinishRepeat();
        return true;
    }
    log(fmt::format("<----sevRoomInFinishedRequest rid {0}", roomId.value_or("")), "red");
    auto request = std::make_shared<protocol::RoomInFinishRequest>();
    request->set_requestBase(envelope(C::MSG_ROOM_IN_FINISH));
    auto params = std::make_shared<protocol::RoomInFinishRequest::Params>();
    params->set_roomid(roomId.value_or(""));
    request->set_params(params);
    send(C::MSG_ROOM_IN_FINISH, request);
    return false;
}

void RoomCaster::sevRoomRealStartBroadcast(const std::optional<Bytes>& data) {
    log("--->sevRoomRealStartBroadcast");
    const auto message = decodeBody<protocol::RoomRealStartBroadcast>(data);
    // The end time comes first: from this line getReadyTime returns -1 and the next timer call
    // ends the room-in finished repeat. The event goes out last, when listeners can already see
    // the started state.
    roomEndTime = message->endtime();
    SetStart();
    isreadyResponse = true;
    broadcast(GameEvents::EVT_BATTLE_REAL_START, false);
}

void RoomCaster::sevRoomSyncTimeRequest(std::int64_t clienttime) {
    log("<---sevRoomSyncTimeRequest");
    auto request = std::make_shared<protocol::RoomSyncTimeRequest>();
    request->set_clienttime(clienttime);
    send(C::MSG_ROOM_SYNC_TIME, request);
}

void RoomCaster::sevRoomSyncTimeResponse(const std::optional<Bytes>& data) {
    if (!isValidRoomState()) return;
    log("--->sevRoomSyncTimeResponse");
    const auto message = decodeBody<protocol::RoomSyncTimeResponse>(data);
    // Read once and used for both clocks, so the difference below is the correction alone and not
    // time that passed between two readings.
    const std::int64_t arrival = wallClock();
    // The answer is tried on a copy, so a refused one leaves the running clock untouched.
    protocol::RoomClock synced = clock_;
    synced.applySync(message->clienttime(), message->servertime(), message->handletime(), arrival);
    // A correction, not a new epoch: an answer that would move the clock by more than this is a fault
    // of the sender, and the clock keeps its setting.
    constexpr std::uint64_t kMaxCorrectionMs = 24ull * 60 * 60 * 1000;
    // Subtracting as unsigned values is defined even where the signed difference would overflow,
    // which extreme times in the answer could cause.
    const auto shift = static_cast<std::int64_t>(static_cast<std::uint64_t>(synced.now(arrival)) -
                                                 static_cast<std::uint64_t>(clock_.now(arrival)));
    // The magnitude is formed as unsigned too, since negating the smallest 64-bit value would
    // overflow. A shift of -1500 gives 1500.
    const std::uint64_t size = shift < 0 ? 0 - static_cast<std::uint64_t>(shift) : shift;
    // The limit is 86400000 ms: a shift of exactly one day is still applied, one millisecond more
    // is refused. A negative server or handling time is refused whatever the shift.
    if (message->servertime() < 0 || message->handletime() < 0 || size > kMaxCorrectionMs) {
        engine::Debug::LogWarning("room clock answer ignored: servertime " +
                                  std::to_string(message->servertime()) + ", handletime " +
                                  std::to_string(message->handletime()));
        return;
    }
    clock_ = synced;
    engine::Debug::Log("room clock synced: " + std::to_string(clock_.storedRoomTime()) + " at client time " +
                       std::to_string(arrival));
}

// The message is only a prompt and its body is not read. The client answers with its own wall
// clock time, and the correction arrives in sevRoomSyncTimeResponse.
void RoomCaster::sevRoomReSyncTime(const std::optional<Bytes>&) {
    sevRoomSyncTimeRequest(wallClock());
}

void RoomCaster::sevRoomInBroadcast(const std::optional<Bytes>& data) {
    if (!isValidRoomState()) return;
    log("--->sevRoomInBroadcast");
    // The other clients' addresses it lists are neither kept nor logged.
    const auto message = decodeBody<protocol::RoomInBroadcast>(data);
    if (!message->user()) return;
    // The local player's own entry is skipped, so rmMemberEnter is used for other members only.
    if (message->user()->id() != localUserId()) rmMemberEnter(message->user(), message->tank());
}

// The same rule for records that are already decoded. It has no state check of its own, so the
// caller decides whether the room is ready for a new member.
void RoomCaster::sevClientTankEnterRoomInBroadcast(const std::shared_ptr<protocol::RoomUser>& user,
                                                   const std::shared_ptr<protocol::RoomTank>& tank) {
    if (user && user->id() != localUserId()) rmMemberEnter(user, tank);
}

// Only announces the leave: the state and the model stay as they are until gobackGarageFocus or
// rmClean runs.
void RoomCaster::sevRoomOutRequest() {
    log("<---sevRoomOutRequest");
    auto request = std::make_shared<protocol::RoomOutRequest>();
    request->set_requestBase(envelope(C::MSG_ROOM_OUT));
    auto params = std::make_shared<protocol::RoomOutRequest::Params>();
    params->set_roomid(roomId.value_or(""));
    params->set_guid(localUserId());
    request->set_params(params);
    stat("EVENT_BATTLE_OUT", {{"roomno", roomno_.value_or("")}, {"sceneId", sceneId.value_or("")}});
    send(C::MSG_ROOM_OUT, request);
}

// Forgets the last session's leftovers. A stale deadline would make the first room-in answer after
// login look late.
void RoomCaster::rmLogin() {
    roomInTimeout = 0;
    lastroomno_.reset();
    requestRoomUserMap.clear();
}

void RoomCaster::rmLogout() {
    // rmClean keeps the last room type on purpose for the time between two rooms, so a logout has
    // to drop it separately.
    lastroomno_.reset();
    rmClean();
}

// Returns the caster to "no room" without loading any screen, which makes it usable for a logout
// as well as for leaving a battle.
void RoomCaster::rmClean() {
    if (GameNet* net = GameNet::instance()) net->CloseRoomServerConnection();
    // The room-in finished repeat belongs to the room being left.
    stopInFinishRepeat();
    _isStart = false;
    isreadyResponse = false;
    roomInTimeout = 0;
    roomno_.reset();
    // A roomserver of 0 is also what lets the next distribution through.
    roomserver = roomStartTime = roomEndTime = 0;
    roomReadyBroadcastTime = 0;
    roomId.reset();
    sceneId.reset();
    users.clear();
    tanks.clear();
    triggers.clear();
    building.clear();
    usScore = themScore = 0;
    reveageId = 0;
    roomTeamFlag.reset();
    roomTeamFreeBattle.reset();
    roomTeamCaptureBattle.reset();
    roomTeamLegionBattle.reset();
    roomTeamRes.reset();
    RumResetFlagCount();
    requestRoomUserMap.clear();
    roomState = RoomState::NONE;
    isShowWinReward = false;
    curReceRewardList.clear();
    // The script side is told last, so a script that calls back finds the room already empty.
    scripts_->call("LuaRoom.Clean", {});
}

void RoomCaster::gobackGarageFocus() {
    log("gobackGarageFocus", "red");
    // Both this call and the event run before rmClean, while the room's ids, members and tanks can
    // still be read.
    need<RoomInventory>().itmBattleOutLeave();
    broadcast(GameEvents::EVT_BATTLE_CLEAN, false);
    rmClean();
    need<RoomChat>().setInvited(false);
    // The garage is loaded after the reset, so its screens start with no room set.
    need<RoomFlow>().loadFrame(ClientConfig::GF_GARAGE);
}

void RoomCaster::QueueUserUpdate(const std::vector<std::shared_ptr<protocol::QueueUser>>& queueusers) {
    // The users are converted to script records and passed as one argument, so the script receives
    // the whole queue at once.
    scripts_->call("LuaQueue.UpdateUser", {scriptRecords(queueusers)});
}

void RoomCaster::RoomIdUpdate(const std::string& roomno, const std::string& sceneid) {
    scripts_->call("LuaQueue.roomUpdate", {LuaValue(roomno), LuaValue(sceneid)});
}

}  // namespace game
