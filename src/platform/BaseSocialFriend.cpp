/*
 * Implements the friend lookups and a social account whose requests go through the active SDK
 * bridge. A friends request empties the list, and a successful answer fills in user, friends and
 * the ready flag before the caller's callback runs. The filters for installed and invitable
 * friends read that same list. Ids of sent invitations are collected so that the invitable filter
 * can leave them out.
 */
#include "platform/BaseSocialFriend.h"

#include "base/Services.h"
#include "engine/Debug.h"
#include "platform/BaseSDKGameObject.h"
#include "platform/SDKLoader.h"
#include "platform/SocialService.h"
#include "platform/StatisticsManager.h"

#include <algorithm>

namespace game::QVSocialFriend {
namespace {

// Null while no bridge is active, so callers test the pointer or know from isLogin that there is
// one.
QVChannelSDK::BaseSDKGameObject* bridge() {
    return SDKLoader::instance().curActive.get();
}

}  // namespace

bool BaseSocialFriend::sfHasFriend(const std::string& guid) const {
    return std::any_of(friends.begin(), friends.end(), [&](const auto& f) { return f.guid == guid; });
}

bool BaseSocialFriend::sfGetFriend(const std::string& guid, SocialFriendUserData& result) const {
    // Searching from the back makes a later entry win. When nothing matches, result keeps its
    // former value.
    auto it = std::find_if(friends.rbegin(), friends.rend(), [&](const auto& f) { return f.guid == guid; });
    if (it == friends.rend()) return false;
    result = *it;
    return true;
}

bool FacebookSocial::isLogin() const {
    auto* sdk = bridge();
    return sdk && sdk->sdkFBIsLogin();
}

void FacebookSocial::sfLogin(const Callback<SFResult>& callback) {
    if (!isLogin()) {
        // Without a login, the friends request takes the place of one, and its outcome becomes
        // SFR_SUCCESS or SFR_FAILURE.
        sfReuqestFriends([callback](bool ok) {
            if (callback) callback(SFResult{ok ? SFResultType::SFR_SUCCESS : SFResultType::SFR_FAILURE, {}});
        });
        return;
    }
    // isLogin was true, so the bridge is not null here. Only the user is set on this path; the
    // friend list is not requested.
    user = SocialFriendUserData{bridge()->sdkFBUID(), {}, {}, true};
    if (callback) callback(SFResult{SFResultType::SFR_SUCCESS, {}});
}

void FacebookSocial::sfReuqestFriends(const Callback<bool>& callback) {
    auto* sdk = bridge();
    if (!sdk) return;
    // The answer is appended to the list, so without this a repeated request would add to the
    // friends of the earlier one.
    friends.clear();
    // The lambda captures this, so the object has to be alive when the answer arrives.
    sdk->sdkFBGetFriendsRequest([this, callback](bool result, const SocialFriendUserData& received,
                                                 const std::optional<QVChannelSDK::FriendList>& list) {
        if (result) {
            user = received;
            // The list can be absent even on success; that counts as 0 friends, and the data is
            // still marked ready.
            const std::size_t count = list ? list->size() : 0;
            engine::Debug::Log("social user " + user.guid + " " + user.name + ", friends " +
                               std::to_string(count));
            if (list) friends.insert(friends.end(), list->begin(), list->end());
            isFriendDataReady = true;
            Services::current().get<SocialService>().platformFriendIdsRequest("facebook");
        }
        // Runs last, so the callback already sees the new user and friends.
        if (callback) callback(result);
    });
}

void FacebookSocial::sfLogout() {
    if (auto* sdk = bridge()) sdk->sdkFBLogout();
    // The local list is emptied even when there is no bridge to log out from.
    friends.clear();
}

void FacebookSocial::sfShare(const std::string& type, const std::string& linkurl,
                             const std::string& imagepath, const Callback<bool>& callback) {
    auto* sdk = bridge();
    if (!sdk) return;
    sdk->sdkShare(type, linkurl, imagepath, [callback](const std::string& result) {
        // A non-empty text counts as a completed share. The statistics event is recorded only
        // then, after the callback has run.
        const bool success = !result.empty();
        if (callback) callback(success);
        if (success) StatisticsManager::OnEvent(StatisticsManager::StatisticsEvents::EVENT_FB_SHARE);
    });
}

void FacebookSocial::sfInviteFriendRequest(const std::string& guid, const std::string& title,
                                           const std::string& message, const std::string& data,
                                           const Callback<bool>& callback) {
    auto* sdk = bridge();
    if (!sdk) {
        if (callback) callback(false);
        return;
    }
    sdk->sdkFBInviteFriend(guid, title, message, data, [this, guid, callback](const std::string& result) {
        const bool sent = !result.empty();
        // The search keeps the ids unique, so inviting the same friend twice leaves one entry. A
        // failed invitation is not recorded, and the friend stays on offer.
        if (sent && std::find(_hasInvitedId.begin(), _hasInvitedId.end(), guid) == _hasInvitedId.end())
            _hasInvitedId.push_back(guid);
        if (callback) callback(sent);
    });
}

engine::Routine FacebookSocial::sfLoadDatas(Callback<bool> callback) {
    // The callback hears at once whether a user id is held. The co_await below makes this function
    // a coroutine, as its return type needs, and lets it end after a frame.
    if (callback) callback(!user.guid.empty());
    co_await engine::NextFrame{};
}

std::vector<SocialFriendUserData> FacebookSocial::sfGetFriendsWithInstalled() {
    std::vector<SocialFriendUserData> out;
    std::copy_if(friends.begin(), friends.end(), std::back_inserter(out),
                 [](const auto& f) { return f.installed; });
    return out;
}

std::vector<SocialFriendUserData> FacebookSocial::sfGetFriendInvitableFriends() {
    std::vector<SocialFriendUserData> out;
    // Of A (installed), B (not installed) and C (not installed, already invited), only B is
    // returned.
    std::copy_if(friends.begin(), friends.end(), std::back_inserter(out), [this](const auto& f) {
        return !f.installed &&
               std::find(_hasInvitedId.begin(), _hasInvitedId.end(), f.guid) == _hasInvitedId.end();
    });
    return out;
}

void FacebookSocial::OnGameVisibility(bool isGameShown) {
    engine::Debug::Log(std::string("Is game showing? ") + (isGameShown ? "True" : "False"));
}

}  // namespace game::QVSocialFriend
