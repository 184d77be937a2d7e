/*
 * Keeps the player's social state: cached users with their online state, the ids of followed and
 * applying friends, and the map from game ids to social network ids. Id lists arrive through
 * focusIdsChanged and acceptIdsChanged; the users behind them come later through setFocusFriends
 * and setAccetpFriends, which request missing ones through SocialCaster and return false
 * meanwhile. The network side runs through the connector in curActive_, set in Awake and checked
 * for null before use. Ids are strings in the maps and numbers in requests, with idOf converting
 * between them.
 */
#include "services/social/SocialManager.h"

#include <algorithm>
#include <charconv>

#include "base/Services.h"
#include "core/GameEvents.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "net/LoginHost.h"
#include "net/Player.h"
#include "platform/BaseSocialFriend.h"
#include "protocol/account_items/user.h"
#include "services/ModuleServices.h"
#include "ui/UIManager.h"
#include "ui/UINoticePoint.h"

namespace game {
namespace {

// The whole text must be a number that fits: "123" gives 123, while "12a", an empty text or an
// overflowing number gives 0. So 0 stands for an unreadable id.
std::int64_t idOf(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

// The game manager's local event log.
void record(const std::string& key, const std::string& ext) {
    Services::current().get<LoginHost>().recordEvent(key, ext);
}

void broadcast(GameEvents event) {
    Messenger::Broadcast(gameEventKey(event), false);
}

// Null while there are no module services, so each caller tests the result before using it.
SocialCaster* socialService() {
    ModuleServices* services = ModuleServices::current();
    return services ? &services->socHandle : nullptr;
}

}  // namespace

void SocialManager::Awake() {
    // A second manager destroys its own game object and returns before touching instance_ or
    // creating a connector, so the first one stays in charge.
    if (instance_ && instance_ != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance_ = this;
    // The engine keeps only root objects across scene loads, so an object with a parent is left to
    // its parent's lifetime.
    if (!gameObject()->transform()->parent()) engine::Object::DontDestroyOnLoad(gameObject());
    setConnector(std::make_shared<QVSocialFriend::FacebookSocial>());
}

void SocialManager::OnDestroy() {
    // The test matters for a destroyed duplicate, which must not clear the pointer to the manager
    // still in use.
    if (instance_ == this) instance_ = nullptr;
}

// Takes over the connector and initialises it at once. Null is allowed and leaves the manager
// without a network.
void SocialManager::setConnector(std::shared_ptr<QVSocialFriend::BaseSocialFriend> connector) {
    curActive_ = std::move(connector);
    if (curActive_) curActive_->sfInit();
}

// Marks both friend lists as outdated, so that they count as unloaded until setListFriends
// completes them for this login.
void SocialManager::onLogin(bool isSocialBind) {
    isGetSocialLoginReward = isSocialBind;
    isFocusDirty = true;
    SocialCaster::SocFriendState = SocialCaster::Login;
    isAcceptFriendsDirty = true;
    SocialCaster::SocFriendAcceptState = SocialCaster::Login;
}

// Clears what belongs to the account, so the next one doesn't see its friends. Resetting
// requestFriend lets isRequestFriend ask again.
void SocialManager::onLogout() {
    cacheUserMap.clear();
    cacheUserOnlineStateMap.clear();
    requestFriend = false;
    isFocusDirty = true;
    curFocusFriendsId.reset();
    isAcceptFriendsDirty = true;
    curAccetpFriendsId.clear();
    gameIdToSocialUIDMap.clear();
    ApplyFriendList.clear();
}

void SocialManager::focusIdsChanged(const std::optional<std::vector<std::string>>& newFocusIds,
                                    bool isDirty) {
    // An absent list leaves the followed ids empty and returns without touching the flags or
    // sending an event.
    curFocusFriendsId = std::vector<std::string>{};
    if (!newFocusIds) return;
    curFocusFriendsId = newFocusIds;
    isFocusDirty = isDirty;
    SocialCaster::SocFriendState = SocialCaster::Dirty;
    if (isDirty) {
        // Rankings among friends depend on who is followed, so the cached ones are dropped when
        // the ids really changed.
        if (SocialCaster* social = socialService()) social->ClearFriendRankUpdateState();
        broadcast(GameEvents::EVT_NEW_SYSNOTICE_BROADCASE);
    }
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_FRIEND_LIST),
                         static_cast<int>(SocialPlayerType::Friend), true);
}

// Fills the id list and the time map from the same records. For an id given twice, the list holds
// it twice and the map keeps the later time.
void SocialManager::acceptIdsChanged(const std::optional<std::vector<SocialAcceptInfo>>& newacceptinfos,
                                     bool isDirty) {
    curAccetpFriendsId.clear();
    curacceptidtimemap.clear();
    if (!newacceptinfos) {
        UINoticePoint::NoticeMapUpdate("applyfriendnotice", false, "common");
        return;
    }
    for (const auto& info : *newacceptinfos) {
        curAccetpFriendsId.push_back(info.acceptid);
        curacceptidtimemap[info.acceptid] = info.accepttime;
    }
    // The notice point shows as long as at least one application is waiting.
    UINoticePoint::NoticeMapUpdate("applyfriendnotice", !curAccetpFriendsId.empty(), "common");
    isAcceptFriendsDirty = isDirty;
    if (isDirty) {
        SocialCaster::SocFriendAcceptState = SocialCaster::Dirty;
        broadcast(GameEvents::EVT_NEW_SYSNOTICE_BROADCASE);
    }
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_FRIEND_LIST),
                         static_cast<int>(SocialPlayerType::Accept), true);
}

// Replaces the former list instead of adding to it; an id that isn't a number is stored as 0.
void SocialManager::sendRewardUpdate(const std::vector<std::string>& sendrewardids, std::int32_t sendcount) {
    curSendRewardFriendsId.clear();
    for (const auto& id : sendrewardids) curSendRewardFriendsId.push_back(idOf(id));
    curFriendSendRewardCount = sendcount;
    broadcast(GameEvents::EVT_FRIEND_SENDREWARD_LIST_UPDATE);
}

void SocialManager::onSetFocusId(const std::string& guid, bool isAdd) {
    // The list may have no value yet, for instance after a logout, so an empty one is made before
    // it is searched.
    if (!curFocusFriendsId) curFocusFriendsId = std::vector<std::string>{};
    auto& ids = *curFocusFriendsId;
    const auto found = std::find(ids.begin(), ids.end(), guid);
    if (isAdd) {
        // Adding an id that is already there leaves one copy, and removing an unknown id does
        // nothing.
        if (found == ids.end()) ids.push_back(guid);
        isFocusDirty = true;
    } else if (found != ids.end()) {
        ids.erase(found);
    }
}

void SocialManager::setCacheUser(const std::shared_ptr<protocol::User>& user) {
    if (!user) return;
    const std::string key = std::to_string(user->id());
    cacheUserMap[key] = user;
    // A user starts as offline, even one cached before with another state, so
    // updateUserOnlineState has to run after the user is cached.
    cacheUserOnlineStateMap[key] = SOS_OFFLINE;
    Logger::Log("cache user " + key + " " + user->nickname().value_or(""), "white");
}

void SocialManager::setCacheUsers(const std::vector<std::shared_ptr<protocol::User>>& users) {
    for (const auto& user : users) setCacheUser(user);
}

// Shared by the followed and the applying friends. With ids 5, 7 and 9 and users 5 and 9 cached,
// it requests 7 and returns false, leaving the list dirty. It returns true and clears the flags
// once nothing is missing, or when autoRequestUser is off.
bool SocialManager::setListFriends(const std::vector<std::shared_ptr<protocol::User>>& users,
                                   bool autoRequestUser, const std::vector<std::string>& ids,
                                   std::int32_t requestId, bool& dirty, bool accept) {
    setCacheUsers(users);
    std::vector<std::int64_t> missing;
    for (const auto& id : ids)
        if (!cacheUserMap.count(id)) missing.push_back(idOf(id));
    if (autoRequestUser && !missing.empty()) {
        if (SocialCaster* social = socialService()) social->sevSomeUserRequest(missing, requestId);
        return false;
    }
    // dirty refers to the caller's own flag, isFocusDirty or isAcceptFriendsDirty, and is cleared
    // together with the matching state in SocialCaster.
    dirty = false;
    (accept ? SocialCaster::SocFriendAcceptState : SocialCaster::SocFriendState) = SocialCaster::NoDirty;
    return true;
}

bool SocialManager::setFocusFriends(const std::vector<std::shared_ptr<protocol::User>>& newFocusFriends,
                                    bool autoRequestUser) {
    // A lasting empty list gives both branches of the choice below an object to refer to, so the
    // ids are passed on without a copy.
    static const std::vector<std::string> none;
    return setListFriends(newFocusFriends, autoRequestUser, curFocusFriendsId ? *curFocusFriendsId : none, 2,
                          isFocusDirty, false);
}

bool SocialManager::setAccetpFriends(const std::vector<std::shared_ptr<protocol::User>>& newAcceptFriends,
                                     bool autoRequestUser) {
    return setListFriends(newAcceptFriends, autoRequestUser, curAccetpFriendsId, 3, isAcceptFriendsDirty,
                          true);
}

// Caches the users, rebuilds the installed friends, then looks for mapped game ids still without a
// user. False means that those were requested and the friend data is incomplete.
bool SocialManager::onPushSocialUsers(const std::vector<std::shared_ptr<protocol::User>>& users,
                                      bool isAutoRequestUser) {
    Logger::Log("social users " + std::to_string(users.size()), "white");
    record("SOCIALUSER_LEN", std::to_string(users.size()));
    setCacheUsers(users);
    fillInstalledFriends();
    std::vector<std::int64_t> missing;
    for (const auto& [gameId, socialId] : gameIdToSocialUIDMap) {
        if (cacheUserMap.count(gameId)) continue;
        missing.push_back(idOf(gameId));
        Logger::Log("social user to request " + gameId, "white");
        record("SOCIALUSER_REQUEST", gameId);
    }
    if (isAutoRequestUser && !missing.empty()) {
        if (SocialCaster* social = socialService()) social->sevSomeUserRequest(missing, 1);
        return false;
    }
    return true;
}

void SocialManager::fillInstalledFriends() {
    SocialCaster* social = socialService();
    if (!social || !curActive_) return;
    std::vector<SocialUserData> installed;
    // Goes from the network friend to the game id by searching the map for the social id, since
    // the map is keyed the other way round. The first match ends the search.
    for (const auto& networkFriend : curActive_->sfGetFriendsWithInstalled())
        for (const auto& [gameId, socialId] : gameIdToSocialUIDMap) {
            if (socialId != networkFriend.guid) continue;
            // A friend whose user isn't cached yet is left out, and joins when a later run finds
            // the user.
            if (const auto cached = getSocialUser(gameId); cached.user)
                installed.push_back({networkFriend, cached.user, cached.onlineState});
            break;
        }
    social->installedSocialFriends = std::move(installed);
}

void SocialManager::updateUserOnlineState(const std::string& guid, std::int32_t state) {
    // 1 is online, 2 is in battle, and any other number counts as offline.
    cacheUserOnlineStateMap[guid] = state == 1 ? SOS_ONLINE : state == 2 ? SOS_BATTLE : SOS_OFFLINE;
}

// The result keeps the order of the ids but may be shorter, because ids without a cached user are
// skipped.
std::vector<SocialManager::SocialUserInfo> SocialManager::usersOf(const std::vector<std::string>& ids) const {
    Logger::Log("social list of " + std::to_string(ids.size()), "white");
    std::vector<SocialUserInfo> result;
    for (const auto& id : ids) {
        const auto found = cacheUserMap.find(id);
        if (found == cacheUserMap.end()) continue;
        // Looked up by the user's own id and not by the list's id, because onInitSocialGameUsers
        // also caches a user under a network id, while setCacheUser files states under the game
        // id.
        const auto state = cacheUserOnlineStateMap.find(std::to_string(found->second->id()));
        result.push_back(
            {found->second, state == cacheUserOnlineStateMap.end() ? SOS_OFFLINE : state->second});
    }
    return result;
}

std::vector<SocialManager::SocialUserInfo> SocialManager::getFocusFriends() const {
    return usersOf(curFocusFriendsId ? *curFocusFriendsId : std::vector<std::string>{});
}

std::vector<SocialManager::SocialUserInfo> SocialManager::getAcceptFriends() const {
    return usersOf(curAccetpFriendsId);
}

SocialManager::SocialUserInfo SocialManager::getSocialUser(const std::string& gameUserId) const {
    // The player is answered from the live data and counts as online, with no need for a cache
    // entry.
    if (const Player* player = Player::current();
        player && player->user && std::to_string(player->user->id()) == gameUserId)
        return {player->user, SOS_ONLINE};
    const auto found = cacheUserMap.find(gameUserId);
    // An unknown id gives a result with a null user, which fillInstalledFriends tests for.
    if (found == cacheUserMap.end()) return {};
    const auto state = cacheUserOnlineStateMap.find(std::to_string(found->second->id()));
    return {found->second, state == cacheUserOnlineStateMap.end() ? SOS_OFFLINE : state->second};
}

bool SocialManager::isLogin() const {
    return curActive_ && curActive_->isLogin();
}

// Works in two steps that finish later: the network login, then a coroutine that loads the
// profile. EVT_SOCIAL_FB_LOGIN reports the outcome with the player's game id, or with an empty id
// when the login itself failed.
void SocialManager::FBLogin() {
    if (!curActive_) return;
    curActive_->sfLogin([this](QVSocialFriend::SFResult result) {
        if (result.result == QVSocialFriend::SFResultType::SFR_FAILURE) {
            Logger::Log("FB login error: " + result.error, "white");
            Messenger::Broadcast(gameEventKey(GameEvents::EVT_SOCIAL_FB_LOGIN), std::string(), false, false);
            UIManager::UIMCloseLoading(false);
            return;
        }
        isGetSocialLoginReward = true;
        StartCoroutine(curActive_->sfLoadDatas([this](bool ok) {
            // After a logout there is no player to map or to report.
            const Player* player = Player::current();
            if (!player || !player->user) return;
            const std::string own = std::to_string(player->user->id());
            // Links the player's game id to the network id only after the profile has loaded,
            // since the guid is read from it.
            if (ok) gameIdToSocialUIDMap[own] = curActive_->user.guid;
            Messenger::Broadcast(gameEventKey(GameEvents::EVT_SOCIAL_FB_LOGIN), own, ok, false);
        }));
    });
}

void SocialManager::somFBLogout() {
    if (curActive_) curActive_->sfLogout();
    broadcast(GameEvents::EVT_SOCIAL_FB_LOGOUT);
}

// Starts the friend request once: the first call returns true and later ones false until onLogout.
// Without a connector the flag stays unset, so a later call can still start it.
bool SocialManager::isRequestFriend() {
    if (requestFriend) return false;
    if (curActive_) {
        requestFriend = true;
        curActive_->sfReuqestFriends(nullptr);
    }
    return true;
}

void SocialManager::somCheckShareRequest() {
    const Player* player = Player::current();
    if (!player || !player->user) return;
    if (Services::current().get<LoginHost>().isSharedFB(player->user->id()))
        if (SocialCaster* social = socialService()) social->sevPlatFormShareRequest();
}

// Compares the known id map with the friends the network reports, then either asks for the friend
// ranking or sends the server a new friend list.
void SocialManager::onInitSocialGameUsers() {
    const Player* player = Player::current();
    SocialCaster* social = socialService();
    if (!player || !player->user || !curActive_ || !social) return;
    cacheUserMap[curActive_->user.guid] = player->user;
    const std::string own = std::to_string(player->user->id());
    bool removed = false;
    std::vector<std::string> unknown;
    // Collects the ids first, since erasing inside the loop would break it. The player's own entry
    // is exempt, as it isn't a friend.
    for (const auto& [gameId, socialId] : gameIdToSocialUIDMap)
        if (gameId != own && !curActive_->sfHasFriend(socialId)) unknown.push_back(gameId);
    for (const auto& gameId : unknown) {
        Logger::Log(gameIdToSocialUIDMap[gameId] + " dont authorization", "white");
        gameIdToSocialUIDMap.erase(gameId);
        removed = true;
    }
    const auto installed = curActive_->sfGetFriendsWithInstalled();
    // One entry of the map is the player's own: 4 entries match 3 installed friends. The signed
    // casts make an empty map give -1 instead of a huge number. A removed entry forces an update
    // even if the counts agree.
    const bool stale = static_cast<std::int64_t>(gameIdToSocialUIDMap.size()) - 1 !=
                           static_cast<std::int64_t>(installed.size()) ||
                       removed;
    record("SOCIALUPDATE", std::string("isupdate:") + (stale ? "True" : "False") +
                               ",installfcount:" + std::to_string(installed.size()));
    // The map is up to date, so the friend ranking can be asked for directly.
    if (!stale) {
        social->sevFriendRankRequest();
        return;
    }
    std::vector<std::string> networkIds;
    for (const auto& friendData : installed) {
        networkIds.push_back(friendData.guid);
        Logger::Log("social friend " + friendData.guid, "white");
        record("SOCIALFRIENDSYNC", "guid:" + friendData.guid + ",name=" + friendData.name);
    }
    // Sends the complete list of installed friends, not the difference, and this list may be
    // empty.
    social->sevUpdatePlatformFriendRequest(curActive_->user.guid, "facebook", networkIds);
}

}  // namespace game
