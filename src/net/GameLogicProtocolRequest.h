#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The scripts' flat way into the channel SDK and the protocol. The SDK calls do nothing without an
// active channel SDK; each request answers whether GameNet took it.
class GameLogicProtocolRequest {
public:
    static void sdkLogin(const std::string& ext);
    static void sdkSwitchUser(const std::string& platform, const std::string& ext);
    static void sdkCustomRegister(const std::string& email, const std::string& password,
                                  const std::string& nickname);
    static void sdkBindAccount(const std::string& platform, const std::string& ext);
    static void sdkShowCustomService();
    static void sdkRoleInfoUpdate(const std::string& serverId, const std::string& serverName,
                                  const std::string& roleId, const std::string& roleName,
                                  const std::string& roleLevel, const std::string& vipLevel);
    static void SDKUserCenter(const std::string& parameter);
    static void SDKLogout();

    static bool logicUserReportRequest(std::int64_t userId, std::int64_t targetId, std::int32_t reportType,
                                       const std::string& reportContent, const std::string& reportExt);
    static bool sevOpenChestRequest(const std::string& chestId, std::int32_t openType);
    static bool sevItemLvupRequest(const std::string& item_guid);
    static bool sevLogicUseItemRequest(const std::string& itemid);

    // The room and team services' requests, forwarded unchanged to those of the logged-in player
    // (nothing without one).
    static void sevNewFinishRequest(double idx, std::int32_t reward);
    static void sevAddTeamRequest(const std::string& teamid, std::int64_t queueid,
                                  const std::string& roomtype, std::int32_t vgroup);
    static void sevOnLineStateRequest(const std::vector<std::int64_t>& guids);
    static void sevInviteTeamRequest(std::int64_t guid);
    static void sevRandomUserRequest(const std::string& sceneId);
    static void sevMateTeamRequest();
    static void sevOutTeamRequest();
    static void sevPrepareTeamRequest(std::int32_t prepare);
    static void sevKickOutTeamRequest(std::int64_t kickId);
    static void sevPKInviteAnswerRequest(std::int64_t acceptGuid, bool isAccept,
                                         const std::string& inviteCode);

    // The social service's requests of the logged-in player (nothing without one).
    static void sevGetGmNoticeListRequest(const std::string& language);
    static void sevWatchUserRequest(std::int64_t target, const std::string& name, bool changeTank,
                                    bool openVisit);
    static void sevSomeUserRequest(const std::vector<std::int64_t>& guids, std::int32_t param);

    // The legion service's requests of the logged-in player (nothing without one); a legion asked for
    // here is the player's own, not one looked at.
    static void sevLegionCreateRequest(const std::string& name, const std::string& photo,
                                       const std::string& country, std::int32_t jointype,
                                       const std::string& sign);
    static void sevLegionInfoRequest(std::int64_t id);
    static void sevLegionSuggestRequest();
    static void sevLegionSearchRequest(const std::string& text, std::int32_t page);
};

}  // namespace game
