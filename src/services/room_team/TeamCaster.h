/*
 * Keeps a player's team state on the client and ties it to the network: request methods send
 * messages, and handlers take optional raw bytes and bring state or screen up to date. The static
 * fields belong to the class, so a second object would share the same running wait and the same
 * last online query. The distribution wait is started by the match broadcast, relies on the room
 * given to setRoom to notice success, and ends by itself or through the static stop call.
 */
#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "net/GameMessage.h"

namespace game::protocol {
// Forward declarations are enough here because the header uses these types only through shared_ptr
// and references; a source that reads their members must include the definitions.
class QueueUser;
class ResponseBase;
}  // namespace game::protocol

namespace game {

class RoomCaster;
class RoomScripts;

// The team service of one logged-in player: the team formed or joined in the lobby, its members and
// ready marks, duel invitations, random users, online states and the wait for the room distribution.
class TeamCaster {
public:
    using Members = std::vector<std::shared_ptr<protocol::QueueUser>>;

    explicit TeamCaster(std::shared_ptr<RoomScripts> scripts);
    ~TeamCaster();
    // Stores a plain pointer without ownership, so the room must stay alive as long as it is set
    // here. The distribution wait treats a null room as one whose server is still unknown.
    void setRoom(RoomCaster& room) { room_ = &room; }

    static inline bool isRevert = false;
    // Meaningful only while waitRunning is true. The stop call and the routine's own ending reset
    // both together, so a later stop does not act on a finished routine.
    static inline engine::RoutineHandle handleWaitDistributeInfo;
    static inline bool waitRunning = false;
    static inline std::int64_t tmpId = 0;
    // Reading of gameClock() at the moment the match broadcast arrives: a point in time, not a
    // duration.
    static inline float matchStartTime = 0;
    // Ids of the last online-state query sent, the fallback when a reply's sequence number matches
    // no entry in onlineQueries_.
    static inline std::vector<std::int64_t> guid;

    // ---- queries
    const std::string& requireTeamId() const { return requireTeamId_; }
    std::int64_t requireQueue() const { return requireQueue_; }
    const std::string& roomId() const { return curRoomId_; }
    const std::string& roomBigType() const { return curRoomBigType_; }
    std::int64_t leader() const { return leaderId_; }
    // Changes the local id alone: no request is sent and the member list stays as it was.
    void SetLeader(std::int64_t id) { leaderId_ = id; }
    bool isLeader() const;
    bool isPrepare(std::int64_t id) const;
    bool isAllPrepare() const;
    void ClearPrepare() { prepareGUIDs.clear(); }
    // Copies the list but not the players: adding to the copy leaves the team alone, while a
    // change made through one of its pointers reaches the team's own member.
    Members teamGetMembers() const { return teamMembers; }
    // Hands out the live list, so inserting or erasing through this reference changes the team
    // itself and can invalidate iterators held elsewhere.
    Members& getTeamMembers() { return teamMembers; }
    bool teamGetIsInQueue(std::int64_t id) const;

    // ---- lifecycle
    void gameLogin();
    void gameLogout();
    // Invites sent on a lost connection are never answered on the new one.
    void logicReconnected() { invitesAwaited_.clear(); }
    void teamClean(bool isinroom);
    void teamLeave(bool closeUI);
    void TeamExist();
    void teamRevert(const std::string& addtype, std::int32_t vgroup);

    // ---- model
    void teamNew(std::int64_t leaderId, const std::string& teamId, const Members& members, bool ispk,
                 std::int64_t leaderBId);
    void teamUpdate(std::int64_t leaderId, const std::string& teamid, bool ispk, std::int64_t leaderBId,
                    const Members& members, bool isFocusAll);
    void teamAdd(const std::shared_ptr<protocol::QueueUser>& user);
    void teamLeaveMember(std::int64_t id);
    void memberPrepare(const std::vector<std::int64_t>& guids, bool isClean);

    // ---- requests
    void sevCreateTeamRequest(const std::string& type, const std::string& bigtype);
    void sevGetTeamInfoRequest();
    void sevAddTeamRequest(const std::string& team, std::int64_t queue, const std::string& roomtype,
                           std::int32_t vgroup);
    void sevInviteTeamRequest(std::int64_t id);
    void sevOutTeamRequest();
    void sevKickOutTeamRequest(std::int64_t kickID);
    void sevPrepareTeamRequest(std::int32_t prepare);
    void sevTeamExistCheckRequest();
    void sevPKInviteRequest(std::int64_t targetid);
    void sevPKInviteAnswerRequest(std::int64_t acceptguid, bool isaccept, const std::string& invitecode);
    void sevRandomUserRequest(const std::string& sceneID);
    void sevOnLineStateRequest(const std::vector<std::int64_t>& guids);
    void sevMateTeamRequest();
    void sevTurEnterSceneRequest();
    void sevDistributeInfoRequest();

    // ---- handlers
    void sevCreateTeamResponse(const std::optional<Bytes>& data);
    void sevGetTeamInfoResponse(const std::optional<Bytes>& data);
    void sevAddTeamResponse(const std::optional<Bytes>& data);
    void sevInviteTeamResponse(const std::optional<Bytes>& data);
    void sevInviteTeamNotice(const std::optional<Bytes>& data);
    void sevOutTeamResponse(const std::optional<Bytes>& data);
    void sevKickOutTeamResponse(const std::optional<Bytes>& data);
    void sevBeKickOutTeamNotice(const std::optional<Bytes>& data);
    void sevPrepareTeamResponse(const std::optional<Bytes>& data);
    void sevPrepareTeamBroadcast(const std::optional<Bytes>& data);
    void sevQueueAddTeamBroadcast(const std::optional<Bytes>& data);
    void sevTeamCreaterChangeNotice(const std::optional<Bytes>& data);
    void sevTeamExistResponse(const std::optional<Bytes>& data);
    void sevPKInviteNotice(const std::optional<Bytes>& data);
    void sevPKInviteAnswerResponse(const std::optional<Bytes>& data);
    void sevRandomUserResponse(const std::optional<Bytes>& data);
    void sevOnLineStateResponse(const std::optional<Bytes>& data);
    void sevMateTeamResponse(const std::optional<Bytes>& data);
    void sevMateTeamBroadcast(const std::optional<Bytes>& data);

    // ---- the distribution wait
    void sWaitDistributeInfo();
    static void sStopWaitDistributeInfo();
    // The coroutine goes on using this object after each pause, so the object must live until the
    // routine has ended or been stopped.
    engine::Routine waitDistributeInfo();

    Members teamMembers;
    std::vector<std::int64_t> prepareGUIDs;
    std::string lastTeamId;
    // No value and an empty string are different states, so check that it is set before reading
    // it.
    std::optional<std::string> InviteBigType;
    std::vector<std::int64_t> successlist;
    bool IsNeedCheckTeamExist = true;
    std::int32_t IsGoGar = 0;
    bool initiativeHost = false;

private:
    // The network service's one hold of a press's request (GameNet::TakeRequestHold).
    static bool beginRequest(protocol::Commands cmd);
    // Gives back what beginRequest took. sevMateTeamResponse calls it before looking at the reply
    // code, so a refused request can be pressed again.
    static void endRequest(protocol::Commands cmd);
    // Passes the reply's time on and logs "{name} ====== {code}"; the reply's envelope.
    static const protocol::ResponseBase& answer(const std::shared_ptr<protocol::ResponseBase>& base,
                                                const char* name);
    void outTeamSend(const std::string& teamid);
    void addTeamSend(const std::string& team, std::int64_t queue, const std::string& roomtype,
                     std::int32_t vgroup);
    static void setUserTeam(const std::string& team);
    static std::string userTeam();

    std::shared_ptr<RoomScripts> scripts_;
    RoomCaster* room_ = nullptr;
    std::string requireTeamId_;
    std::int64_t requireQueue_ = 0;
    // Both are sent as they stand with the random user request. A non-empty curRoomId_ also makes
    // sevPKInviteNotice drop its message.
    std::string curRoomId_, curRoomBigType_;
    std::deque<std::int64_t> invitesAwaited_;  // invited players, in sending order
    std::int64_t leaderId_ = 0;
    // The online-state queries by sequence number: an answer sets offline the ids its own query asked for.
    std::vector<std::pair<std::int32_t, std::vector<std::int64_t>>> onlineQueries_;
};

}  // namespace game
