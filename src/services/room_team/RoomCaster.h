/*
 * Declares the service that holds what the client knows of its current room. Raw messages reach
 * the sev methods, which decode them and pass the records on to the rm and update methods that
 * keep the room model. Control runs from sevDistributeRoomResponse through rmDistribute to
 * sevRoomInRequest, whose answer builds the model with rmNew. The static roomState decides which
 * messages count, and rmClean empties the object so that it can serve the next room.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/fwd.hpp>

#include "net/GameMessage.h"
#include "protocol/room/BattleWinReceives.h"
#include "protocol/room/RoomClock.h"
#include "protocol/room/RoomState.h"
#include "services/room_team/BulletHitRequire.h"
#include "services/room_team/RoomOverData.h"
#include "services/room_team/RoomRecordMap.h"
#include "services/room_team/SceneMapInfo.h"

namespace game::protocol {
class Room;
class RoomUser;
class RoomTank;
class RoomBuilding;
class RoomTrigger;
class RoomCapture;
class RoomBullet;
class RoomType;
class RoomTeamFlag;
class RoomTeamFreeBattle;
class RoomTeamCaptureBattle;
class RoomLegionBattle;
class RoomTeamRes;
class BattleWinReward;
class QueueUser;
class RoomUseItemRequest;
}  // namespace game::protocol

namespace game {

class RoomScripts;
class TeamCaster;
class Timer;

// One reward card picked by a member of the room.
struct ResultReward {
    std::int32_t count = 0;
    std::int64_t guid = 0;
    std::int32_t index = 0;
    std::string itemno;
    std::string star;
};
using WinRewardData = protocol::WinRewardPair;

// The room service of one logged-in player: the room from its distribution through room-in to room
// over, the room model, the room server's battle messages, results and rewards.
class RoomCaster {
public:
    using RoomState = protocol::RoomState;
    enum class VictoryState { VS_NONE = 0, VS_VICTORY = 1, VS_FAILED = 2, VS_DRAW = 3 };

    // Publishes this object as instance. The team is kept as a reference, so the TeamCaster has to
    // outlive the caster.
    RoomCaster(std::shared_ptr<RoomScripts> scripts, TeamCaster& team);
    ~RoomCaster();

    // Null until a caster is built and again once the published one is destroyed, so test it
    // before use.
    static inline RoomCaster* instance = nullptr;
    // Static, so building a new caster does not reset it; rmClean puts it back to NONE.
    static inline RoomState roomState = RoomState::NONE;
    // Raised by sevRoomExistCheckRequest, when the client asks for a room to return to. With an
    // end time known it lets isStart skip the start delay.
    static inline bool isRebackRoom = false;
    // A distribution that names this room id is ignored; while the string is empty the test is
    // off.
    static inline std::string invalidRoomId;
    // A plain list of ids in spite of its name. Login and rmClean empty it, so ids of one room do
    // not carry over into the next.
    static inline std::vector<std::int64_t> requestRoomUserMap;

    // ---- state machine and entry
    static bool isValidRoomState();
    bool isStart() const;
    void SetStart();
    const std::optional<std::string>& roomno() const { return roomno_; }
    // More than an assignment: a changed room type broadcasts EVT_SCENE_WILLIN and loads the
    // matching battle frame. Call it after the room's other fields are set, as rmDistribute does.
    void setRoomno(const std::optional<std::string>& value);
    // Survives rmClean, so the type of the last room can still be read after leaving it; rmLogin
    // and rmLogout forget it.
    const std::optional<std::string>& lastroomno() const { return lastroomno_; }
    bool hasRoomServer() const { return roomserver != 0; }
    bool isInRoom() const { return roomState == RoomState::IN; }
    // Room server time in milliseconds, carried forward from the last setting by the local wall
    // clock.
    std::int64_t rmGetCurSevRmTime() const;
    void rmUpdateSevRmTime(std::int64_t sevRmTime);
    // Whole seconds until the battle starts, or -1 as soon as an end time is known.
    int getReadyTime() const;

    void sevDistributeRoomResponse(const std::optional<Bytes>& data);
    void rmDistribute(const std::string& rmId, const std::string& sceneId, const std::string& gameType,
                      std::int64_t serverName);
    void sevRoomExistCheckRequest();
    void sevRoomInRequest();
    void sevRoomInResponse(const std::optional<Bytes>& data);
    void sevRoomInfoRequest();
    void sevRoomInFinishedRequest();
    void sevRoomRealStartBroadcast(const std::optional<Bytes>& data);
    void sevRoomSyncTimeRequest(std::int64_t clienttime);
    void sevRoomSyncTimeResponse(const std::optional<Bytes>& data);
    void sevRoomReSyncTime(const std::optional<Bytes>& data);
    void sevRoomInBroadcast(const std::optional<Bytes>& data);
    void sevClientTankEnterRoomInBroadcast(const std::shared_ptr<protocol::RoomUser>& user,
                                           const std::shared_ptr<protocol::RoomTank>& tank);
    void sevRoomOutRequest();
    void rmLogin();
    void rmLogout();
    void rmClean();
    void gobackGarageFocus();
    void QueueUserUpdate(const std::vector<std::shared_ptr<protocol::QueueUser>>& queueusers);
    void RoomIdUpdate(const std::string& roomno, const std::string& sceneid);
    void rmLocalReadyInRoom() {}
    void rmPlayerReady() {}

    // ---- room model
    void rmNew(const std::shared_ptr<protocol::Room>& room);
    void rmUpdate(const std::shared_ptr<protocol::Room>& room);
    void rmRestart(const std::shared_ptr<protocol::Room>& room);
    void updateRoomUser(const std::shared_ptr<protocol::RoomUser>& rmUser);
    // The flags say which parts of the incoming tank to leave alone or take over, and the right
    // choice depends on the message: an equipment change passes true for updateBulletCount and
    // updatePD, a movement passes false for both.
    void rmUpdateTank(const std::shared_ptr<protocol::RoomTank>& rmTank, bool isIgnoreMovePoint,
                      bool isIgnoreBuff, bool updateBulletCount, bool updatePD);
    void rmUpdateTanks(const std::vector<std::shared_ptr<protocol::RoomTank>>& rmTanks, bool isIgnoreBuff,
                       bool isUpdateBulletCount, bool isUpdatePD);
    void rmMemberEnter(const std::shared_ptr<protocol::RoomUser>& rmUser,
                       const std::shared_ptr<protocol::RoomTank>& rmTank);
    void rmMemberLeave(std::int64_t uId, bool showMsg);
    void rmTankBorn(std::int64_t id, const std::shared_ptr<protocol::RoomTank>& newTank);
    void sevRoomUserInfoRequest(std::int64_t guid);
    void sevRoomUserInfoResponse(const std::optional<Bytes>& data);
    void rmBuildingEnter(const std::shared_ptr<protocol::RoomBuilding>& rmBuilding);
    void updateRoomBuilding(const std::shared_ptr<protocol::RoomBuilding>& rmBoss);
    void rmTriggerAdd(const std::shared_ptr<protocol::RoomTrigger>& newTrigger);
    void rmTriggerRemove(const std::string& rmTriggerId, std::int64_t userId);
    void updateRoomCaptures(const std::vector<std::shared_ptr<protocol::RoomCapture>>& rmCaptures);
    void updateRoomCapture(protocol::RoomCapture& curCapture, const protocol::RoomCapture& newCapture);
    void changeAIControl(std::int64_t oldControlerID, std::int64_t newControlerID);
    void sevRoomOutBroadcast(const std::optional<Bytes>& data);
    void sevRoomSetAIControl(const std::optional<Bytes>& data);

    // Test the result of both lookups: an id that comes from the network need not be in the table.
    std::shared_ptr<protocol::RoomUser> rmGetMember(std::int64_t uId) const { return users.get(uId); }
    std::shared_ptr<protocol::RoomTank> rmGetTank(std::int64_t uId) const { return tanks.get(uId); }
    std::string getMemberName(std::int64_t guid) const;
    std::int32_t getMemberLv(std::int64_t guid) const;
    std::int64_t getMemberTeamId(std::int64_t guid) const;
    std::int64_t RumGetPlayerTeamId() const;
    std::int64_t RumGetOtherTeamId() const;
    std::int64_t RumGetKillerTeamId(std::int64_t killerId) const { return getMemberTeamId(killerId); }
    void SetScore(std::int64_t killerID, std::int64_t killedID);
    std::int32_t RumGetTeamFlags(std::int64_t teamId) const;
    void RumResetFlagCount() { _team1FlagCount = _team2FlagCount = 0; }
    std::vector<std::shared_ptr<protocol::RoomUser>> RumGetPopUser(std::int64_t team, bool isSort) const;

    // ---- room over, restart, user data
    void sevRoomOverBroadcast(const std::optional<Bytes>& data);
    bool sevRoomOverResultRequest();
    void sevRoomRestartBroadcast(const std::optional<Bytes>& data);
    void sevRoomUserDataChangeResponse(const std::optional<Bytes>& data);

    // ---- battle actions
    void sevRoomRebornRequest();
    void sevRoomFireRequest(const std::vector<std::shared_ptr<protocol::RoomBullet>>& bullets,
                            std::int64_t shooterId);
    void sevRoomBuildingFireRequest(const std::vector<std::shared_ptr<protocol::RoomBullet>>& bullets,
                                    std::int64_t shooterId, const std::string& equipno);
    void sevRoomFirePrepareRequest(std::int64_t shooterId);
    // harmIndex travels with a tank's hit. A building's shot, known by its negative shooterid,
    // goes out as a different message that has no such field.
    void sevRoomHitRequest(const BulletHitRequire& bullets, std::int32_t harmIndex);
    // Takes the list by value, so the caller's own vector still contains the local player's tank
    // afterwards.
    std::vector<std::shared_ptr<protocol::RoomTank>> rmGetIgnorePlayer(
        std::vector<std::shared_ptr<protocol::RoomTank>> tanks) const;
    void sevRoomBornBroadcast(const std::optional<Bytes>& data);
    void sevRoomMoveBroadcast(const std::optional<Bytes>& data);
    void sevRoomFireBroadcast(const std::optional<Bytes>& data);
    void sevRoomHitBroadcast(const std::optional<Bytes>& data);
    void sevRoomExceptionResponse(const std::optional<Bytes>& data);
    void sevRoomKilledBroadcast(const std::optional<Bytes>& data);
    void sevRoomEquipBroadcast(const std::optional<Bytes>& data);
    void sevRoomUserChangeBroadcast(const std::optional<Bytes>& data);

    // ---- triggers, items, weapons, buildings, buffs, flags, captures
    void sevRoomTriggerRequest(std::int64_t guid, const std::string& triggerId);
    void sevRoomUseItemRequest(const std::string& itemId, const std::string& itemno, bool usePosition,
                               float x, float y, float z);
    // The same use aimed at a tank (`userId`, a locked "fly" target) or at a hit point.
    void sevRoomUseItemRequestWithUserId(const std::string& itemId, const std::string& itemno,
                                         bool usePosition, float x, float y, float z, std::int64_t userId);
    void sevRoomUseItemRequestWithHitPoint(const std::string& itemId, const std::string& itemno,
                                           bool usePosition, float x, float y, float z,
                                           const glm::vec3& hitPoint);
    void sevRoomUseWeaponRequest(const std::string& equipno);
    void sevRoomGetFlagRequest();
    void sevRoomSaveFlagRequest();
    void sevRoomWinFlagRequest();
    void sevRoomTriggerNewBroadcast(const std::optional<Bytes>& data);
    void sevRoomTriggerResponse(const std::optional<Bytes>& data);
    void sevRoomTriggerNotice(const std::optional<Bytes>& data);
    void sevRoomTriggerOverBroadcast(const std::optional<Bytes>& data);
    void sevRoomUseItemResponse(const std::optional<Bytes>& data);
    void sevRoomUseItemByCrystalResponse(const std::optional<Bytes>& data);
    void sevRoomUseWeaponResponse(const std::optional<Bytes>& data);
    void sevRoomAddBuildingBroadcast(const std::optional<Bytes>& data);
    void sevRoomBossUpdateBroadcast(const std::optional<Bytes>& data);
    void sevRoomAddBuffBroadcast(const std::optional<Bytes>& data);
    void sevRoomBuffEffectBroadcast(const std::optional<Bytes>& data);
    void sevRoomDelBuffBroadcast(const std::optional<Bytes>& data);
    void sevRoomShowBuffBroadcast(const std::optional<Bytes>& data);
    void sevRoomGetFlagBroadcast(const std::optional<Bytes>& data);
    void sevRoomDropFlagBroadcast(const std::optional<Bytes>& data);
    void sevRoomSaveFlagBroadcast(const std::optional<Bytes>& data);
    void sevRoomWinFlagBroadcast(const std::optional<Bytes>& data);
    void sevRoomCaptureBroadcast(const std::optional<Bytes>& data);

    // ---- rewards, novice step, room type list
    void sevRoomOverRewardRequest(std::int32_t index);
    void sevNewFinishRequest(double idx, std::int32_t reward);
    void sevRoomTypeListRequest();
    void sevGetBattleWinRewardRequest(std::int32_t type);
    void sevRoomOverRewardResponse(const std::optional<Bytes>& data);
    void sevRoomOverRewardBroadcast(const std::optional<Bytes>& data);
    void sevNewFinishResponse(const std::optional<Bytes>& data);
    void sevRoomTypeListResponse(const std::optional<Bytes>& data);
    void sevBattleWinRewardNotice(const std::optional<Bytes>& data);
    void sevGetBattleWinRewardResponse(const std::optional<Bytes>& data);
    void ReceiveWinReward(const protocol::BattleWinReward& bwr);
    bool IsContain(const WinRewardData& wrd) const;
    // A reference into the caster: rmDistribute empties the list when the next room is assigned,
    // so copy whatever must last longer.
    const std::vector<ResultReward>& getRRewardList() const { return rrlist_; }
    const std::vector<std::shared_ptr<protocol::RoomType>>& roomTypes() const { return rtList_; }
    // The open duel rooms, replaced by the mode-choice window whenever it builds its activity tab.
    std::vector<SceneMapInfo> pkdatas;
    // Whether an event match is open now, as the event-match schedule last found.
    bool RoomIsOpen = false;

    // ---- fields
    std::int64_t roomserver = 0;
    // Both are empty between rooms. Fire and hit requests are dropped while roomId is missing or
    // blank.
    std::optional<std::string> roomId, sceneId;
    // Milliseconds of room server time. roomEndTime is 0 until the end is known, and the code
    // reads a non-zero value as "the battle has begun": getReadyTime, isStart and the room-in
    // finished repeat all depend on it.
    std::int64_t roomStartTime = 0, roomEndTime = 0;
    bool _isStart = false;
    // Game clock reading, in seconds, from the moment SetStart ran; do not mix it with the
    // millisecond room times.
    float roomReadyBroadcastTime = 0;
    bool isreadyResponse = false;
    // Game clock deadline for the room-in answer, with 0 meaning that no wait is running. The
    // first request sets it and a repeated request leaves it as it is.
    float roomInTimeout = 0;
    // Kept so that the repeat can be removed by its timer id; null means that none is held.
    std::shared_ptr<Timer> roomInFinishedRequestHandle;
    // Back to VS_NONE with each distributed room, so an outcome cannot leak into the next battle.
    VictoryState curTmpVictory = VictoryState::VS_NONE;

    // The four tables are keyed by id, the triggers by a string id, and rmClean empties them
    // together.
    RoomRecordMap<std::int64_t, protocol::RoomUser> users;
    RoomRecordMap<std::int64_t, protocol::RoomTank> tanks;
    RoomRecordMap<std::int64_t, protocol::RoomBuilding> building;
    RoomRecordMap<std::string, protocol::RoomTrigger> triggers;
    // rmClean drops this and the next four mode records, so readers have to expect null between
    // rooms.
    std::shared_ptr<protocol::RoomTeamFlag> roomTeamFlag;
    std::shared_ptr<protocol::RoomTeamFreeBattle> roomTeamFreeBattle;
    std::shared_ptr<protocol::RoomTeamCaptureBattle> roomTeamCaptureBattle;
    std::shared_ptr<protocol::RoomLegionBattle> roomTeamLegionBattle;
    std::shared_ptr<protocol::RoomTeamRes> roomTeamRes;
    std::int32_t usScore = 0, themScore = 0;
    std::int64_t winTeam = 0;
    std::int32_t _team1FlagCount = 0, _team2FlagCount = 0;
    std::int64_t mvpUserId = 0;
    // Id of whoever last killed the local player, the target of a revenge. It returns to 0 when
    // the local player makes a kill marked as revenge, and in rmClean.
    std::int64_t reveageId = 0;
    bool isShowWinReward = false;
    std::optional<RoomOverData> rod;
    bool upMilitary = false;

    std::vector<WinRewardData> curReceRewardList;
    std::optional<WinRewardData> curReceReward;
    std::string allRewardStr;

private:
    // Doubles as the timer's callback. It returns false after sending another request, and true
    // once an end time is known, having stopped the repeat itself.
    bool _sevRoomInFinishRequest();
    // An item-use request with the item and, when usePosition, the point; the senders add the rest.
    static std::shared_ptr<protocol::RoomUseItemRequest> useItemRequest(const std::string& itemId,
                                                                        bool usePosition, float x, float y,
                                                                        float z);
    // Does nothing when no timer is held, so it can be called at any point of a room's life.
    void stopInFinishRepeat();
    // The side scores and legion outcome of a room's mode records.
    void applySideScores(const protocol::Room& room);
    // Refuses a room whose tanks lack their member or whose members repeat an id.
    static void checkRoom(const protocol::Room& room);
    void storeModeRecords(const protocol::Room& room);
    static std::int64_t wallClock();
    void stat(const std::string& event, std::vector<std::pair<std::string, std::string>> data) const;

    // Bridge to the Lua side: rmClean and the two queue updates call script functions by name
    // through it.
    std::shared_ptr<RoomScripts> scripts_;
    TeamCaster& team_;
    // The room type, sent as the type of the room-in request, and not the id of a particular room;
    // that is roomId.
    std::optional<std::string> roomno_, lastroomno_;
    // Set outright by a room-in answer and corrected by later sync answers; reading it needs the
    // current wall clock as well.
    protocol::RoomClock clock_;
    // Not touched by rmClean, so the cards can still be shown after the room has been left;
    // rmDistribute clears them.
    std::vector<ResultReward> rrlist_;
    std::vector<std::shared_ptr<protocol::RoomType>> rtList_;
};

}  // namespace game
