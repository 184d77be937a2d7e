/*
 * Static calls are forwarded here to whichever object owns the work. SDK calls go to the active
 * channel SDK; the report, chest and item requests are built as protocol messages and passed to
 * GameNet; the room, team, notice, watch and legion calls go to modules of the current player. No
 * state is kept: the SDK, GameNet and the player are looked up again on every call, so a change of
 * any of them takes effect at the next call. Where the target is absent, the call ends without
 * effect, and only the functions returning bool tell the caller so.
 */
#include "net/GameLogicProtocolRequest.h"

#include <fmt/format.h>

#include "core/Logger.h"
#include "net/GameNet.h"
#include "net/Player.h"
#include "net/PlayerModules.h"
#include "net/RequestEnvelope.h"
#include "platform/BaseSDKGameObject.h"
#include "platform/SDKLoader.h"
#include "protocol/account_items/chest_messages.h"
#include "protocol/account_items/item_messages.h"
#include "protocol/account_items/reports.h"
#include "protocol/account_items/user.h"

namespace game {
namespace {

using protocol::Commands;

// Script requests must reach the server: none of them is answered by the offline loop-back.
template <class Request>
bool send(Commands cmd, const std::shared_ptr<Request>& request) {
    // Without a GameNet the && stops before the call and the result is false; otherwise the result
    // is that of SvcNetSend. The last three arguments are the same for every message sent from
    // this file, so a change here affects the report, chest and item requests alike.
    GameNet* net = GameNet::instance();
    return net && net->SvcNetSend(cmd, request, 1, true, false);
}

// Builds a request of the common shape, an envelope plus a Params object, and lets the caller's
// fill write only the fields that differ. Request must therefore have a nested Params type,
// set_requestBase and set_params. fill runs before this function returns, which is why callers may
// capture their arguments by reference.
template <class Request, class Fill>
bool sendWithParams(Commands cmd, Fill fill) {
    GameNet* net = GameNet::instance();
    // This test must come first, since the envelope is made from *net. When it fails, fill is
    // never run and nothing is built.
    if (!net) return false;
    auto request = std::make_shared<Request>();
    // The same cmd goes into the envelope and on to send, so the two can't differ.
    request->set_requestBase(RequestEnvelope::make(cmd, *net));
    auto params = std::make_shared<typename Request::Params>();
    fill(*params);
    request->set_params(params);
    return send(cmd, request);
}

// The pointer is borrowed from the loader and is null when no SDK is active. Callers test it and
// use it at once; it must not be stored, as the loader keeps the ownership.
QVChannelSDK::BaseSDKGameObject* activeSdk() {
    return SDKLoader::instance().curActive.get();
}

}  // namespace

void GameLogicProtocolRequest::sdkLogin(const std::string& ext) {
    if (auto* sdk = activeSdk()) sdk->LoginRequest(ext);
}

void GameLogicProtocolRequest::sdkSwitchUser(const std::string& platform, const std::string& ext) {
    if (auto* sdk = activeSdk()) sdk->onSwitchUser(platform, ext);
}

void GameLogicProtocolRequest::sdkCustomRegister(const std::string& email, const std::string& password,
                                                 const std::string& /*nickname: the SDK takes none*/) {
    // The e-mail is passed twice, as the first and the third argument, and the last argument is
    // left null.
    if (auto* sdk = activeSdk()) sdk->sdkRegister(email, password, email, nullptr);
}

void GameLogicProtocolRequest::sdkBindAccount(const std::string& platform, const std::string& ext) {
    if (auto* sdk = activeSdk()) sdk->BindAccount(platform, ext);
}

void GameLogicProtocolRequest::sdkShowCustomService() {
    if (auto* sdk = activeSdk()) sdk->ShowCustomService();
}

// All six parameters are strings, so two swapped arguments would still compile; the order has to
// be kept by hand here and at each caller.
void GameLogicProtocolRequest::sdkRoleInfoUpdate(const std::string& serverId, const std::string& serverName,
                                                 const std::string& roleId, const std::string& roleName,
                                                 const std::string& roleLevel, const std::string& vipLevel) {
    if (auto* sdk = activeSdk())
        sdk->RoleInfoUpdate(serverId, serverName, roleId, roleName, roleLevel, vipLevel);
}

void GameLogicProtocolRequest::SDKUserCenter(const std::string& parameter) {
    if (auto* sdk = activeSdk()) sdk->SDKUserCenter(parameter);
}

void GameLogicProtocolRequest::SDKLogout() {
    // Logged before the SDK is looked up, so the line appears even when there is no SDK to log out
    // of.
    Logger::Log("---> sdk logout", "white");
    if (auto* sdk = activeSdk()) sdk->LogoutReuqest();
}

// Fills the message directly and calls send, as this request takes neither an envelope nor Params
// from sendWithParams. The result is false without a logged-in player, and otherwise that of send.
bool GameLogicProtocolRequest::logicUserReportRequest(std::int64_t userId, std::int64_t targetId,
                                                      std::int32_t reportType,
                                                      const std::string& reportContent,
                                                      const std::string& reportExt) {
    // The reporter is the logged-in player, whatever id the script passes.
    const Player* player = Player::current();
    // Both pointers are tested because a Player can exist while its user is still null, and
    // user->id() is read below.
    if (!player || !player->user) {
        Logger::Log("no player logged in: the report is not sent", "red");
        return false;
    }
    // A mismatch is only logged and the report still goes out. With userId 5 and a logged-in
    // player 7, the yellow line is written and guid 7 is sent.
    if (userId != player->user->id()) Logger::Log("the report's reporter is the logged-in player", "yellow");
    auto request = std::make_shared<protocol::UserReportRequest>();
    request->set_guid(player->user->id());
    request->set_targetguid(targetId);
    request->set_reportType(reportType);
    request->set_reportContent(reportContent);
    request->set_reportExt(reportExt);
    return send(Commands::MSG_LOGIC_USER_REPORT, request);
}

bool GameLogicProtocolRequest::sevOpenChestRequest(const std::string& chestId, std::int32_t openType) {
    // This records the attempt, not the sending: it is written before sendWithParams finds out
    // whether there is a GameNet.
    Logger::Log(fmt::format("<---sevOpenChestRequest chestId = {0}, openType = {1}", chestId, openType),
                "white");
    return sendWithParams<protocol::OpenChestRequest>(Commands::MSG_OPEN_CHEST, [&](auto& params) {
        params.set_id(chestId);
        params.set_type(openType);
    });
}

bool GameLogicProtocolRequest::sevItemLvupRequest(const std::string& item_guid) {
    Logger::Log("<---sevItemLvupRequest item_guid = " + item_guid, "white");
    return sendWithParams<protocol::ItemLvupRequest>(Commands::MSG_ITEM_LVUP,
                                                     [&](auto& params) { params.set_guid(item_guid); });
}

bool GameLogicProtocolRequest::sevLogicUseItemRequest(const std::string& itemid) {
    Logger::Log("<---sevLogicUseItemRequest itemid = " + itemid, "white");
    return sendWithParams<protocol::LogicUseItemRequest>(Commands::MSG_ITEM_USE_LOGIC,
                                                         [&](auto& params) { params.set_itemid(itemid); });
}

namespace {

// Stricter than roomTeam(): the user must be set as well as the player. With a Player whose user
// is null, sevLegionInfoRequest does nothing, while sevMateTeamRequest is still forwarded.
PlayerModules* modules() {
    Player* player = Player::current();
    return player && player->user ? &player->modules() : nullptr;
}

// Needs only a current Player and doesn't look at its user. The address belongs to that player, so
// it is fetched anew for each call and not kept.
RoomTeamModules* roomTeam() {
    Player* player = Player::current();
    return player ? &player->roomTeam() : nullptr;
}

}  // namespace

// This and the room and team calls below return nothing, so a caller can't tell a forwarded
// request from one dropped for want of a player.
void GameLogicProtocolRequest::sevNewFinishRequest(double idx, std::int32_t reward) {
    if (auto* r = roomTeam()) r->sevNewFinishRequest(idx, reward);
}
void GameLogicProtocolRequest::sevAddTeamRequest(const std::string& teamid, std::int64_t queueid,
                                                 const std::string& roomtype, std::int32_t vgroup) {
    if (auto* r = roomTeam()) r->sevAddTeamRequest(teamid, queueid, roomtype, vgroup);
}
void GameLogicProtocolRequest::sevOnLineStateRequest(const std::vector<std::int64_t>& guids) {
    if (auto* r = roomTeam()) r->sevOnLineStateRequest(guids);
}
void GameLogicProtocolRequest::sevInviteTeamRequest(std::int64_t guid) {
    if (auto* r = roomTeam()) r->sevInviteTeamRequest(guid);
}
void GameLogicProtocolRequest::sevRandomUserRequest(const std::string& sceneId) {
    if (auto* r = roomTeam()) r->sevRandomUserRequest(sceneId);
}
void GameLogicProtocolRequest::sevMateTeamRequest() {
    if (auto* r = roomTeam()) r->sevMateTeamRequest();
}
void GameLogicProtocolRequest::sevOutTeamRequest() {
    if (auto* r = roomTeam()) r->sevOutTeamRequest();
}
void GameLogicProtocolRequest::sevPrepareTeamRequest(std::int32_t prepare) {
    if (auto* r = roomTeam()) r->sevPrepareTeamRequest(prepare);
}
void GameLogicProtocolRequest::sevKickOutTeamRequest(std::int64_t kickId) {
    if (auto* r = roomTeam()) r->sevKickOutTeamRequest(kickId);
}
void GameLogicProtocolRequest::sevPKInviteAnswerRequest(std::int64_t acceptGuid, bool isAccept,
                                                        const std::string& inviteCode) {
    if (auto* r = roomTeam()) r->sevPKInviteAnswerRequest(acceptGuid, isAccept, inviteCode);
}

// From here to the end the calls go through modules(), and so also need the player's user to be
// set.
void GameLogicProtocolRequest::sevGetGmNoticeListRequest(const std::string& language) {
    if (auto* m = modules()) m->sevGetGmNoticeListRequest(language);
}
void GameLogicProtocolRequest::sevWatchUserRequest(std::int64_t target, const std::string& name,
                                                   bool changeTank, bool openVisit) {
    if (auto* m = modules()) m->sevWatchUserRequest(target, name, changeTank, openVisit);
}
void GameLogicProtocolRequest::sevSomeUserRequest(const std::vector<std::int64_t>& guids,
                                                  std::int32_t param) {
    if (auto* m = modules()) m->sevSomeUserRequest(guids, param);
}

// The join type stands between country and sign, while the other four are strings; a swap among
// name, photo and country would compile unnoticed.
void GameLogicProtocolRequest::sevLegionCreateRequest(const std::string& name, const std::string& photo,
                                                      const std::string& country, std::int32_t jointype,
                                                      const std::string& sign) {
    if (auto* m = modules()) m->sevLegionCreateRequest(name, photo, country, jointype, sign);
}
void GameLogicProtocolRequest::sevLegionInfoRequest(std::int64_t id) {
    if (auto* m = modules()) m->sevLegionInfoRequest(id);
}
void GameLogicProtocolRequest::sevLegionSuggestRequest() {
    if (auto* m = modules()) m->sevLegionSuggestRequest();
}
void GameLogicProtocolRequest::sevLegionSearchRequest(const std::string& text, std::int32_t page) {
    if (auto* m = modules()) m->sevLegionSearchRequest(text, page);
}

}  // namespace game
