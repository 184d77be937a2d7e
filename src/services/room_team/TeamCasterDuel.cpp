/*
 * Handles duel invitations, the random player list and online states, each as a request and the
 * handlers for what comes back. Invitation results end in a script window or a toast, while the
 * two list replies refresh the friend cache and then broadcast an event. Online-state replies name
 * only some players, so each query's ids are remembered by sequence number and matched again when
 * the answer arrives.
 */
#include <fmt/format.h>

#include "base/Errors.h"
#include "data/HelperFormulas.h"
#include "data/Localization.h"
#include "net/GameNet.h"
#include "net/RequestHold.h"
#include "net/ResponseDecode.h"
#include "protocol/account_items/user.h"
#include "protocol/codec/envelopes.h"
#include "protocol/team/OnlineStateEntry.h"
#include "protocol/team/team_duel_online.h"
#include "services/room_team/RoomNet.h"
#include "services/room_team/RoomScripts.h"
#include "services/room_team/RoomTeamServices.h"
#include "services/room_team/TeamCaster.h"

namespace game {

using C = protocol::Commands;
using namespace roomnet;

// Takes no hold, so each call sends another invitation. The window and the toast follow the send
// directly and do not depend on the server's answer.
void TeamCaster::sevPKInviteRequest(std::int64_t targetid) {
    log("<---sevPKInviteAskRequest");
    auto request = std::make_shared<protocol::PKInviteAskRequest>();
    request->set_requestBase(envelope(C::MSG_ROOM_PKINVITE_ASK));
    auto params = std::make_shared<protocol::PKInviteAskRequest::Params>();
    params->set_target(targetid);
    request->set_params(params);
    send(C::MSG_ROOM_PKINVITE_ASK, request);
    scripts_->call("GameHelper.ShowMateTeamMSGWindow_pk", {});
    toast(Localization::Get("ui_pkinvite_hassend_des"));
}

// The message identifies the invitation by its code alone, and the choice travels as 1 for yes or
// 0 for no.
void TeamCaster::sevPKInviteAnswerRequest(std::int64_t, bool isaccept, const std::string& invitecode) {
    log("<---sevPKInviteAnswerRequest");
    // Ready marks are dropped before the answer is sent, and only on acceptance; a refusal leaves
    // the current team's marks in place.
    if (isaccept) prepareGUIDs.clear();
    auto request = std::make_shared<protocol::PKInviteAnswerRequest>();
    request->set_requestBase(envelope(C::MSG_ROOM_PKINVITE_ANSWER));
    auto params = std::make_shared<protocol::PKInviteAnswerRequest::Params>();
    params->set_invitecode(invitecode);
    params->set_agreed(isaccept ? 1 : 0);
    request->set_params(params);
    send(C::MSG_ROOM_PKINVITE_ANSWER, request);
}

void TeamCaster::sevRandomUserRequest(const std::string& sceneID) {
    if (!beginRequest(C::MSG_RANDOM_USER_LIST)) return;  // a second tap of the tab until the list comes
    log("<---sevRandomUserRequest");
    auto request = std::make_shared<protocol::RandomUserRequest>();
    request->set_requestBase(envelope(C::MSG_RANDOM_USER_LIST));
    auto params = std::make_shared<protocol::RandomUserRequest::Params>();
    params->set_room(curRoomId_);
    params->set_scene(sceneID);
    params->set_bigtype(curRoomBigType_);
    request->set_params(params);
    send(C::MSG_RANDOM_USER_LIST, request);
}

void TeamCaster::sevOnLineStateRequest(const std::vector<std::int64_t>& guids) {
    log("<---sevOnLineStateRequest");
    // A query of the same players waits for its answer (a tab pressed twice asks once).
    if (!GameNet::TakeRequestHold(C::MSG_ONLINE_STATE, holdTarget(guids))) return;
    auto request = std::make_shared<protocol::OnLineStateRequest>();
    // Kept in a variable because its sequence number is needed again below to file the query.
    const auto base = envelope(C::MSG_ONLINE_STATE);
    request->set_requestBase(base);
    auto params = std::make_shared<protocol::OnLineStateRequest::Params>();
    params->guids() = guids;
    request->set_params(params);
    send(C::MSG_ONLINE_STATE, request);
    guid = guids;
    // A few queries may be in flight; older ones are forgotten.
    onlineQueries_.emplace_back(base->seq(), guids);
    // The new entry is already in the list, so at most eight remain: after a ninth query the first
    // one is erased, and a late reply to it falls back to guid.
    if (onlineQueries_.size() > 8) onlineQueries_.erase(onlineQueries_.begin());
}

void TeamCaster::sevPKInviteNotice(const std::optional<Bytes>& data) {
    log("<---sevPKInviteNotice");
    // Tested before decoding, so the notice is dropped unless the player is outside a room and has
    // the garage panel open.
    if (!curRoomId_.empty() || need<RoomScreens>().currentPanelName() != "GaragePanel") return;
    const auto notice = decodeBody<protocol::PKInvitePKNotice>(data);
    if (notice->agree() == 1)
        scripts_->call("GameHelper.ShowAcceptPk", {LuaValue(notice)});
    else
        toast(Localization::Get(fmt::format("ui_pkinvite_response_agree_{0}", notice->agree())));
}

void TeamCaster::sevPKInviteAnswerResponse(const std::optional<Bytes>& data) {
    log("--->sevPKInviteNotice Answer");
    const auto notice = decodeBody<protocol::PKInvitePKNotice>(data);
    // A notice without the agree field carries no decision, so it ends here before any log or
    // toast. A value of 1 is only logged, while a value of 2, say, shows the text under
    // ui_pkinvite_response_agree_2.
    if (!notice->agreeSpecified()) return;
    log(fmt::format("PKInvite is handled {0}", notice->inviter()));
    if (notice->agree() != 1)
        toast(Localization::Get(fmt::format("ui_pkinvite_response_agree_{0}", notice->agree())));
}

void TeamCaster::sevRandomUserResponse(const std::optional<Bytes>& data) {
    log("--->sevRandomUserResponse");
    const auto response = decodeBody<protocol::RandomUserResponse>(data);
    const auto& base = answer(response->responseBase(), "RandomUserResponse");
    if (base.code() != 1) {
        HelperFormulas::hlpResponseError(base, true);
        return;
    }
    // Stays empty when the reply carries no data, and the event is still broadcast, with an empty
    // list.
    std::vector<std::shared_ptr<protocol::User>> users;
    if (const auto& d = response->data()) {
        users = d->users();
        auto& social = need<RoomSocial>();
        // Without a friend cache the users are not stored, but listeners still receive them
        // through the event.
        if (social.hasFriendCache()) social.setCacheUsers(users, 0);
    }
    broadcast(GameEvents::EVT_FOUCE_RANDOM_PLAYER, true, users);
}

void TeamCaster::sevOnLineStateResponse(const std::optional<Bytes>& data) {
    log("--->sevOnLineStateResponse");
    auto& social = need<RoomSocial>();
    if (!social.hasFriendCache()) return;
    const auto response = decodeBody<protocol::OnLineStateResponse>(data);
    const auto& base = answer(response->responseBase(), "OnLineStateResponse");
    // The ids of the query this answer belongs to, not of the last one sent.
    std::vector<std::int64_t> asked = guid;
    // The ids are copied out before the erase destroys the entry, and the break is required
    // because erasing invalidates the iterator.
    for (auto it = onlineQueries_.begin(); it != onlineQueries_.end(); ++it) {
        if (it->first != base.seq()) continue;
        asked = it->second;
        onlineQueries_.erase(it);
        break;
    }
    // The target must be built from the ids the hold was taken with, which is why the query is
    // looked up first.
    GameNet::ReleaseRequestHold(C::MSG_ONLINE_STATE, holdTarget(asked));
    // An error returns before the reset below, so the states known so far survive a failed query.
    if (base.code() != 1) {
        HelperFormulas::hlpResponseError(base, true);
        return;
    }
    // Everyone asked for goes to 0 first, then the reply overwrites those it names. If 11, 12 and
    // 13 were asked and only 12 is listed, 11 and 13 end at 0 and 12 gets its listed state. In the
    // opposite order the reset would wipe the reply.
    for (const std::int64_t id : asked) social.updateUserOnlineState(std::to_string(id), 0);
    if (const auto& d = response->data()) {
        for (const auto& entry : d->states()) {
            // One unreadable entry costs only itself: the loop goes on, and a player it concerned
            // keeps the 0 set above.
            const auto state = protocol::OnlineStateEntry::parse(entry);
            if (!state) {
                log("malformed online state skipped: " + entry, "yellow");
                continue;
            }
            social.updateUserOnlineState(state->userId, state->state);
        }
    }
    broadcast(GameEvents::EVT_FOUCE_PLAYER_STATE_UPDATE, true);
}

}  // namespace game
