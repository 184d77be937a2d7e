/*
 * Runs the friend relations and the social-network binding, and resets the social state around a
 * session. Requests go out through social::prepare and social::post; static handlers take the
 * replies and pass the results to the SocialManager cache, the module services and the UI.
 * socLogin attaches two Messenger listeners and seeds the cache, and socLogout detaches them and
 * clears paging, mail states and the watched profile. A successful platform login leads to a bind
 * check, and an unbound account then to a bind request. The cache may be absent, so its pointer is
 * tested before use.
 */
#include "services/social/SocialCaster.h"

#include <algorithm>

#include "base/Errors.h"
#include "base/Services.h"
#include "core/Logger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "net/Account.h"
#include "net/GameNet.h"
#include "net/LoginHost.h"
#include "net/Player.h"
#include "platform/BaseSocialFriend.h"
#include "protocol/account_items/platform.h"
#include "protocol/account_items/user.h"
#include "protocol/codec/change_sets.h"
#include "protocol/social_activity/SocialRecordTexts.h"
#include "protocol/social_activity/social_friends.h"
#include "protocol/social_activity/social_player_lookup.h"
#include "protocol/social_activity/social_records.h"
#include "services/social/SocialManager.h"
#include "services/social/SocialNet.h"
#include "ui/UIManager.h"
#include "ui/UINoticePoint.h"

namespace game {
namespace {

using C = protocol::Commands;
using social::broadcast;
using social::toast;

// The applicants of a relation; a text that is not a JSON object is logged and reads as none.
std::vector<SocialManager::SocialAcceptInfo> applicants(const protocol::Relation& relation) {
    std::vector<SocialManager::SocialAcceptInfo> result;
    try {
        for (auto& application : protocol::SocialRecordTexts::applications(relation.apply()))
            result.push_back({std::move(application.applicantId), application.time});
    } catch (const GameError& error) {
        Logger::LogError(std::string("relation apply unreadable: ") + error.what(), "red");
        // Clearing makes the result all or nothing: a failure leaves no partial list behind.
        result.clear();
    }
    return result;
}

// 0 stands for no current player or a player without a user record.
std::int64_t ownId() {
    const Player* player = Player::current();
    return player && player->user ? player->user->id() : 0;
}

QVSocialFriend::BaseSocialFriend* connector() {
    SocialManager* cache = SocialManager::instance();
    return cache ? cache->curActive() : nullptr;
}

// Without an active connector the result is an empty text, so callers can send or store it without
// a null test.
std::string connectorGuid() {
    auto* active = connector();
    return active ? active->user.guid : std::string();
}

}  // namespace

// The callbacks are kept as members so that socLogin and socLogout hand Messenger the same
// objects; removal has to name the listener that was added.
SocialCaster::SocialCaster()
    : loginListener_(Callback<std::string, bool>::bind(this, &SocialCaster::msgSocialPlatformLogin)),
      bindListener_(Callback<>::bind(this, &SocialCaster::msgBindFBAcc)) {}

SocialCaster::~SocialCaster() = default;

// Starts a session. The cache is told of the login before it gets the follows, the gift state and
// the applicants, and the mails come last. Pair it with socLogout, which removes the listeners
// added here.
void SocialCaster::socLogin(bool, const Records<protocol::Mail>& mails,
                            const std::vector<std::string>& rewardonce,
                            const std::shared_ptr<protocol::Relation>& relation) {
    // Both states are static and would outlive a session. Unless the friends state returns to
    // SIS_NONE, sevGetPlayformFriendIdsRequest would return at once for the next login.
    curSocialBindInfoState = SIS_NONE;
    curSocialFriendsInfoState = SIS_NONE;
    rewardonceMaps = rewardonce;
    const bool socialReward =
        std::find(rewardonce.begin(), rewardonce.end(), "facebooklogin") != rewardonce.end();
    Messenger::AddListener(gameEventKey(GameEvents::EVT_SOCIAL_FB_LOGIN), loginListener_);
    Messenger::AddListener(gameEventKey(GameEvents::EVT_ACCOUNT_BIND_FB), bindListener_);
    if (SocialManager* cache = SocialManager::instance()) {
        cache->onLogin(socialReward);
        if (relation) {
            cache->focusIdsChanged(relation->friend_(), true);
            cache->sendRewardUpdate(relation->hassend(), relation->sendnum());
            cache->acceptIdsChanged(applicants(*relation), true);
        } else {
            // A login without the record has no follows and no applicants.
            Logger::LogError("the enter-game data carries no relation", "red");
            cache->focusIdsChanged(std::nullopt, true);
            cache->acceptIdsChanged(std::vector<SocialManager::SocialAcceptInfo>{}, true);
        }
    }
    // recomputeMailBoxes takes no argument, so the mails have to be in place before it runs.
    mailMaps_ = mails;
    recomputeMailBoxes();
}

// Ends the session that socLogin began: the listeners come off first, then the mail notices are
// switched off, the cache is told, and the request paging starts over.
void SocialCaster::socLogout() {
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_ACCOUNT_BIND_FB), bindListener_);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_SOCIAL_FB_LOGIN), loginListener_);
    UINoticePoint::NoticeMapUpdate("friendmailnotice", false, "common");
    UINoticePoint::NoticeMapUpdate("mailnotice", false, "common");
    SocSysMailState = LocalReadAll;
    SocFriendMailState = LocalReadAll;
    if (SocialManager* cache = SocialManager::instance()) cache->onLogout();
    friendRequestPageCount = 0;
    curFriendPageCount = 0;
    maxFriendRequestPageCount = 999;
    // Armed again, so the first successful platform login of the next session runs the bind check.
    socialIsRequire_ = true;
    // The next account never sees the profile this one looked at last.
    watchUser_.reset();
    watchUserLegion_.reset();
    watchUserULegion.reset();
    watchUserSkin.reset();
    _watchDriver.reset();
    watchUserEquips_.clear();
    watchedEquips_ = false;
    watchUserTankcount_ = watchUserTankAllfight_ = 0;
}

// ------------------------------------------------------------------ friend relations

void SocialCaster::sevFocusListRequest() {
    // Asks for the page after the last one received. With 3 of 3 pages loaded the next would be 4,
    // so the call ends here unless the cache is marked dirty, in which case page 3 is requested
    // once more.
    std::int32_t page = curFocusFriendPageCount + 1;
    if (page > maxFocusFriendRequestPageCount) {
        SocialManager* cache = SocialManager::instance();
        if (!cache || !cache->isFocusDirty) return;
        page = maxFocusFriendRequestPageCount;
    }
    if (auto out = social::prepare<protocol::FocusListRequest>(C::MSG_FOCUS_LIST, "sevFocusListRequest")) {
        out->params().set_page(page);
        social::post(C::MSG_FOCUS_LIST, *out);
    }
}

// True means that the attempt was made, not that a request went out: sevFocusListRequest may
// return without sending.
bool SocialCaster::sevAttemptRequestFocusList() {
    sevFocusListRequest();
    return true;
}

void SocialCaster::sevFriendApplyRequest(std::int64_t guid) {
    SocialManager* cache = SocialManager::instance();
    if (!cache) return;
    // A missing or unreadable limit reads 0, as the other integer settings do.
    const auto limit = DataAccessor::instance().configGetData()->rows().find("game.friend.limit");
    // With a limit of 50, a player with 49 friends may apply and one with 50 may not. A limit of 0
    // stops even a player with an empty list, since 0 >= 0 holds.
    const std::int64_t most = limit ? social::idOf(limit->configValue()) : 0;
    // The cast keeps the comparison signed; against an unsigned size, a negative limit would turn
    // into a huge one.
    if (static_cast<std::int64_t>(cache->getFocusFriends().size()) >= most) {
        toast("ui_friend_maxcount");
        return;
    }
    // sevFriendApplyResponse adds ids to this list, and dropApplied takes them out once the friend
    // is added or an examine notice names them.
    const auto& applied = cache->ApplyFriendList;
    if (std::find(applied.begin(), applied.end(), guid) != applied.end()) {
        toast("ui_friend_hassend_apply");
        return;
    }
    // Taken after the local checks, so an attempt that ends in one of the toasts above leaves no
    // hold on the target.
    if (!GameNet::TakeRequestHold(C::MSG_FRIEND_APPLY, std::to_string(guid))) return;
    if (auto out =
            social::prepare<protocol::FriendApplyRequest>(C::MSG_FRIEND_APPLY, "sevFriendApplyRequest")) {
        out->params().set_target(guid);
        social::post(C::MSG_FRIEND_APPLY, *out);
    }
}

// Answers several applicants with one request. The hold is keyed by the whole id list, so it
// covers the group and not its single members.
void SocialCaster::sevFriendExamineRequest(const std::vector<std::int64_t>& guid, bool isaccept) {
    if (!GameNet::TakeRequestHold(C::MSG_FRIEND_EXAMINE, holdTarget(guid))) return;
    // Shown when the request is made, without waiting for the server's answer.
    if (isaccept) toast("ui_friend_accept");
    if (auto out = social::prepare<protocol::FriendExamineRequest>(C::MSG_FRIEND_EXAMINE,
                                                                   "sevFriendExamineRequest")) {
        out->params().target() = guid;
        // The type sent is 1 to accept and 0 to refuse.
        out->params().set_type(isaccept ? 1 : 0);
        social::post(C::MSG_FRIEND_EXAMINE, *out);
    }
}

void SocialCaster::sevFriendRemoveRequest(std::int64_t guid) {
    // The cached follows are left alone here; they change when sevFriendRemoveResponse applies the
    // relation carried by the reply.
    if (auto out =
            social::prepare<protocol::FriendRemoveRequest>(C::MSG_FRIEND_REMOVE, "sevFriendRemoveRequest")) {
        out->params().set_target(guid);
        social::post(C::MSG_FRIEND_REMOVE, *out);
    }
}

// Sends gifts to a group of friends in one request, under one hold for the whole list. The record
// of who has been sent a gift is updated from the reply, not here.
void SocialCaster::sevFriendGiftRequest(const std::vector<std::int64_t>& sendRewardIds) {
    if (!GameNet::TakeRequestHold(C::MSG_FRIEND_GIFT, holdTarget(sendRewardIds))) return;
    if (auto out = social::prepare<protocol::FriendGiftRequest>(C::MSG_FRIEND_GIFT, "sevFriendGiftRequest")) {
        out->params().targets() = sendRewardIds;
        social::post(C::MSG_FRIEND_GIFT, *out);
    }
}

// requestId travels as the param field. sevSomeUserResponse chooses by the param of the reply
// which list the users belong to, so a new kind of request needs a case there as well.
void SocialCaster::sevSomeUserRequest(const std::vector<std::int64_t>& guids, std::int32_t requestId) {
    if (auto out = social::prepare<protocol::SomeUserRequest>(
            C::MSG_SOME_USER_LIST, "sevSomeUserRequest " + std::to_string(guids.size()))) {
        out->params().guids() = guids;
        out->params().set_param(requestId);
        social::post(C::MSG_SOME_USER_LIST, *out);
    }
}

// The cache keeps the ids as text, hence the conversion before the search. An absent cache or an
// id list not yet set reads as not followed.
bool SocialCaster::isFocusedFriend(std::int64_t guid) const {
    const SocialManager* cache = SocialManager::instance();
    if (!cache || !cache->curFocusFriendsId) return false;
    const auto& ids = *cache->curFocusFriendsId;
    return std::find(ids.begin(), ids.end(), std::to_string(guid)) != ids.end();
}

// Stores the paging that sevFocusListRequest continues from: after page 2 of 5 the next request
// asks for page 3. The counters are set even without a cache, while the list event goes out when
// setFocusFriends returns true.
void SocialCaster::SetAllFocusFriend(const Records<protocol::User>& focus, std::int32_t totalpage,
                                     std::int32_t page) {
    maxFocusFriendRequestPageCount = totalpage;
    curFocusFriendPageCount = page;
    if (SocialManager* cache = SocialManager::instance(); cache && cache->setFocusFriends(focus, true))
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_FRIEND_LIST),
                             static_cast<int>(SocialPlayerType::Friend), true);
}

// A reply without a change or without a relation leaves the cache as it is. acceptDirty is passed
// on with the applicants alone; the follows are handed over with true.
void SocialCaster::relationUpdate(const protocol::ChangeData* change, bool acceptDirty) {
    if (!change || !change->relation()) return;
    const auto& relation = *change->relation();
    Logger::Log("relation change: friends " + std::to_string(relation.friend_().size()), "white");
    SocialManager* cache = SocialManager::instance();
    if (!cache) return;
    cache->focusIdsChanged(relation.friend_(), true);
    cache->acceptIdsChanged(applicants(relation), acceptDirty);
}

namespace {

// The friend replies that end with the relation step and EVT_SOCIAL_FOCUS_UPDATE.
template <class Response, class Then>
void friendReply(const std::optional<Bytes>& data, std::string_view name, bool acceptDirty, bool focusEvent,
                 Then&& then) {
    // A reply that arrives when no caster is logged in is dropped before it is decoded.
    if (!social::loggedIn()) return;
    social::handleReply<Response>(data, name,
                                  [&](const Response& response, const protocol::ResponseBase& base) {
                                      // The relation goes in first, then the handler's own step,
                                      // then the event, so listeners find both results in the
                                      // cache.
                                      SocialCaster::relationUpdate(base.change().get(), acceptDirty);
                                      then(response);
                                      if (focusEvent) broadcast(GameEvents::EVT_SOCIAL_FOCUS_UPDATE);
                                  });
}

// Points into the cache itself, so changes made through it take effect there; fetch it anew for
// each use instead of storing it.
std::vector<std::int64_t>* appliedList() {
    SocialManager* cache = SocialManager::instance();
    return cache ? &cache->ApplyFriendList : nullptr;
}

// Removing one match is enough, since sevFriendApplyResponse adds no duplicates. An id that is not
// in the list is ignored.
void dropApplied(std::int64_t target) {
    if (auto* list = appliedList()) {
        const auto found = std::find(list->begin(), list->end(), target);
        if (found != list->end()) list->erase(found);
    }
}

}  // namespace

void SocialCaster::sevFocusListResponse(const std::optional<Bytes>& data) {
    SocialCaster* social = social::loggedIn();
    if (!social) return;
    social::handleReply<protocol::FocusListResponse>(
        data, "sevFocusListResponse", [&](const auto& response, const auto&) {
            // Without data the paging counters stay, so the next request asks for the same page
            // again.
            if (!response.data()) return Logger::LogError("sevFocusListResponse: no data", "red");
            social->SetAllFocusFriend(response.data()->focus(), response.data()->totalpage(),
                                      response.data()->page());
        });
}

void SocialCaster::sevFriendApplyResponse(const std::optional<Bytes>& data) {
    friendReply<protocol::FriendApplyResponse>(
        data, "sevFriendApplyResponse", false, true, [](const auto& response) {
            if (!response.data()) return Logger::LogError("sevFriendApplyResponse: no data", "red");
            const std::int64_t target = response.data()->target();
            auto* list = appliedList();
            // The player's own id and ids already listed are left out. An id added here makes
            // sevFriendApplyRequest turn down a second application to the same player.
            if (list && target != ownId() && std::find(list->begin(), list->end(), target) == list->end())
                list->push_back(target);
        });
}

// Needs no step of its own, because the relation in the change brings the new follows and
// applicants. The replies that settle an application pass true for acceptDirty; those for applying
// and removing pass false.
void SocialCaster::sevDealFriendApplyResponse(const std::optional<Bytes>& data) {
    friendReply<protocol::DealFriendApplyResponse>(data, "sevDealFriendApplyResponse", true, true,
                                                   [](const auto&) {});
}

void SocialCaster::sevFriendAddResponse(const std::optional<Bytes>& data) {
    friendReply<protocol::FriendAddResponse>(
        data, "sevFriendAddResponse", true, true, [](const auto& response) {
            if (!response.data()) return Logger::LogError("sevFriendAddResponse: no data", "red");
            // The target is now a friend, so the application is no longer pending and must not
            // block a later one.
            dropApplied(response.data()->target());
        });
}

// The one user of friendReply that sends no focus event; the screens learn of the change through
// the cache calls in relationUpdate.
void SocialCaster::sevFriendExamineResponse(const std::optional<Bytes>& data) {
    friendReply<protocol::FriendExamineResponse>(data, "sevFriendExamineResponse", true, false,
                                                 [](const auto&) {});
}

void SocialCaster::sevFriendRemoveResponse(const std::optional<Bytes>& data) {
    friendReply<protocol::FriendRemoveResponse>(data, "sevFriendRemoveResponse", false, true,
                                                [](const auto&) {});
}

// Does not go through friendReply: the whole change is applied by nrbResponseBaseChange, and from
// the relation just the gift state is passed to the cache, not the follows or the applicants.
void SocialCaster::sevFriendGiftResponse(const std::optional<Bytes>& data) {
    if (!social::loggedIn()) return;
    social::handleReply<protocol::FriendGiftResponse>(
        data, "sevFriendGiftResponse", [](const auto&, const auto& base) {
            const auto& change = base.change();
            if (!change) return;
            NetResponseBase::nrbResponseBaseChange(change.get());
            // The toast depends on the relation, so a reply whose change lacks one ends without a
            // message.
            if (const auto& relation = change->relation()) {
                toast("ui_friend_button_has_sendreward");
                if (SocialManager* cache = SocialManager::instance())
                    cache->sendRewardUpdate(relation->hassend(), relation->sendnum());
            }
        });
}

void SocialCaster::sevFriendExamineNotice(const std::optional<Bytes>& data) {
    Logger::Log("--->sevFriendExamineNotice", "white");
    if (!social::loggedIn()) return;
    // A notice is decoded directly and has no reply code to check. The guid is the one field read:
    // that player's application stops being pending, and the focus event refreshes the listeners.
    const auto notice = decodeBody<protocol::FriendExamineNotice>(data);
    dropApplied(notice->guid());
    broadcast(GameEvents::EVT_SOCIAL_FOCUS_UPDATE);
}

void SocialCaster::sevSomeUserResponse(const std::optional<Bytes>& data) {
    if (!social::loggedIn()) return;
    // The final false goes with the error handling below: a failed reply has its page counter
    // restored first and its window opened afterwards by this method.
    const bool ok = social::handleReply<protocol::SomeUserResponse>(
        data, "sevSomeUserResponse",
        [](const auto& response, const auto&) {
            SocialManager* cache = SocialManager::instance();
            if (!response.data()) return Logger::LogError("sevSomeUserResponse: no data", "red");
            if (!cache) return;
            const auto& users = response.data()->users();
            // The number matches the requestId given to sevSomeUserRequest: 3 fills the
            // applicants, 2 the friends and 1 the users found through the social network. Other
            // values change nothing.
            switch (response.data()->param()) {
                case 3:
                    cache->setAccetpFriends(users, false);
                    Messenger::Broadcast(gameEventKey(GameEvents::EVT_FRIEND_LIST),
                                         static_cast<int>(SocialPlayerType::Accept), true);
                    break;
                case 2:
                    cache->setFocusFriends(users, false);
                    Messenger::Broadcast(gameEventKey(GameEvents::EVT_FRIEND_LIST),
                                         static_cast<int>(SocialPlayerType::Friend), true);
                    break;
                case 1:
                    if (cache->onPushSocialUsers(users, false)) {
                        // Set before the event goes out, so a listener that asks the connector
                        // finds its friend data marked as ready.
                        if (auto* active = cache->curActive()) active->isFriendDataReady = true;
                        broadcast(GameEvents::EVT_SOCIAL_FB_FRIEND_INIT);
                        toast("ui_link_sync_finished");
                    }
                    break;
                default:
                    break;
            }
        },
        false);
    if (!ok) {
        // Puts the requested page back to the one last reached, for example from 3 to 2, so that
        // the failed page can be asked for again.
        friendRequestPageCount = curFriendPageCount;
        // The error window of a failed reply, after the page is freed.
        if (const auto response = decodeBody<protocol::SomeUserResponse>(data); response->responseBase())
            HelperFormulas::hlpResponseError(*response->responseBase(), true);
    }
    // Reached after success and failure alike, so the loading screen does not stay up after a
    // refused reply.
    UIManager::UIMCloseLoading(false);
}

// ------------------------------------------------------------------ social-network binding

void SocialCaster::sevCheckHadBindRequest(const std::string& platform, const std::string& accountid) {
    Logger::Log("sevCheckHadBindRequest " + platform + " " + accountid, "white");
    // The answer arrives in sevCheckHadBindResponse, which decides whether a bind request has to
    // follow.
    if (auto out =
            social::prepare<protocol::CheckHadBindRequest>(C::MSG_CHECK_HAD_BIND, "sevCheckHadBindRequest")) {
        out->params().set_platform(platform);
        out->params().set_accountid(accountid);
        social::post(C::MSG_CHECK_HAD_BIND, *out);
    }
}

// Fields may be empty and are sent as they are: the automatic bind in sevCheckHadBindResponse
// fills in the account id and the platform and leaves the other three blank.
void SocialCaster::socBindFaceBookRequest(const std::string& accountid, const std::string& accesstoken,
                                          const std::string& platform, const std::string& name,
                                          const std::string& newpwd) {
    // The token and the password stay out of the log.
    if (auto out =
            social::prepare<protocol::BindFaceBookRequest>(C::MSG_BIND_FACEBOOK, "socBindFaceBookRequest")) {
        auto& params = out->params();
        params.set_accountid(accountid);
        params.set_accesstoken(accesstoken);
        params.set_platform(platform);
        params.set_name(name);
        params.set_newpwd(newpwd);
        social::post(C::MSG_BIND_FACEBOOK, *out);
    }
}

void SocialCaster::sevPlatFormInviteRequest() {
    if (auto out = social::prepare<protocol::PlatFormInviteRequest>(C::MSG_PLATFORM_INVITE,
                                                                    "sevPlatFormInviteRequest")) {
        out->params().set_platform("facebook");
        social::post(C::MSG_PLATFORM_INVITE, *out);
    }
}

void SocialCaster::sevPlatFormShareRequest() {
    Logger::Log("<---sevPlatFormShareRequest", "white");
    // Without a user, ownId() would return 0 and the share flag would be stored under that id
    // instead of a player's.
    if (!Player::current() || !Player::current()->user) return;
    // Set before the request is sent; sevPlatFormShareResponse clears it under the same id.
    Services::current().get<LoginHost>().setShareFBStatus(ownId(), true);
    if (auto out = social::prepare<protocol::PlatFormShareRequest>(C::MSG_PLATFORM_SHARE, "")) {
        out->params().set_platform("facebook");
        social::post(C::MSG_PLATFORM_SHARE, *out);
    }
}

void SocialCaster::sevGetPlayformFriendIdsRequest(const std::string& platform) {
    // The state moves from SIS_NONE to SIS_REQUEST here and to SIS_GETFRIENDS in the reply. Since
    // socLogin is what sets it back, a second call in the same session returns at once.
    if (curSocialFriendsInfoState != SIS_NONE) return;
    curSocialFriendsInfoState = SIS_REQUEST;
    if (auto out = social::prepare<protocol::GetPlayformFriendIdsRequest>(
            C::MSG_PLATFORM_FRIEND_ACCOUNTID_GUID, "sevGetPlayformFriendIdsRequest")) {
        out->params().set_platform(platform);
        social::post(C::MSG_PLATFORM_FRIEND_ACCOUNTID_GUID, *out);
    }
}

// Sends the account ids of the platform friends; the reply's id pairs replace the cached map in
// sevUpdatePlatformFriendResponse.
void SocialCaster::sevUpdatePlatformFriendRequest(const std::string& accId, const std::string& platform,
                                                  const std::vector<std::string>& accountids) {
    if (auto out = social::prepare<protocol::UpdatePlatformFriendRequest>(C::MSG_PLATFORM_FRIEND_UPDATE,
                                                                          "sevUpdatePlatformFriendRequest")) {
        out->params().set_id(accId);
        out->params().set_platform(platform);
        out->params().accountid() = accountids;
        social::post(C::MSG_PLATFORM_FRIEND_UPDATE, *out);
    }
}

void SocialCaster::sevPlatFormSynchroRequest(const std::string& platform, const std::string& name) {
    if (auto out = social::prepare<protocol::PlatFormSynchroRequest>(C::MSG_PLATFORM_SYNCHRO,
                                                                     "sevPlatFormSynchroRequest")) {
        out->params().set_platform(platform);
        out->params().set_name(name);
        social::post(C::MSG_PLATFORM_SYNCHRO, *out);
    }
}

// Listener for EVT_SOCIAL_FB_LOGIN, attached between socLogin and socLogout. The first success of
// a session starts the bind check; later ones just close the loading screen. The text serves the
// log alone.
void SocialCaster::msgSocialPlatformLogin(std::string text, bool isSuccess) {
    Logger::Log("msgSocialPlatformLogin " + text + " " + (isSuccess ? "true" : "false"), "white");
    if (!isSuccess) return;
    if (socialIsRequire_) {
        // Cleared before the request, so a further login event does not start a second check while
        // the first is under way.
        socialIsRequire_ = false;
        sevCheckHadBindRequest("facebook", connectorGuid());
    } else {
        UIManager::UIMCloseLoading(false);
    }
}

void SocialCaster::sevCheckHadBindResponse(const std::optional<Bytes>& data) {
    SocialCaster* social = social::loggedIn();
    if (!social) return;
    social::handleReply<protocol::CheckHadBindResponse>(
        data, "sevCheckHadBindResponse", [&](const auto& response, const auto&) {
            if (!response.data()) return Logger::LogError("sevCheckHadBindResponse: no data", "red");
            const auto& d = *response.data();
            // Compared as an optional, so a reply without a platform counts as different and its
            // bind id goes to the Account instead.
            if (d.platform() == std::optional<std::string>("facebook")) {
                // A bind id of 0 means that the social account is not tied to a game account yet;
                // the bind request then follows without asking the player.
                curSocialBindInfoState = d.bindid() != 0 ? SIS_BIND : SIS_UNBIND;
                if (curSocialBindInfoState == SIS_UNBIND)
                    social->socBindFaceBookRequest(connectorGuid(), "", "facebook", "", "");
            } else {
                Account::instance().accSetPlatformBindId(d.bindid());
            }
        });
}

void SocialCaster::socBindFaceBookResponse(const std::optional<Bytes>& data) {
    ModuleServices* services = ModuleServices::loggedIn();
    if (!services) return;
    social::handleReply<protocol::BindFaceBookResponse>(
        data, "socBindFaceBookResponse", [&](const auto& response, const auto& base) {
            const auto& d = response.data();
            // This branch ends with the event, which also reaches msgBindFBAcc through the
            // listener from socLogin. The success window and the quest change below are for the
            // other platforms.
            if (d && d->platformSpecified() && d->platform() == "facebook") {
                // Set before the broadcast, so listeners already find the flag in the cache.
                if (SocialManager* cache = SocialManager::instance()) cache->isGetSocialLoginReward = true;
                broadcast(GameEvents::EVT_ACCOUNT_BIND_FB);
                return;
            }
            social::showInform(Localization::Get("ui_account_bind_success"), 10);
            if (base.change()) services->apply(*base.change(), {ChangePart::quest});
        });
}

void SocialCaster::sevPlatFormInviteResponse(const std::optional<Bytes>& data) {
    ModuleServices* services = ModuleServices::loggedIn();
    if (!services) return;
    social::handleReply<protocol::PlatFormInviteResponse>(
        data, "sevPlatFormInviteResponse", [&](const auto&, const auto& base) {
            if (const auto& change = base.change()) {
                services->apply(*change, {ChangePart::user, ChangePart::quest});
                // The active part is applied when it has entries, so an invite reply without
                // activity data leaves that service alone.
                if (!change->active().empty()) services->apply(*change, {ChangePart::active});
            }
            // The toast and the event follow any successful reply, with or without a change.
            toast("ui_sharesuccess");
            broadcast(GameEvents::EVT_SOCIAL_INVITE);
        });
}

void SocialCaster::sevPlatFormShareResponse(const std::optional<Bytes>& data) {
    ModuleServices* services = ModuleServices::loggedIn();
    if (!services) return;
    Logger::Log("--->sevPlatFormShareResponse", "white");
    const auto response = decodeBody<protocol::PlatFormShareResponse>(data);
    const auto& base = response->responseBase();
    // Without an envelope there is no code to tell success from failure, so the body is rejected
    // as malformed.
    if (!base) throw MalformedInputError("the reply has no envelope");
    NetResponseBase::nrbResponseBase(*base);
    // Cleared before the code is tested, so a refused share also ends the state set by
    // sevPlatFormShareRequest. This is why the reply is decoded by hand here.
    Services::current().get<LoginHost>().setShareFBStatus(ownId(), false);
    if (base->code() != 1) return HelperFormulas::hlpResponseError(*base, true);
    const auto& change = base->change();
    if (!change) return;
    NetResponseBase::nrbGetItems(*change, nullptr, services->socHandle.isTur, std::nullopt, false);
    // The user and inventory parts come before the mails, and quest and active come last, so
    // whatever reacts to those two finds the rewards already applied.
    services->apply(*change, {ChangePart::user, ChangePart::accessory, ChangePart::driver, ChangePart::equip,
                              ChangePart::skin, ChangePart::item});
    services->socHandle.socMailUpdate(change->mail());
    services->apply(*change, {ChangePart::quest, ChangePart::active});
}

void SocialCaster::sevGetPlayformFriendIdsResponse(const std::optional<Bytes>& data) {
    if (!social::loggedIn()) return;
    social::handleReply<protocol::GetPlayformFriendIdsResponse>(
        data, "sevGetPlayformFriendIdsResponse", [](const auto& response, const auto&) {
            SocialManager* cache = SocialManager::instance();
            if (!cache) return;
            // Merges into the map: a known game id gets its new social id, and entries the reply
            // does not mention stay. sevUpdatePlatformFriendResponse, in contrast, clears the map
            // first.
            if (response.data() && !response.data()->ptfriends().value_or("").empty()) {
                for (const auto& [gameId, socialId] : social::textMap(*response.data()->ptfriends()))
                    cache->gameIdToSocialUIDMap[gameId] = socialId;
            }
            // Set before the users are initialised and also when the reply has no friends, so an
            // empty answer still completes the step.
            curSocialFriendsInfoState = SIS_GETFRIENDS;
            cache->onInitSocialGameUsers();
        });
}

void SocialCaster::sevUpdatePlatformFriendResponse(const std::optional<Bytes>& data) {
    SocialCaster* social = social::loggedIn();
    if (!social) return;
    Logger::Log("--->sevUpdatePlatformFriendResponse", "white");
    const auto response = decodeBody<protocol::UpdatePlatformFriendResponse>(data);
    const auto& base = response->responseBase();
    if (!base) throw MalformedInputError("the reply has no envelope");
    NetResponseBase::nrbResponseBase(*base);
    if (SocialManager* cache = SocialManager::instance()) {
        // An empty text keeps the pairs already known; a filled one replaces them all, so friends
        // missing from it disappear from the map.
        if (response->data() && !response->data()->ptfriends().empty()) {
            cache->gameIdToSocialUIDMap.clear();
            for (const auto& [gameId, socialId] : social::textMap(response->data()->ptfriends())) {
                Logger::Log("social friend " + gameId + " " + socialId, "white");
                cache->gameIdToSocialUIDMap[gameId] = socialId;
                Services::current().get<LoginHost>().recordEvent("SOCIALFRNED",
                                                                 "uid:" + gameId + ",accid:" + socialId);
            }
        }
        // The player's own id is added when the reply left it out, so the map covers the player as
        // well as the friends by the time the ranking is requested. An entry sent by the server is
        // kept.
        const std::string own = std::to_string(ownId());
        if (!cache->gameIdToSocialUIDMap.count(own)) cache->gameIdToSocialUIDMap[own] = connectorGuid();
    }
    // Comes after the map is complete and before the code is tested, so the ranking is requested
    // even when the update itself was refused.
    social->sevFriendRankRequest();
    if (base->code() != 1) return HelperFormulas::hlpResponseError(*base, true);
    if (ModuleServices* services = ModuleServices::loggedIn(); services && base->change())
        services->apply(*base->change(), {ChangePart::quest});
}

// The handlers are static, so binding needs no caster instance; the friend and binding handlers
// look up the logged-in one when a reply arrives. A new command needs an entry here, or its reply
// reaches no handler of this class.
void SocialCaster::bind(GameNet& net) {
    net.bindResponseHandler(C::MSG_WATCH_USER, sevWatchUserResponse);
    net.bindResponseHandler(C::MSG_CHANGE_NICKNAME, sevChangeNameResponse);
    net.bindResponseHandler(C::MSG_CHANGE_PHOTO, sevChangePhotoResponse);
    net.bindResponseHandler(C::MSG_CHANGE_SIGNINFO, sevChangeSignInfoResponse);
    net.bindResponseHandler(C::MSG_SOME_USER_LIST, sevSomeUserResponse);
    net.bindResponseHandler(C::MSG_REWARD_JUST_ONCE, sevGetRewardJustOnceResponse);
    net.bindResponseHandler(C::MSG_GET_VIP_REWARD, sevGetVipRewardResponse);
    net.bindResponseHandler(C::MSG_BIND_FACEBOOK, socBindFaceBookResponse);
    net.bindResponseHandler(C::MSG_CHECK_HAD_BIND, sevCheckHadBindResponse);
    net.bindResponseHandler(C::MSG_PLATFORM_INVITE, sevPlatFormInviteResponse);
    net.bindResponseHandler(C::MSG_PLATFORM_SHARE, sevPlatFormShareResponse);
    net.bindResponseHandler(C::MSG_GET_MAIL_EXTR, sevGetMailExtrResponse);
    net.bindResponseHandler(C::MSG_CLEANUP_MAIL, sevCleanupMailResponse);
    net.bindResponseHandler(C::MSG_READ_MAIL, sevReadMailResponse);
    net.bindResponseHandler(C::MSG_GET_MAIL_LIST, sevMailListResponse);
    net.bindResponseHandler(C::MSG_NEW_MAIL_NOTICE, sevNewMailResponse);
    net.bindResponseHandler(C::MSG_GET_RANK_SCORE_LIST, sevScoreRankResponse);
    net.bindResponseHandler(C::MSG_FRIEND_RANK, sevFriendRankResponse);
    net.bindResponseHandler(C::MSG_FOCUS_LIST, sevFocusListResponse);
    net.bindResponseHandler(C::MSG_FRIEND_DEAL_APPLY, sevDealFriendApplyResponse);
    net.bindResponseHandler(C::MSG_FRIEND_APPLY, sevFriendApplyResponse);
    net.bindResponseHandler(C::MSG_FRIEND_ADD, sevFriendAddResponse);
    net.bindResponseHandler(C::MSG_FRIEND_EXAMINE, sevFriendExamineResponse);
    net.bindResponseHandler(C::MSG_FRIEND_REMOVE, sevFriendRemoveResponse);
    net.bindResponseHandler(C::MSG_FRIEND_GIFT, sevFriendGiftResponse);
    // This command is pushed by the server and has no request method in this class, unlike the
    // friend commands above it that answer one.
    net.bindResponseHandler(C::MSG_FRIEND_EXAMINE_NOTICE, sevFriendExamineNotice);
    net.bindResponseHandler(C::MSG_PLATFORM_BUG_UPLOAD, socUploadBugResponse);
    net.bindResponseHandler(C::MSG_PLATFORM_FRIEND_UPDATE, sevUpdatePlatformFriendResponse);
    net.bindResponseHandler(C::MSG_PLATFORM_FRIEND_ACCOUNTID_GUID, sevGetPlayformFriendIdsResponse);
    net.bindResponseHandler(C::MSG_PLATFORM_NOTICE_GET, sevGetGmNoticeListResponse);
    net.bindResponseHandler(C::MSG_PLATFORM_NOTICE_BROADCAST, sevNewGmNoticeBroadcast);
}

}  // namespace game
